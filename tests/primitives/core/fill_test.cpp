/*
 * Checks the fill and zero functions by writing into a fresh test image and comparing its samples
 * with the repeating byte pattern they should hold. CheckFill drives the one-row cases: it tries
 * each element count at each gap and hands the destination and count to a callable that makes the
 * real call. FillTest covers Set32sC1, the SetVector functions and Zero8u, including the order of
 * their argument checks. FillKernelTest calls the SetRow and FillRow kernels, with and without
 * streaming.
 */
#include "primitives/core/implementations.h"
#include "primitives/core/row_helpers.h"
#include "tests/support/level_test.h"
#include "tests/support/test_image.h"

namespace tintora::test {
namespace {

/// Distances from the end guard that give every kind of alignment.
constexpr int Gaps[] = {0, 1, 2, 4, 8, 11};

/// `bytes` bytes of the element 1, 2, ... `elementBytes`, over and over.
Bytes Repeated(int elementBytes, int bytes) {
    Bytes pattern(bytes);
    // Three-byte elements give 1, 2, 3, 1, 2, 3 and so on. The length need not be a whole number
    // of elements; the pattern then stops inside one.
    for (int i = 0; i < bytes; ++i) pattern[i] = static_cast<uint8_t>(i % elementBytes + 1);
    return pattern;
}

// The lowest byte lies first in memory on a little-endian processor, so this value is stored as 1,
// 2, 3, 4, just what Repeated(4, n) gives.
constexpr int32_t Value32 = 0x0403'0201;
constexpr int64_t Value64 = 0x0807'0605'0403'0201;

/// `fill(dst, count)` has to write exactly `count` such elements, wherever they lie.
template <typename Fill>
void CheckFill(int elementBytes, Fill fill, std::span<const int> counts = SweepWidths) {
    for (const int count : counts) {
        const int bytes = count * elementBytes;
        const Bytes expected = Repeated(elementBytes, bytes);
        for (const int gap : Gaps) {
            SCOPED_TRACE(testing::Message() << count << " x " << elementBytes << " bytes, gap " << gap);
            // A new image for each gap keeps the bytes of an earlier fill from hiding one that
            // this fill missed.
            const TestImage row(bytes, 1, {.gap = gap});
            fill(row.data(), count);
            EXPECT_TRUE(SameBytes(row.Samples(), expected));
        }
    }
}

TINTORA_LEVEL_SUITE(FillTest, 0);

TEST_P(FillTest, SetFillsItsRegion) {
    for (const int width : SweepWidths) {
        for (const Placement& placement : Placements) {
            const TestImage image(4 * width, 3, placement);
            ASSERT_EQ(Set32sC1(Value32, image.data<int32_t>(), image.step(), {width, 3}), StatusOk);
            // Three rows of 4 * width bytes make 12 * width. Each row holds whole elements, so one
            // unbroken pattern describes them all.
            EXPECT_TRUE(SameBytes(image.Samples(), Repeated(4, 12 * width))) << width << ", " << placement;
        }
    }
}

TEST_P(FillTest, SetVectorWritesExactlyItsLength) {
    CheckFill(4, [](void* dst, int len) {
        // CheckFill ignores what the callable returns, so the status has to be checked in here.
        EXPECT_EQ(SetVector32s(Value32, static_cast<int32_t*>(dst), len), StatusOk);
    });
    CheckFill(8, [](void* dst, int len) {
        EXPECT_EQ(SetVector64s(Value64, static_cast<int64_t*>(dst), len), StatusOk);
    });
}

TEST_P(FillTest, ZeroClearsExactlyItsBytes) {
    for (const int bytes : SweepWidths) {
        for (const int gap : Gaps) {
            const TestImage row(bytes, 1, {.gap = gap});
            ASSERT_EQ(AtLevel(TINTORA_LEVELS(Zero8u))(row.data(), bytes), StatusOk);
            EXPECT_TRUE(SameBytes(row.Samples(), Bytes(bytes))) << bytes << " bytes, gap " << gap;
        }
    }
}

TEST_P(FillTest, RefusesNullPointersBeforeEmptySizes) {
    const auto zero = AtLevel(TINTORA_LEVELS(Zero8u));
    // The size is bad as well, so the status shows which check comes first.
    EXPECT_EQ(Set32sC1(1, nullptr, 8, {0, 0}), StatusNullPointer);
    EXPECT_EQ(SetVector32s(1, nullptr, 0), StatusNullPointer);
    EXPECT_EQ(SetVector64s(1, nullptr, 0), StatusNullPointer);
    EXPECT_EQ(zero(nullptr, 0), StatusNullPointer);

    const TestImage image(8, 2);
    // An empty size is an error like a negative one, not a call that succeeds and does nothing.
    for (const int size : {0, -1}) {
        EXPECT_EQ(Set32sC1(1, image.data<int32_t>(), 8, {size, 2}), StatusBadSize);
        EXPECT_EQ(Set32sC1(1, image.data<int32_t>(), 8, {2, size}), StatusBadSize);
        EXPECT_EQ(SetVector32s(1, image.data<int32_t>(), size), StatusBadSize);
        EXPECT_EQ(SetVector64s(1, image.data<int64_t>(), size), StatusBadSize);
        EXPECT_EQ(zero(image.data(), size), StatusBadSize);
    }
    EXPECT_TRUE(image.IsUntouched());
}

TINTORA_LEVEL_SUITE(FillKernelTest, 1);

TEST_P(FillKernelTest, PatternKeepsItsPhaseAtEveryAlignment) {
    const auto check = [](int bytes, int patternBytes, decltype(L1::SetRow<1>)* setRow) {
        const TestImage pattern(Repeated(bytes, patternBytes), 1);
        for (const bool streaming : {false, true}) {
            const auto fill = [&](uint8_t* dst, int count) {
                // The kernel takes its length in bytes, whereas CheckFill counts elements.
                setRow(pattern.data(), dst, count * bytes, streaming);
            };
            // The span parameter only views this temporary array, which lives until CheckFill
            // returns.
            CheckFill(bytes, fill, std::array{1, 2, 3, 5, 7, 16, 33, 131});
        }
    };
    check(1, 16, AtLevel(TINTORA_VECTOR_LEVELS(SetRow<1>)));
    check(2, 32, AtLevel(TINTORA_VECTOR_LEVELS(SetRow<2>)));
    // 64 is no multiple of 3, 6 or 12, so these patterns end inside an element: 64 bytes hold 21
    // elements of three bytes and one byte more.
    check(3, 64, AtLevel(TINTORA_VECTOR_LEVELS(SetRow<3>)));
    check(4, 32, AtLevel(TINTORA_VECTOR_LEVELS(SetRow<4>)));
    check(6, 64, AtLevel(TINTORA_VECTOR_LEVELS(SetRow<6>)));
    check(8, 32, AtLevel(TINTORA_VECTOR_LEVELS(SetRow<8>)));
    check(12, 64, AtLevel(TINTORA_VECTOR_LEVELS(SetRow<12>)));
    check(16, 32, AtLevel(TINTORA_VECTOR_LEVELS(SetRow<16>)));
}

TEST_P(FillKernelTest, FillRowReadsOneElementAndStreamsPastASmallCache) {
    constexpr int CacheSize = 1 << 19;
    const auto check = [](int bytes, decltype(L1::FillRow<2>)* fillRow) {
        const TestImage value(Repeated(bytes, bytes), 1);
        const auto fill = [&](uint8_t* dst, int count) { fillRow(value.data(), dst, count, CacheSize); };
        CheckFill(bytes, fill, std::array{1, 9});

        // Goes three elements past 1 MiB, twice CacheSize. With 2-byte elements that is 524291
        // elements, or 1048582 bytes.
        const int count = (1 << 20) / bytes + 3;
        const TestImage large(count * bytes, 1, {.gap = 8});
        fill(large.data(), count);
        EXPECT_TRUE(SameBytes(large.Samples(), Repeated(bytes, count * bytes)));
    };
    check(2, AtLevel(TINTORA_VECTOR_LEVELS(FillRow<2>)));
    check(4, AtLevel(TINTORA_VECTOR_LEVELS(FillRow<4>)));
    check(8, AtLevel(TINTORA_VECTOR_LEVELS(FillRow<8>)));
    check(16, AtLevel(TINTORA_VECTOR_LEVELS(FillRow<16>)));
}

}  // namespace
}  // namespace tintora::test
