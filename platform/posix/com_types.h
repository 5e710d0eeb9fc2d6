// As much of COM as the plug-in's class needs to run outside Windows, under the sanitizers.
#pragma once

#include <cstdint>

using HRESULT = int32_t;
using LONG = int32_t;
using ULONG = uint32_t;
using DWORD = uint32_t;
using LONGLONG = int64_t;
using BSTR = char16_t*;

inline constexpr HRESULT S_OK = 0;
// Positive, so SUCCEEDED accepts it: code that must tell it from S_OK has to compare.
inline constexpr HRESULT S_FALSE = 1;
// Failure codes have the top bit set. The cast makes them negative, which is what FAILED tests.
inline constexpr auto E_NOTIMPL = static_cast<HRESULT>(0x80004001);
inline constexpr auto E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
inline constexpr auto E_POINTER = static_cast<HRESULT>(0x80004003);
inline constexpr auto E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr auto CLASS_E_NOAGGREGATION = static_cast<HRESULT>(0x80040110);
inline constexpr auto E_ACCESSDENIED = static_cast<HRESULT>(0x80070005);
inline constexpr auto E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E);
inline constexpr auto E_INVALIDARG = static_cast<HRESULT>(0x80070057);

constexpr bool FAILED(HRESULT result) {
    return result < 0;
}

constexpr bool SUCCEEDED(HRESULT result) {
    return result >= 0;
}

/// A positive error number becomes a failure of the Win32 facility; anything else is kept.
constexpr HRESULT HRESULT_FROM_WIN32(int32_t error) {
    // Error 5 becomes 0x80070005, the same as E_ACCESSDENIED. The mask keeps large error numbers
    // out of the facility bits, 0 stays S_OK, and a value that is already a negative HRESULT
    // passes through.
    return error > 0 ? static_cast<HRESULT>(0x80070000 | (error & 0xFFFF)) : error;
}

struct GUID {
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];

    bool operator==(const GUID&) const = default;
};

using IID = GUID;
using REFIID = const IID&;

inline constexpr IID IID_IUnknown = {0, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IMarshal = {3, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

// COM fixes these three as the first entries of an interface's method table, in this order. There
// is no virtual destructor, so an object has to be given up through Release, not by delete.
struct IUnknown {
    virtual HRESULT QueryInterface(REFIID iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;
};

struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
