/*
 * Tests the growing memory blocks, the stage timer and the processor clock reading. Both kinds of
 * block follow one pattern: S_OK for new memory, S_FALSE when the present block is large enough,
 * and an empty block after a failed allocation. ScarceMemory brings about those failures.
 */
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "plugin/support/blob_holder.h"
#include "plugin/support/stage_timer.h"
#include "plugin/support/virtual_block.h"
#include "tests/plugin/scarce_memory.h"

namespace tintora::test {
namespace {

using namespace plugin;

TEST(BlobHolder, OnlyGrows) {
    HeapBlob blob;
    EXPECT_EQ(CBLOBHolderGrow(blob, 0), S_FALSE);
    EXPECT_EQ(CBLOBHolderGetPtr(blob), nullptr);

    ASSERT_EQ(CBLOBHolderAllocate(blob, 100, true, 1), S_OK);
    uint8_t* const data = CBLOBHolderGetPtr(blob);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(data) % 16, 0U);

    // The block of 100 bytes is kept, so data stays valid. Only the 50 bytes asked for are filled
    // with 2, and the size becomes 70 on its own account.
    EXPECT_EQ(CBLOBHolderAllocate(blob, 50, true, 2, 70), S_FALSE);
    EXPECT_EQ(std::count(data, data + 100, 2), 50);
    EXPECT_EQ(CBLOBHolderSetSize(blob, 101), E_INVALIDARG);
    EXPECT_EQ(CBLOBHolderGetSize(blob), 70U);
    // The limit is the 100 bytes allocated, not the size of 70.
    EXPECT_EQ(CBLOBHolderGetPtr(blob, 99), data + 99);
    EXPECT_EQ(CBLOBHolderGetPtr(blob, 100), nullptr);
}

TEST(BlobHolder, IsEmptyAfterAFailure) {
    HeapBlob blob;
    // The last size would shrink to 8 if cut to 32 bits, and would then seem to fit the block of
    // 100.
    for (const uint64_t bytes : {uint64_t{200}, uint64_t{UINT32_MAX}, (uint64_t{1} << 32) + 8}) {
        ASSERT_EQ(CBLOBHolderGrow(blob, 100), S_OK);
        EXPECT_EQ(WithFailedAllocation(0, [&] { return CBLOBHolderAllocate(blob, bytes, true); }),
                  E_OUTOFMEMORY);
        EXPECT_EQ(CBLOBHolderGetSize(blob), 0U);
        EXPECT_EQ(CBLOBHolderGetPtr(blob), nullptr);
    }
}

TEST(BlobHolder, DeletesItselfWithItsLastReference) {
    // Must come from new, unlike the blobs on the stack in the other tests, because the last
    // Release deletes it.
    const auto blob = platform::Retain<IUnknown>(new HeapBlob);
    EXPECT_EQ(platform::Query<IUnknown>(blob.get(), IID_IUnknown), blob);
    EXPECT_FALSE(platform::Query<IUnknown>(blob.get(), IID_IMarshal));
    EXPECT_EQ(blob->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
}

TEST(VirtualBlock, GrowsByWholePagesAndIsEmptyAfterAFailure) {
    VirtualBlock block;
    ASSERT_EQ(VirtualBlockAllocate(block, 100, true, 7), S_OK);
    // Only the 100 bytes asked for are filled; the rest of the page holds something other than 7.
    EXPECT_EQ(std::count(VirtualBlockGetPtr(block), VirtualBlockGetPtr(block, 4095), 7), 100);
    EXPECT_EQ(VirtualBlockGetPtr(block, 4096), nullptr);
    EXPECT_EQ(VirtualBlockGrow(block, 4096), S_FALSE);
    EXPECT_EQ(VirtualBlockGrow(block, 4097), S_OK);

    // The block has two pages by now, 8192 bytes, so 9000 forces a new allocation.
    EXPECT_EQ(WithFailedAllocation(0, [&] { return VirtualBlockAllocate(block, 9000, true); }),
              E_OUTOFMEMORY);
    EXPECT_EQ(VirtualBlockGetPtr(block), nullptr);
    // Rounded up to whole pages, this size no longer fits 32 bits.
    EXPECT_EQ(VirtualBlockGrow(block, UINT32_MAX), E_OUTOFMEMORY);
}

TEST(StageTimer, AddsUpItsScopes) {
    StageTimer timer;
    EXPECT_NE(CpuClockMhz, 0U);

    { const StageTimerScope first(timer, L"first"); }
    // A copy, because the second scope overwrites start and lastStop, which the sum below needs
    // for both scopes.
    const StageTimer afterOne = timer;
    { const StageTimerScope second(timer, L"second"); }
    EXPECT_EQ(timer.count, 2);
    EXPECT_EQ(timer.firstStart, afterOne.start);
    EXPECT_EQ(timer.accumulated, (afterOne.lastStop - afterOne.start) + (timer.lastStop - timer.start));
}

TEST(CpuClock, IsMeasuredInMegahertz) {
    uint32_t mhz = 0;
    // With true the clock is measured afresh; with false, as in the next test, the system's record
    // is taken if it has one.
    ASSERT_TRUE(MeasureCpuMhz(&mhz, true));
    EXPECT_TRUE(mhz > 10 && mhz < 100'000) << mhz;
    EXPECT_FALSE(MeasureCpuMhz(nullptr, false));
}

TEST(CpuClock, TakesTheSystemsRecordWhereThereIsOne) {
    const uint32_t recorded = platform::RecordedCpuMhz();
    if (recorded == 0) GTEST_SKIP() << "This system keeps no record of the processor's clock";
    uint32_t mhz = 0;
    ASSERT_TRUE(MeasureCpuMhz(&mhz, false));
    EXPECT_EQ(mhz, recorded);
}

}  // namespace
}  // namespace tintora::test
