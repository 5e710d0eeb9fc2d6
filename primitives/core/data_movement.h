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

}  // namespace tintora
