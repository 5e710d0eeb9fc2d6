// The object's life and identity.

#include "plugin/co_tintora.h"

#include <new>

namespace tintora::plugin {

HRESULT CCoTintora::Create(IUnknown* outer, REFIID iid, void** object) noexcept {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    // Any other interface would count its references on the outer object, leaving the outer
    // without a hold on the inner one.
    if (outer != nullptr && iid != IID_IUnknown) return CLASS_E_NOAGGREGATION;

    try {
        auto* created = new CCoTintora(outer);
        // If the caller ends up with no reference, letting go of ours destroys the object.
        const auto inner = platform::Retain<IUnknown>(&created->inner_);
        // Needs the reference taken above: the count starts at 0, so a passing AddRef and Release
        // during construction would otherwise delete the object.
        const HRESULT result = created->FinalConstruct();
        return FAILED(result) ? result : inner->QueryInterface(iid, object);
    } catch (const platform::ComError& error) {
        return error.result;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

// Standing alone, the object is its own controlling unknown. An outer pointer is kept without
// AddRef, since a counted one would form a cycle that keeps both alive.
CCoTintora::CCoTintora(IUnknown* outer) : controlling_(outer != nullptr ? outer : &inner_) {
    RampResetBrightCont(brightContRamp_);
    RampResetColor(colorRamp_);
}

HRESULT CCoTintora::FinalConstruct() {
    return platform::CreateFreeThreadedMarshaler(controlling_, marshaler_);
}

void CCoTintora::FinalRelease() {
    marshaler_.reset();
}

// An outer object must get inner_, because the two faces would send its calls straight back to it.
// Standing alone, the ITintora face serves, and its calls reach inner_ through controlling_.
IUnknown* CCoTintora::Identity() {
    if (controlling_ != &inner_) return &inner_;
    return static_cast<ITintora*>(this);
}

HRESULT CCoTintora::QueryInterface(REFIID iid, void** object) {
    return controlling_->QueryInterface(iid, object);
}

ULONG CCoTintora::AddRef() {
    return controlling_->AddRef();
}

ULONG CCoTintora::Release() {
    return controlling_->Release();
}

HRESULT CCoTintora::InnerUnknown::QueryInterface(REFIID iid, void** object) {
    if (object == nullptr) return E_POINTER;
    const auto handOut = [object](IUnknown* face) {
        // Counts through the pointer handed out, so an aggregated object's ITintora reference is
        // counted by the outer object, but its IUnknown reference by inner_.
        face->AddRef();
        *object = face;
        return S_OK;
    };
    if (iid == IID_IUnknown) return handOut(owner_.Identity());
    if (iid == IID_ITintora) return handOut(static_cast<ITintora*>(&owner_));
    if (iid == IID_IQPlugin) return handOut(static_cast<IQPlugin*>(&owner_));
    // Until FinalConstruct has filled marshaler_, a request for IMarshal falls through to
    // E_NOINTERFACE.
    if (iid == IID_IMarshal && owner_.marshaler_) return owner_.marshaler_->QueryInterface(iid, object);
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG CCoTintora::InnerUnknown::AddRef() {
    return ++references_;
}

ULONG CCoTintora::InnerUnknown::Release() {
    // The count is read once, in the atomic decrement, so just one thread sees 0. The local copy
    // is also what can still be returned after the delete, which destroys this inner object too.
    const ULONG remaining = --references_;
    if (remaining == 0) {
        owner_.FinalRelease();
        delete &owner_;
    }
    return remaining;
}

}  // namespace tintora::plugin
