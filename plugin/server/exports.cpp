// The DLL's entry points. Each serves the merged proxy/stub of ITintora as well as the class.

#include <new>

#include "plugin/module.h"
#include "plugin/server/class_factory.h"
#include "plugin/server/registration.h"

extern "C" {
BOOL WINAPI PrxDllMain(HINSTANCE instance, DWORD reason, void* reserved);
HRESULT WINAPI PrxDllGetClassObject(REFCLSID clsid, REFIID iid, void** object);
HRESULT WINAPI PrxDllCanUnloadNow();
HRESULT WINAPI PrxDllRegisterServer();
HRESULT WINAPI PrxDllUnregisterServer();
}

using namespace tintora::plugin;

namespace {

HMODULE thisDll = nullptr;

/// Takes the steps in order, up to the first that fails.
template <typename... Steps>
HRESULT RunSteps(Steps... steps) noexcept {
    try {
        HRESULT result = S_OK;
        return (... && SUCCEEDED(result = steps())) ? S_OK : result;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* reserved) {
    if (reason == DLL_PROCESS_ATTACH) thisDll = instance;
    return PrxDllMain(instance, reason, reserved);
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): the system declares it too.
STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
    if (object == nullptr) return E_POINTER;
    if (SUCCEEDED(PrxDllGetClassObject(clsid, iid, object))) return S_OK;
    *object = nullptr;
    return GetClassFactory(clsid, iid, object);
}

STDAPI DllCanUnloadNow() {
    return PrxDllCanUnloadNow() == S_OK && Module.GetLockCount() == 0 ? S_OK : S_FALSE;
}

STDAPI DllRegisterServer() {
    return RunSteps([] { return UpdateRegistryAppId(thisDll, true); },  //
                    [] { return UpdateRegistryClass(thisDll, true); },  //
                    [] { return RegisterTypeLibrary(thisDll); },        //
                    PrxDllRegisterServer,                               //
                    [] { return RewriteProxyPath(thisDll); });
}

STDAPI DllUnregisterServer() {
    // Removing the type library can take ITintora's key with it. Registering the proxy/stub once more
    // gives its own removal something to remove.
    return RunSteps([] { return UpdateRegistryClass(thisDll, false); },  //
                    UnregisterTypeLibrary,                               //
                    [] { return UnregisterAppId(thisDll); },             //
                    PrxDllRegisterServer,                                //
                    PrxDllUnregisterServer);
}
