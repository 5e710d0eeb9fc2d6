// The two adjustments: from a set's five values to coefficients, and those to the bytes of a row.
// A pass runs only the row operations that would change something.
#pragma once

#include <array>
#include <cstdint>

#include "plugin/api/interfaces.h"

namespace tintora::plugin {

/// The nearest 16-bit coefficient, halves away from zero. It saturates, and NaN gives 0.
int16_t S16(double value);

/// One coefficient for each byte of a group of four.
using CoefficientRow = std::array<int16_t, 4>;

/// Gain, brightness, contrast and black level. Packed 4:2:2 rows get the chroma gain on chroma, the
/// contrast on everything and the rest on luma; other formats get the same on every byte.
class BrightContPass {
public:
    BrightContPass(const QG_BRIGHT_CONT_PARAM& param, uint32_t fcc);

    /// Leaves the fourth byte of every four as it is.
    void SpareAlpha();

    void operator()(uint8_t* row, int32_t bytes) const;

private:
    CoefficientRow gain_;
    CoefficientRow brightness_;
    CoefficientRow chromaGain_;
    CoefficientRow contrast_;
    CoefficientRow blackLevel_;
};

/// Levels and gains of Y, U and V. Formats other than packed 4:2:2 get the Y level on every byte
/// and nothing else.
class ColorPass {
public:
    ColorPass(const QG_COLOR_PARAM& param, uint32_t fcc);

    bool IsNeutral() const;

    void operator()(uint8_t* row, int32_t bytes) const;

private:
    CoefficientRow chromaGain_;
    CoefficientRow lumaGain_;
    CoefficientRow levels_;
};

}  // namespace tintora::plugin
