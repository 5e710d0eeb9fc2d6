#include "primitives/core/data_movement.h"

#include "primitives/core/implementations.h"

namespace tintora {

Status Copy8uC4(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    return Dispatch<TINTORA_LEVELS(Copy8uC4)>(src, srcStep, dst, dstStep, roi);
}

Status Copy8uC3(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    return Dispatch<TINTORA_LEVELS(Copy8uC3)>(src, srcStep, dst, dstStep, roi);
}

Status Copy16uC1(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roi) {
    return Dispatch<TINTORA_LEVELS(Copy16uC1)>(src, srcStep, dst, dstStep, roi);
}

Status Copy8uC1(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    return Dispatch<TINTORA_LEVELS(Copy8uC1)>(src, srcStep, dst, dstStep, roi);
}

Status CopyChannel8uC4C1(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    return Dispatch<TINTORA_LEVELS(CopyChannel8uC4C1)>(src, srcStep, dst, dstStep, roi);
}

Status SetChannel8uC4(uint8_t value, uint8_t* dst, int dstStep, ImageSize roi) {
    return Dispatch<TINTORA_LEVELS(SetChannel8uC4)>(value, dst, dstStep, roi);
}

Status Copy8uC3ToC4(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    return Dispatch<TINTORA_LEVELS(Copy8uC3ToC4)>(src, srcStep, dst, dstStep, roi);
}

Status Copy8uC4ToC3(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
    return Dispatch<TINTORA_LEVELS(Copy8uC4ToC3)>(src, srcStep, dst, dstStep, roi);
}

Status Mirror16uC1(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roi, int axis) {
    return Dispatch<TINTORA_LEVELS(Mirror16uC1)>(src, srcStep, dst, dstStep, roi, axis);
}

Status Mirror8uC3(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi, int axis) {
    return Dispatch<TINTORA_LEVELS(Mirror8uC3)>(src, srcStep, dst, dstStep, roi, axis);
}

Status Mirror8uC4(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi, int axis) {
    return Dispatch<TINTORA_LEVELS(Mirror8uC4)>(src, srcStep, dst, dstStep, roi, axis);
}

Status Mirror16uC1InPlace(uint16_t* srcDst, int step, ImageSize roi, int axis) {
    return Dispatch<TINTORA_LEVELS(Mirror16uC1InPlace)>(srcDst, step, roi, axis);
}

Status Mirror8uC3InPlace(uint8_t* srcDst, int step, ImageSize roi, int axis) {
    return Dispatch<TINTORA_LEVELS(Mirror8uC3InPlace)>(srcDst, step, roi, axis);
}

Status Mirror8uC4InPlace(uint8_t* srcDst, int step, ImageSize roi, int axis) {
    return Dispatch<TINTORA_LEVELS(Mirror8uC4InPlace)>(srcDst, step, roi, axis);
}

Status Set32sC1(int32_t value, int32_t* dst, int dstStep, ImageSize roi) {
    return Dispatch<TINTORA_LEVELS(Set32sC1)>(value, dst, dstStep, roi);
}

Status SetVector32s(int32_t value, int32_t* dst, int len) {
    return Dispatch<TINTORA_LEVELS(SetVector32s)>(value, dst, len);
}

Status SetVector64s(int64_t value, int64_t* dst, int len) {
    return Dispatch<TINTORA_LEVELS(SetVector64s)>(value, dst, len);
}

}  // namespace tintora
