#include "plugin/adjust/row_passes.h"

#include <algorithm>
#include <cmath>

#include "plugin/adjust/row_operations.h"
#include "plugin/image/fourcc.h"
#include "plugin/support/saturate.h"

namespace tintora::plugin {
namespace {

constexpr CoefficientRow Everywhere(int16_t coefficient) {
    return {coefficient, coefficient, coefficient, coefficient};
}

constexpr CoefficientRow NoGain = Everywhere(UnitGain);
constexpr CoefficientRow NoOffset = Everywhere(0);
constexpr CoefficientRow Pivots = Everywhere(MidGrey);

/// The white level and the range above black are divisors, and are kept from reaching 0.
constexpr double SmallestRange = 0.001;

/// Puts each coefficient where its sample lies in a pair of packed 4:2:2 pixels. In other formats
/// we cannot tell the bytes apart, and all of them get `otherwise`.
CoefficientRow Arrange(uint32_t fcc, int16_t y, int16_t u, int16_t v, int16_t otherwise) {
    switch (fcc) {
        case eQFCC_YUY2: return {y, u, y, v};
        case eQFCC_YVYU: return {y, v, y, u};
        case eQFCC_UYVY:
        case eQFCC_HDYC: return {u, y, v, y};
        default: return Everywhere(otherwise);
    }
}

CoefficientRow OnLuma(uint32_t fcc, int16_t coefficient, int16_t neutral) {
    return Arrange(fcc, coefficient, neutral, neutral, coefficient);
}

int16_t AbsoluteGain(double factor) {
    return S16(std::abs(factor) * UnitGain);
}

}  // namespace

int16_t S16(double value) {
    return SaturatingRound<int16_t>(value);
}

BrightContPass::BrightContPass(const QG_BRIGHT_CONT_PARAM& param, uint32_t fcc) {
    const double gain = param.dblColorGain / std::max(param.dblWhiteLevel, SmallestRange);
    gain_ = OnLuma(fcc, AbsoluteGain(gain), UnitGain);
    brightness_ = OnLuma(fcc, S16(param.dblBrightness * 256), 0);
    contrast_ = Everywhere(AbsoluteGain(param.dblContrast + 1));
    blackLevel_ = OnLuma(fcc, AbsoluteGain(1 / std::max(1 - param.dblBlackLevel, SmallestRange)), UnitGain);

    // Colours fade both towards black and towards white. In RGB the gain itself does that.
    const int16_t chromaGain = AbsoluteGain(gain > 1 ? 1 / gain : gain);
    chromaGain_ = IsRgbFourcc(fcc) ? NoGain : Arrange(fcc, UnitGain, chromaGain, chromaGain, chromaGain);
}

void BrightContPass::SpareAlpha() {
    gain_[3] = chromaGain_[3] = contrast_[3] = blackLevel_[3] = UnitGain;
    brightness_[3] = 0;
}

void BrightContPass::operator()(uint8_t* row, int32_t bytes) const {
    if (gain_ != NoGain || brightness_ != NoOffset) {
        MulAddRow(row, row, bytes, gain_.data(), brightness_.data());
        if (chromaGain_ != NoGain) ContrastRow(row, row, bytes, chromaGain_.data(), Pivots.data());
    }
    if (contrast_ != NoGain) ContrastRow(row, row, bytes, contrast_.data(), Pivots.data());
    if (blackLevel_ != NoGain) {
        CoefficientRow writable = blackLevel_;
        BlackLevelRow(row, row, bytes, writable.data());
    }
}

ColorPass::ColorPass(const QG_COLOR_PARAM& param, uint32_t fcc) {
    const int16_t uvGain = S16(param.dblUVGain * UnitGain);
    chromaGain_ = Arrange(fcc, UnitGain, uvGain, uvGain, UnitGain);
    lumaGain_ = Arrange(fcc, S16(param.dblYGain * UnitGain), UnitGain, UnitGain, UnitGain);

    // A level of 1 is the whole range of luma, and the way from grey to either end of chroma.
    const int16_t yLevel = S16(param.dblYlevel * 256);
    levels_ = Arrange(fcc, yLevel, S16(param.dblUlevel * 128), S16(param.dblVlevel * 128), yLevel);
}

bool ColorPass::IsNeutral() const {
    return chromaGain_ == NoGain && lumaGain_ == NoGain && levels_ == NoOffset;
}

void ColorPass::operator()(uint8_t* row, int32_t bytes) const {
    if (chromaGain_ != NoGain) ContrastRow(row, row, bytes, chromaGain_.data(), Pivots.data());
    if (lumaGain_ != NoGain || levels_ != NoOffset) {
        MulAddRow(row, row, bytes, lumaGain_.data(), levels_.data());
    }
}

}  // namespace tintora::plugin
