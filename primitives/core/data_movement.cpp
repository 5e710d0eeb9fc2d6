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

}  // namespace tintora
