// The host's way to a frame's pixels. It is in no type library, so it is declared by hand.
#pragma once

#include <cstdint>
#include <type_traits>

#include "plugin/api/interfaces.h"

namespace tintora {

/// Fills an interface's table from the end of IUnknown up to slot `Last`, with methods that the
/// host has and that we never call.
template <int Last>
struct ReservedSlots : ReservedSlots<Last - 1> {
    using ReservedSlots<Last - 1>::Reserved;
    virtual void Reserved(std::integral_constant<int, Last> /*slot*/) {}
};

template <>
struct ReservedSlots<3> : IUnknown {
    virtual void Reserved() {}
};

}  // namespace tintora

inline constexpr IID IID_IQFrameAccess = {
    0x4F367777, 0x473F, 0x4AD5, {0xA5, 0xC2, 0x42, 0x8F, 0xE0, 0xC8, 0xE0, 0x3E}};

struct IQFrameAccess : tintora::ReservedSlots<26> {
    /// The host wants this much zeroed room as its first argument.
    struct alignas(8) Record {
        uint8_t bytes[48];
    };

    /// Slot 27. Fills `props` and points `video` at the frame's own, writable pixels.
    virtual HRESULT FrameGetPropsAndVideo(Record* record, Q_AV_PROPS* props, void* reserved1, void* reserved2,
                                          int* videoBytes, uint8_t** video) = 0;
};
