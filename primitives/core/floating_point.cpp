#include "primitives/core/floating_point.h"

#include <xmmintrin.h>

#include <bit>

#include "primitives/core/plane.h"

namespace tintora {
namespace {

constexpr uint32_t MxcsrDefault = 0x1F80;
constexpr uint32_t MxcsrRoundingField = 0x6000;
constexpr uint32_t MxcsrDenormalsAreZero = 0x40;

constexpr uint32_t X87PrecisionField = 0x300;
constexpr uint32_t X87Precision64 = 0x300;
constexpr uint32_t X87Precision53 = 0x200;
constexpr uint32_t X87Precision24 = 0;
constexpr uint32_t X87ExceptionField = 0x3F;

/// The bits that only change place between the x87 words and the abstract ones.
constexpr struct {
    uint32_t x87;
    uint32_t abstract;
} MovedBits[] = {
    {0x01, FpInvalid},  {0x02, FpDenormal},  {0x04, FpZeroDivide},
    {0x08, FpOverflow}, {0x10, FpUnderflow}, {0x20, FpInexact},
    {0x400, 0x100},     {0x800, 0x200},      {0x1000, FpAffineInfinity},
};

constexpr uint32_t Merged(uint32_t word, uint32_t value, uint32_t mask) {
    return (word & ~mask) | (value & mask);
}

uint32_t MovedToAbstract(uint32_t x87) {
    uint32_t abstract = 0;
    for (const auto& bit : MovedBits) {
        if (x87 & bit.x87) abstract |= bit.abstract;
    }
    return abstract;
}

uint32_t ControlToAbstract(uint32_t control) {
    switch (control & X87PrecisionField) {
        case X87Precision24: return MovedToAbstract(control) | FpPrecision24;
        case X87Precision53: return MovedToAbstract(control) | FpPrecision53;
        default: return MovedToAbstract(control);
    }
}

uint32_t ControlFromAbstract(uint32_t abstract) {
    uint32_t control = 0;
    for (const auto& bit : MovedBits) {
        if (abstract & bit.abstract) control |= bit.x87;
    }
    switch (abstract & FpPrecisionField) {
        case 0: return control | X87Precision64;
        case FpPrecision53: return control | X87Precision53;
        default: return control | X87Precision24;
    }
}

constexpr uint64_t InfinityBits = 0x7FF0'0000'0000'0000;

uint64_t MagnitudeBits(double value) {
    return std::bit_cast<uint64_t>(value) & INT64_MAX;
}

}  // namespace

uint32_t FpGetMxcsr() {
    return _mm_getcsr();
}

void FpSetMxcsr(uint32_t value) {
    _mm_setcsr(value);
}

uint32_t FpSetMxcsrMasked(uint32_t value, uint32_t mask) {
    const uint32_t previous = FpGetMxcsr();
    FpSetMxcsr(Merged(previous, value, mask));
    return previous;
}

uint32_t FpResetMxcsr() {
    return FpSetMxcsrMasked(MxcsrDefault, UINT32_MAX);
}

void FpSetMxcsrRounding(uint32_t value) {
    const uint32_t mxcsr = FpGetMxcsr();
    if ((mxcsr & MxcsrRoundingField) != value) FpSetMxcsr((mxcsr & ~MxcsrRoundingField) | value);
}

int FpHasDaz() {
    constexpr int MxcsrMaskOffset = 28;
    alignas(16) uint8_t state[512] = {};
    asm volatile("fxsave %0" : "+m"(state));
    return (Load<uint32_t>(state + MxcsrMaskOffset) & MxcsrDenormalsAreZero) != 0;
}

uint32_t FpGetX87Control() {
    uint16_t control = 0;
    asm volatile("fnstcw %0" : "=m"(control));
    return control;
}

void FpSetX87Control(uint32_t value) {
    const auto control = static_cast<uint16_t>(value);
    asm volatile("fldcw %0" : : "m"(control));
}

uint32_t FpSetX87ControlMasked(uint32_t value, uint32_t mask) {
    const uint32_t previous = FpGetX87Control();
    FpSetX87Control(Merged(previous, value, mask));
    return previous;
}

void FpSetX87ControlIfDiffers(uint32_t value, uint32_t mask) {
    const uint32_t control = FpGetX87Control();
    if ((control & mask) != value) FpSetX87Control((control & ~mask) | value);
}

uint32_t FpGetX87Status() {
    uint16_t status = 0;
    asm volatile("fnstsw %0" : "=m"(status));
    return status;
}

uint32_t FpGetClearX87Status() {
    const uint32_t status = FpGetX87Status();
    asm volatile("fnclex");
    return status;
}

uint32_t FpControlAbstract(uint32_t value, uint32_t mask) {
    const uint32_t abstract = Merged(ControlToAbstract(FpGetX87Control()), value, mask);
    FpSetX87Control(ControlFromAbstract(abstract));
    return abstract;
}

uint32_t FpStatusAbstract() {
    return MovedToAbstract(FpGetX87Status() & X87ExceptionField);
}

uint32_t FpClearStatusAbstract() {
    return MovedToAbstract(FpGetClearX87Status() & X87ExceptionField);
}

int FpIsNan(double value) {
    return MagnitudeBits(value) > InfinityBits;
}

int FpIsFinite(double value) {
    return MagnitudeBits(value) < InfinityBits;
}

}  // namespace tintora
