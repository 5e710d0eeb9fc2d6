#include "plugin/server/registration.h"

#include <oleauto.h>

#include <string>

#include "plugin/api/interfaces.h"
#include "plugin/server/registry_writer.h"
#include "plugin/server/resource_ids.h"

namespace tintora::plugin {
namespace {

HRESULT LastError() {
    const DWORD error = GetLastError();
    return error != ERROR_SUCCESS ? HRESULT_FROM_WIN32(error) : E_FAIL;
}

HRESULT GetModulePath(HMODULE module, std::wstring& path) {
    // A path that fills the buffer may have been cut short.
    for (DWORD capacity = MAX_PATH;; capacity *= 2) {
        path.resize(capacity);
        path.resize(GetModuleFileNameW(module, path.data(), capacity));
        if (path.size() < capacity) return path.empty() ? LastError() : S_OK;
    }
}

/// The type-library loader stops at MAX_PATH, and even unregistering needs it. So a longer path is
/// given by its 8.3 alias, if it has one.
std::wstring LoadablePath(const std::wstring& path) {
    if (path.size() < MAX_PATH) return path;
    wchar_t alias[MAX_PATH];
    const DWORD length = GetShortPathNameW(path.c_str(), alias, MAX_PATH);
    return length > 0 && length < MAX_PATH ? alias : path;
}

HRESULT RunScript(HMODULE module, int id, const ScriptReplacements& replacements, bool add) {
    const HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id), L"REGISTRY");
    const HGLOBAL loaded = resource != nullptr ? LoadResource(module, resource) : nullptr;
    if (loaded == nullptr) return LastError();

    const std::string_view script(static_cast<const char*>(LockResource(loaded)),
                                  SizeofResource(module, resource));
    const auto keys = ParseRegistryScript(script, replacements);
    if (!keys) return HRESULT_FROM_WIN32(ERROR_INVALID_DATA);
    return (add ? WriteRegistryKeys : RemoveRegistryKeys)(HKEY_CLASSES_ROOT, *keys);
}

}  // namespace

const wchar_t* GetAppIdString() {
    return L"{ACAF85B7-77AC-4216-8630-505204DE9DC7}";
}

HRESULT UpdateRegistryAppId(HMODULE module, bool add) {
    return RunScript(module, IDR_APP_ID_SCRIPT, {{"%APPID%", GetAppIdString()}}, add);
}

HRESULT UnregisterAppId(HMODULE module) {
    return UpdateRegistryAppId(module, false);
}

HRESULT UpdateRegistryClass(HMODULE module, bool add) {
    std::wstring path;
    if (const HRESULT result = GetModulePath(module, path); FAILED(result)) return result;
    return RunScript(module, IDR_CLASS_SCRIPT, {{"%MODULE%", path}}, add);
}

HRESULT RegisterTypeLibrary(HMODULE module) {
    std::wstring path;
    if (const HRESULT result = GetModulePath(module, path); FAILED(result)) return result;
    path = LoadablePath(path);
    ITypeLib* loaded = nullptr;
    if (const HRESULT result = LoadTypeLibEx(path.c_str(), REGKIND_NONE, &loaded); FAILED(result)) {
        return result;
    }
    const platform::ComPtr<ITypeLib> library(loaded);
    return RegisterTypeLib(library.get(), path.data(), nullptr);
}

HRESULT UnregisterTypeLibrary() {
    return UnRegisterTypeLib(LIBID_TINTORALib, 1, 0, LOCALE_NEUTRAL, SYS_WIN64);
}

HRESULT RewriteProxyPath(HMODULE module) {
    std::wstring path;
    if (const HRESULT result = GetModulePath(module, path); FAILED(result)) return result;
    // The proxy/stub's class identifier is that of its one interface.
    const RegistryKey server = {.name = LR"(CLSID\{9470BBBC-F37F-47CA-9FA5-F130E9605875}\InprocServer32)",
                                .values = {{L"", path}}};
    return WriteRegistryKeys(HKEY_CLASSES_ROOT, {server});
}

}  // namespace tintora::plugin
