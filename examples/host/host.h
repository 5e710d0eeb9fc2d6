#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>

#include "plugin/api/interfaces.h"

namespace tintora::example {

/// The plug-in's two faces.
struct Tintora {
    platform::ComPtr<ITintora> settings;
    platform::ComPtr<IQPlugin> frames;
};

/// Every failure ends the program with one line, which main prints.
inline void Check(HRESULT result, const std::string& what) {
    if (SUCCEEDED(result)) return;
    char code[16];
    std::snprintf(code, sizeof code, " (0x%08lX)", result);
    throw std::runtime_error(what + code);
}

template <typename Interface>
platform::ComPtr<Interface> CreateInstance(REFCLSID clsid, REFIID iid, const std::string& complaint) {
    void* object = nullptr;
    Check(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, iid, &object), complaint);
    return platform::ComPtr<Interface>(static_cast<Interface*>(object));
}

}  // namespace tintora::example
