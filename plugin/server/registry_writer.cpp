#include "plugin/server/registry_writer.h"

namespace tintora::plugin {
namespace {

struct OpenKey {
    HKEY handle = nullptr;

    OpenKey() = default;
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;
    ~OpenKey() {
        if (handle != nullptr) RegCloseKey(handle);
    }
};

HRESULT UnlessMissing(LSTATUS status) {
    return status == ERROR_FILE_NOT_FOUND ? S_OK : HRESULT_FROM_WIN32(status);
}

HRESULT DeleteTree(HKEY parent, const RegistryKey& key) {
    return UnlessMissing(RegDeleteTreeW(parent, key.name.c_str()));
}

HRESULT WriteKey(HKEY parent, const RegistryKey& key) {
    if (key.removal == KeyRemoval::WholeTree) {
        if (const HRESULT result = DeleteTree(parent, key); FAILED(result)) return result;
    }
    OpenKey open;
    if (const LSTATUS status = RegCreateKeyExW(parent, key.name.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                               KEY_READ | KEY_WRITE, nullptr, &open.handle, nullptr)) {
        return HRESULT_FROM_WIN32(status);
    }
    for (const auto& [name, text] : key.values) {
        const auto* bytes = reinterpret_cast<const BYTE*>(text.c_str());
        const auto size = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
        if (const LSTATUS status = RegSetValueExW(open.handle, name.c_str(), 0, REG_SZ, bytes, size)) {
            return HRESULT_FROM_WIN32(status);
        }
    }
    return WriteRegistryKeys(open.handle, key.subkeys);
}

HRESULT RemoveKey(HKEY parent, const RegistryKey& key) {
    if (key.removal == KeyRemoval::WholeTree) return DeleteTree(parent, key);

    OpenKey open;
    if (const LSTATUS status =
            RegOpenKeyExW(parent, key.name.c_str(), 0, KEY_READ | KEY_WRITE, &open.handle)) {
        return UnlessMissing(status);
    }
    const HRESULT result = RemoveRegistryKeys(open.handle, key.subkeys);
    if (FAILED(result) || key.removal == KeyRemoval::Never) return result;

    DWORD subkeys = 0;
    if (const LSTATUS status = RegQueryInfoKeyW(open.handle, nullptr, nullptr, nullptr, &subkeys, nullptr,
                                                nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)) {
        return HRESULT_FROM_WIN32(status);
    }
    return subkeys == 0 ? UnlessMissing(RegDeleteKeyW(parent, key.name.c_str())) : S_OK;
}

HRESULT ForEachKey(HKEY parent, const std::vector<RegistryKey>& keys,
                   HRESULT (*apply)(HKEY, const RegistryKey&)) {
    for (const RegistryKey& key : keys) {
        if (const HRESULT result = apply(parent, key); FAILED(result)) return result;
    }
    return S_OK;
}

}  // namespace

HRESULT WriteRegistryKeys(HKEY parent, const std::vector<RegistryKey>& keys) {
    return ForEachKey(parent, keys, WriteKey);
}

HRESULT RemoveRegistryKeys(HKEY parent, const std::vector<RegistryKey>& keys) {
    return ForEachKey(parent, keys, RemoveKey);
}

}  // namespace tintora::plugin
