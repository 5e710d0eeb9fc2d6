/*
 * Fills images and vectors with a repeated 32- or 64-bit value, or clears bytes to zero, after
 * checking the arguments. The vector levels weigh the length against a cache size to choose
 * between ordinary and streaming stores, and leave the storing to the row kernels. Level 0 stores
 * one element at a time, or calls memset to clear.
 */
#include "primitives/core/cache_size.h"
#include "primitives/core/checks.h"
#include "primitives/core/implementations.h"
#include "primitives/core/kernels/runs.h"
#include "primitives/core/row_helpers.h"

namespace tintora::TINTORA_LEVEL {
namespace {

template <typename T>
void FillElements(T value, uint8_t* dst, ptrdiff_t count) {
    for (ptrdiff_t i = 0; i < count; ++i) Store(dst + i * sizeof(T), value);
}

template <typename T>
Status SetVector(T value, void* dst, int count) {
    if (const Status status = CheckRegion({count, 1}, dst)) return status;
    if constexpr (IsVectorLevel) {
        // The kernel is picked by element size alone, so the value travels as raw bytes. It makes
        // its own streaming choice.
        FillRow<sizeof(T)>(&value, static_cast<uint8_t*>(dst), count, ListedCacheSize());
    } else {
        FillElements(value, static_cast<uint8_t*>(dst), count);
    }
    return StatusOk;
}

}  // namespace

Status Set32sC1(int32_t value, int32_t* dst, int dstStep, ImageSize roi) {
    if (const Status status = CheckRegion(roi, dst)) return status;
    const Plane image(dst, dstStep);
    if constexpr (IsVectorLevel) {
        const Extent rows(ptrdiff_t{4} * roi.width, roi.height);
        // Decided once from the whole image, so that many short rows can still stream: 1000 by 500
        // elements count as 2000000 bytes.
        const bool streams = should_stream::ImageFill(rows.width * rows.height, LargestCacheSize());
        const RepeatedElement<4, FillPatternBytes<4>> pattern(&value);
        const auto fill = [&](uint8_t* row, ptrdiff_t bytes) {
            SetRow<4>(pattern.bytes, row, bytes, streams);
        };
        // The pattern starts afresh in each row, so padding between rows never shifts it.
        ForEachRow(rows.FusedIf(image.step == rows.width), fill, image);
    } else {
        // Passing `roi` itself makes `count` a number of elements here, not bytes as above.
        ForEachRow(
            roi, [value](uint8_t* row, ptrdiff_t count) { FillElements(value, row, count); }, image);
    }
    return StatusOk;
}

Status SetVector32s(int32_t value, int32_t* dst, int len) {
    return SetVector(value, dst, len);
}

Status SetVector64s(int64_t value, int64_t* dst, int len) {
    return SetVector(value, dst, len);
}

Status Zero8u(void* dst, int64_t bytes) {
    if (dst == nullptr) return StatusNullPointer;
    if (bytes <= 0) return StatusBadSize;
    if constexpr (IsVectorLevel) {
        Zero8uRow(static_cast<uint8_t*>(dst), bytes, ListedCacheSize());
    } else {
        std::memset(dst, 0, bytes);
    }
    return StatusOk;
}

}  // namespace tintora::TINTORA_LEVEL
