// Level selection and the work-buffer allocator.
#include <gtest/gtest.h>

#include <cstring>

#include "primitives/core/work_buffer.h"
#include "tests/support/failing_allocator.h"
#include "tests/support/level_list.h"

namespace tintora::test {
namespace {

// Gives each slot of Dispatch its own function, whose result tells which slot was called.
template <int Value>
int Gives() {
    return Value;
}

TEST(LevelSelectionTest, StartsAtLevel0) {
    // DispatchLevel is global, so this holds only while nothing run earlier in the process leaves
    // another level behind.
    EXPECT_EQ(DispatchLevel, 0);
}

TEST(LevelSelectionTest, EachCodeSelectsItsLevelVariantAndMask) {
    // An arbitrary mask that tells codes which leave the mask alone from those which replace it.
    constexpr uint64_t Kept = 0x1234;
    const struct {
        std::vector<int> codes;
        int level;
        int variant;
        uint64_t mask;
    } types[] = {
        {{0x20, 0x42}, 1, 0, Kept},
        {{0x24}, 2, 1, Kept},
        {{0x21, 0x22, 0x43}, 2, 0, Kept},
        {{0x23, 0x44}, 3, 0, 0xFFFF'FFFF'FFFF'F37F},
        {{0x25, 0x45}, 3, 0, 0xFFFF'F3FF},
        {{0x26, 0x47}, 3, 0, Kept},
        {{0x46}, 4, 0, Kept},
        {{-1, 0, 0x60}, 0, 0, Kept},
    };
    const ScopedLevel restored(0);
    for (const auto& type : types) {
        for (const int code : type.codes) {
            SCOPED_TRACE(code);
            // Set afresh for each code, since some codes replace the mask and the next would
            // otherwise start from theirs.
            ASSERT_EQ(SetCpuFeatureMask(Kept), StatusOk);
            EXPECT_EQ(SetDispatchLevelFromCpuType(code), StatusOk);
            // Tried after a good code, so the checks below also show that a refused one changes
            // neither level, variant nor mask.
            for (const int unknown : {-2, 1, 0x27, 0x61}) {
                EXPECT_EQ(SetDispatchLevelFromCpuType(unknown), StatusUnknownCpuType);
            }
            // The extra parentheses keep the macro from splitting its arguments at the template's
            // commas.
            EXPECT_EQ((Dispatch<Gives<0>, Gives<1>, Gives<2>, Gives<3>, Gives<4>>()), type.level);
            EXPECT_EQ(DispatchVariantFlag, type.variant);
            EXPECT_EQ(CpuFeatureMask, type.mask);
        }
    }
    SetCpuFeatureMask(UINT64_MAX);
}

constexpr struct {
    void* (*allocate)(int64_t);
    int elementBytes;
} Allocators[] = {{AllocAligned32, 1}, {Malloc8, 1}, {Malloc16, 2}, {Malloc32, 4}};

TEST(AllocatorTest, GivesAlignedBlocksOfTheFullSize) {
    for (const auto& [allocate, elementBytes] : Allocators) {
        for (const int count : {1, 10, 24, 1000}) {
            const FailingAllocator heap;
            void* block = allocate(count);
            ASSERT_NE(block, nullptr);
            EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 32, 0U);
            // Every block costs 40 bytes beyond its elements: 1000 elements from Malloc32 request
            // 4040.
            EXPECT_EQ(heap.bytesRequested(), size_t{40} + count * elementBytes);
            std::memset(block, 0xFF, count * elementBytes);
            FreeBuf(block);
        }
    }
}

TEST(AllocatorTest, RefusesSizesOutOfRangeAndReportsAShortHeap) {
    for (const auto& [allocate, elementBytes] : Allocators) {
        const int64_t most = INT32_MAX / elementBytes;
        const FailingAllocator heap(0);
        // The fourth count wraps in 32 bits to the size of one element: for Malloc32 it is 2^30 +
        // 1, and four times that is 2^32 + 4.
        for (const int64_t count : {int64_t{0}, int64_t{-5}, most + 1, 2 * most + 3, INT64_MAX}) {
            EXPECT_EQ(allocate(count), nullptr) << count;
        }
        EXPECT_EQ(heap.requests(), 0);

        // The largest count passes the range check and fails only at the heap. With the 40 extra
        // bytes its size exceeds INT32_MAX.
        EXPECT_EQ(allocate(most), nullptr);
        EXPECT_EQ(heap.bytesRequested(), static_cast<size_t>(most * elementBytes + 40));
        FreeBuf(nullptr);
    }
}

TEST(AllocatorTest, WorkBufferHoldsItsElementsUntilItGoes) {
    // The first request succeeds and the second fails.
    const FailingAllocator heap(1);
    const WorkBuffer<double> held(5);
    EXPECT_TRUE(held);
    EXPECT_EQ(heap.bytesRequested(), 5 * sizeof(double) + 40);
    EXPECT_FALSE(WorkBuffer<double>(5));
    // 2^61 doubles take 2^64 bytes, which wraps to 0 in 64 bits.
    EXPECT_FALSE(WorkBuffer<double>(int64_t{1} << 61));
}

}  // namespace
}  // namespace tintora::test
