#pragma once

#include <gtest/gtest.h>

#include <string>

#include "plugin/api/interfaces.h"

namespace tintora::test {

using platform::ComPtr;
using platform::Query;

/// The folder of this program, which is that of the DLL too, with its last backslash.
inline std::wstring BuildFolder() {
    std::wstring path(4096, 0);
    path.resize(GetModuleFileNameW(nullptr, path.data(), 4096));
    return path.substr(0, path.rfind(L'\\') + 1);
}

inline std::wstring BuiltDll() {
    return BuildFolder() + L"TintoraPlugin.dll";
}

class LoadedDll {
public:
    explicit LoadedDll(const std::wstring& path) : module_(LoadLibraryW(path.c_str())) {}
    ~LoadedDll() { FreeLibrary(module_); }
    LoadedDll(const LoadedDll&) = delete;
    LoadedDll& operator=(const LoadedDll&) = delete;

    template <typename... Args>
    HRESULT Call(const char* name, Args... args) const {
        auto* const address = reinterpret_cast<void*>(GetProcAddress(module_, name));
        return address != nullptr ? reinterpret_cast<HRESULT (*)(Args...)>(address)(args...) : E_UNEXPECTED;
    }

private:
    HMODULE module_;
};

/// The built DLL is registered, and the thread is in the multi-threaded apartment.
class RegisteredServerTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
        ASSERT_EQ(dll_.Call("DllRegisterServer"), S_OK);
    }

    void TearDown() override {
        EXPECT_EQ(dll_.Call("DllCanUnloadNow"), S_OK);
        EXPECT_EQ(dll_.Call("DllUnregisterServer"), S_OK);
        CoUninitialize();
    }

    const LoadedDll dll_{BuiltDll()};
};

template <typename Interface>
ComPtr<Interface> CreateTintora(REFIID iid, IUnknown* outer = nullptr) {
    void* object = nullptr;
    EXPECT_EQ(CoCreateInstance(CLSID_CoTintora, outer, CLSCTX_INPROC_SERVER, iid, &object), S_OK);
    return ComPtr<Interface>(static_cast<Interface*>(object));
}

}  // namespace tintora::test
