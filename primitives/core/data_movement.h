// Primitives that move pixels without interpreting them.
//
// Each gives StatusNullPointer for a null image and StatusBadSize for a region without pixels.
// Steps are in bytes and are not checked.
#pragma once

#include <cstdint>

#include "primitives/core/types.h"

namespace tintora {

/// Copy a region of 4-, 3-, 2- or 1-byte pixels. Where a row overlaps its source, level 0 gives the
/// result of copying sample by sample from the front; the other levels leave it undefined.
Status Copy8uC4(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi);
Status Copy8uC3(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi);
Status Copy16uC1(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roi);
Status Copy8uC1(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi);

/// Gathers one channel of a four-channel image into a plane. `src` points at that channel's byte in
/// the first pixel.
Status CopyChannel8uC4C1(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi);

/// Sets one channel of a four-channel image. `dst` points at that channel's byte in the first pixel.
Status SetChannel8uC4(uint8_t value, uint8_t* dst, int dstStep, ImageSize roi);

/// Copy channels 0 to 2 between three- and four-channel pixels. A destination's channel 3 keeps its
/// value.
Status Copy8uC3ToC4(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi);
Status Copy8uC4ToC3(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi);

/// The axis that a mirror turns the image about.
inline constexpr int MirrorAxisHorizontal = 0;  ///< The rows change order: top becomes bottom.
inline constexpr int MirrorAxisVertical = 1;    ///< The pixels of each row do: left becomes right.
inline constexpr int MirrorAxisBoth = 2;        ///< Half a turn.

/// Mirror a region of 2-, 3- or 4-byte pixels into another that does not overlap it, or in place.
/// Any other axis gives StatusBadMirrorAxis; after that, a size of 1 in a direction that is to be
/// reversed gives StatusBadSize.
Status Mirror16uC1(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roi, int axis);
Status Mirror8uC3(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi, int axis);
Status Mirror8uC4(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi, int axis);
Status Mirror16uC1InPlace(uint16_t* srcDst, int step, ImageSize roi, int axis);
Status Mirror8uC3InPlace(uint8_t* srcDst, int step, ImageSize roi, int axis);
Status Mirror8uC4InPlace(uint8_t* srcDst, int step, ImageSize roi, int axis);

/// Fill a region, or a run of `len` elements, with one value. A `len` below 1 gives StatusBadSize.
Status Set32sC1(int32_t value, int32_t* dst, int dstStep, ImageSize roi);
Status SetVector32s(int32_t value, int32_t* dst, int len);
Status SetVector64s(int64_t value, int64_t* dst, int len);

}  // namespace tintora
