#pragma once

#include <atomic>

#include "platform/com.h"

namespace tintora::plugin {

/// IUnknown for an object with no other interface. The count starts at 0, so the object can also be
/// a plain member or local, as long as nobody takes a reference to it.
template <typename Derived>
class AutoObjBase : public IUnknown {
public:
    AutoObjBase() = default;
    AutoObjBase(const AutoObjBase&) = delete;
    AutoObjBase& operator=(const AutoObjBase&) = delete;

    HRESULT QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr) return E_POINTER;
        if (iid != IID_IUnknown) return E_NOINTERFACE;
        AddRef();
        *object = static_cast<IUnknown*>(this);
        return S_OK;
    }

    ULONG AddRef() override { return ++references_; }

    ULONG Release() override {
        const ULONG remaining = --references_;
        if (remaining == 0) delete static_cast<Derived*>(this);
        return remaining;
    }

    virtual ~AutoObjBase() = default;

private:
    std::atomic<ULONG> references_ = 0;
};

}  // namespace tintora::plugin
