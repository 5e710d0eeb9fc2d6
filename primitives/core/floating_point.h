// The calling thread's floating-point environment: the SSE unit's MXCSR, and the x87 unit's control
// and status words.
#pragma once

#include <cstdint>

namespace tintora {

uint32_t FpGetMxcsr();
void FpSetMxcsr(uint32_t value);

/// Replaces the bits of `mask` with those of `value`. Returns the previous MXCSR.
uint32_t FpSetMxcsrMasked(uint32_t value, uint32_t mask);

/// Masks every exception and rounds to nearest. Returns the previous MXCSR.
uint32_t FpResetMxcsr();

/// `value` is the rounding field in its place: 0, 0x2000, 0x4000 or 0x6000.
void FpSetMxcsrRounding(uint32_t value);

/// 1 if MXCSR has the denormals-are-zero bit.
int FpHasDaz();

uint32_t FpGetX87Control();
void FpSetX87Control(uint32_t value);

/// Replaces the bits of `mask` with those of `value`. Returns the previous control word.
uint32_t FpSetX87ControlMasked(uint32_t value, uint32_t mask);

/// Unless the bits of `mask` already equal `value`, clears them and sets every bit of `value`.
void FpSetX87ControlIfDiffers(uint32_t value, uint32_t mask);

uint32_t FpGetX87Status();

/// Returns the status word and clears its exception flags.
uint32_t FpGetClearX87Status();

/// The x87 words in a layout that does not depend on the processor. The first six are masks in a
/// control word and flags in a status word.
enum FpAbstractBits : uint32_t {
    FpInexact = 0x01,
    FpUnderflow = 0x02,
    FpOverflow = 0x04,
    FpZeroDivide = 0x08,
    FpInvalid = 0x10,
    FpDenormal = 0x8'0000,

    FpRoundingField = 0x300,      ///< 0 to nearest, 0x100 down, 0x200 up, 0x300 towards zero.
    FpPrecisionField = 0x3'0000,  ///< 0 for 64 bits, or one of the next two.
    FpPrecision53 = 0x1'0000,
    FpPrecision24 = 0x2'0000,
    FpAffineInfinity = 0x4'0000,
};

/// Replaces the bits of `mask` in the abstract control word, and returns the new word.
uint32_t FpControlAbstract(uint32_t value, uint32_t mask);

uint32_t FpStatusAbstract();

/// Returns the abstract status word and clears the exception flags.
uint32_t FpClearStatusAbstract();

/// 1 or 0. These look at the bits, so not even a signalling NaN raises an exception.
int FpIsNan(double value);
int FpIsFinite(double value);

}  // namespace tintora
