#include "plugin/server/class_factory.h"

#include "plugin/co_tintora.h"

namespace tintora::plugin {
namespace {

/// There is one, and it lives as long as the DLL. A reference to it is a lock on the module.
class ClassFactory final : public IClassFactory {
public:
    HRESULT QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr) return E_POINTER;
        *object = iid == IID_IUnknown || iid == IID_IClassFactory ? this : nullptr;
        if (*object == nullptr) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    ULONG AddRef() override {
        Module.Lock();
        return 2;
    }

    ULONG Release() override {
        Module.Unlock();
        return 1;
    }

    HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
        return CCoTintora::Create(outer, iid, object);
    }

    HRESULT LockServer(BOOL lock) override {
        lock ? Module.Lock() : Module.Unlock();
        return S_OK;
    }
};

constinit ClassFactory factory;

}  // namespace

HRESULT GetClassFactory(REFCLSID clsid, REFIID iid, void** object) {
    return clsid == CLSID_CoTintora ? factory.QueryInterface(iid, object) : CLASS_E_CLASSNOTAVAILABLE;
}

}  // namespace tintora::plugin
