/*
 * Checks what the library reads out of CPUID, mostly on made-up processors. A test fills the
 * global `registers`, through Pretend or directly, and hands FakeCpuid to the probe as its source.
 * The map outlives a test, so each one that uses it sets it up anew. The thread test and
 * ThisCpuTest ask the real processor instead.
 */
#include <gtest/gtest.h>

#include <map>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/level_test.h"

namespace tintora::test {
namespace {

constexpr int KiB = 1024;
constexpr int MiB = 1024 * KiB;

/// The processor that FakeCpuid plays, by leaf and sub-leaf. Every other register reads as 0.
std::map<std::pair<uint32_t, int>, CpuidResult> registers;

// Looking up a missing leaf adds it to the map as zeros, so even a read changes the shared state
// and must stay on one thread.
void FakeCpuid(CpuidResult* out, int leaf, int subleaf) {
    *out = registers[{leaf, subleaf}];
}

void Pretend(uint32_t maxLeaf, CpuidResult leaf2 = {}, const std::vector<CpuidResult>& leaf4 = {}) {
    // The three words after `maxLeaf` are the vendor's. Assigning the whole map also drops
    // whatever the last case left behind.
    registers = {{{0, 0}, {maxLeaf, 0x756E'6547, 0x6C65'746E, 0x4965'6E69}}, {{2, 0}, leaf2}};
    for (int i = 0; i < std::ssize(leaf4); ++i) registers[{4, i}] = leaf4[i];
}

enum CacheType : uint32_t { EndOfList, Data, Instruction, Unified };

CpuidResult Cache(CacheType type, uint32_t ways, uint32_t partitions, uint32_t sets) {
    // Each field holds its count less one, and 63 means lines of 64 bytes. The size is the product
    // of all four: Cache(Data, 8, 1, 64) stands for 8 * 1 * 64 * 64 bytes, or 32 KiB.
    return {0x120 | type, (ways - 1) << 22 | (partitions - 1) << 12 | 63, sets - 1, 0};
}

std::pair<Status, int> LargestCache() {
    const auto [status, size] = ProbeLargestCache(FakeCpuid);
    return {status, size};
}

std::pair<Status, int> Found(int size) {
    return {size > 0 ? StatusOk : StatusCacheSizeUnknown, size};
}

TEST(CacheSizeTest, Leaf4GivesTheLargestDataOrUnifiedCache) {
    // The third case has a larger cache after the end of the list, which must not count. The last
    // two must stop at INT32_MAX: 32 * 64 * 2^20 is 2^31, and the fields full of ones multiply to
    // 2^64, which would wrap to 0 even in 64 bits.
    const struct {
        std::vector<CpuidResult> caches;
        int size;
    } cases[] = {
        {{Cache(Data, 8, 1, 64), Cache(Instruction, 8, 1, 64), Cache(Unified, 16, 2, 4096)}, 8 * MiB},
        {{Cache(Data, 8, 1, 64), Cache(Instruction, 8, 1, 4096), Cache(Unified, 4, 1, 64)}, 32 * KiB},
        {{Cache(Data, 8, 1, 64), Cache(EndOfList, 8, 1, 128), Cache(Unified, 16, 1, 8192)}, 32 * KiB},
        {{Cache(Instruction, 8, 1, 64)}, 0},
        {{Cache(Unified, 32, 1, 1 << 20)}, INT32_MAX},
        {{{Unified, UINT32_MAX, UINT32_MAX, 0}}, INT32_MAX},
    };
    for (const auto& c : cases) {
        // Leaf 2 is filled too, yet the case with just an instruction cache expects 0, so leaf 4
        // is not overruled by it.
        Pretend(4, {0xEC01, 0, 0, 0}, c.caches);
        EXPECT_EQ(LargestCache(), Found(c.size));
    }
}

TEST(CacheSizeTest, Leaf2GivesTheLargestListedCache) {
    // The low byte of eax is no descriptor: with 2 there instead of 1, nothing is found. The two
    // probes also know different descriptors, as 0x413D gives 384 KiB to one and 0 to the other.
    const struct {
        CpuidResult leaf2;
        int largest;
        int listed;
    } cases[] = {
        {{0x2C01, 0x30, 0, 0x4900'0000}, 4 * MiB, 4 * MiB},
        {{0x7D01, 0, 0x00EB'0000, 0x22}, 18 * MiB, 18 * MiB},
        {{0x4300'0001, 0x3D, 0, 0}, 512 * KiB, 512 * KiB},
        {{0x01, 0x413D, 0, 0}, 384 * KiB, 0},
        {{0x01, 0x8000'00EC, 0x48, 0}, 3 * MiB, 3 * MiB},  // The top bit voids a register.
        {{0x02, 0xEC, 0, 0}, 0, 0},
        {{0x2C01, 0, 0, 0}, 0, 0},
    };
    for (const auto& c : cases) {
        // Leaf 4 describes a cache of 64 KiB, but a highest leaf of 3 puts it out of reach, so it
        // must not show in the answers.
        Pretend(3, c.leaf2, {Cache(Unified, 16, 1, 64)});
        EXPECT_EQ(LargestCache(), Found(c.largest));
        EXPECT_EQ(ProbeListedCache(FakeCpuid), c.listed);
    }
}

TEST(CacheSizeTest, OldProcessorsAndOtherVendorsAreNotAsked) {
    const std::pair unavailable(StatusCpuidUnavailable, 0);
    Pretend(1, {0xEC01, 0, 0, 0});
    EXPECT_EQ(LargestCache(), unavailable);

    for (const auto word : {&CpuidResult::ebx, &CpuidResult::ecx, &CpuidResult::edx}) {
        Pretend(4, {0xEC01, 0, 0, 0}, {Cache(Unified, 16, 1, 8192)});
        registers[{0, 0}].*word ^= 1;
        EXPECT_EQ(LargestCache(), unavailable);
        EXPECT_EQ(ProbeListedCache(FakeCpuid), 0);
    }
}

TEST(CacheSizeTest, EveryThreadGetsThisProcessorsAnswer) {
    EXPECT_EQ(QueryLargestCacheSize(nullptr), StatusNullPointer);
    const CacheQueryResult expected = ProbeLargestCache(CpuidQuery);
    const auto ask = [expected] {
        // Starting from -1 shows that the size is written even when the status is a failure.
        int size = -1;
        EXPECT_EQ(QueryLargestCacheSize(&size), expected.status);
        EXPECT_EQ(size, expected.size);
        EXPECT_EQ(ListedCacheSize(), ProbeListedCache(CpuidQuery));
    };
    std::thread threads[] = {std::thread(ask), std::thread(ask), std::thread(ask)};
    for (std::thread& thread : threads) thread.join();
    ask();
}

TEST(CpuTest, EachFeatureIsItsOwnBit) {
    using Record = CpuFeatureRecord;
    // A null probe or flag is skipped. The two entries where both are null each hold half of what
    // CpuHasMultipleLogical needs, the bit in edx or a count of 2 in ebx, so everything asked must
    // say no.
    const struct {
        CpuidResult leaf1;
        int (*probe)(CpuidSource);
        uint32_t Record::*flag;
    } features[] = {
        {{0, 0, 0, 1 << 4}, CpuHasTsc, nullptr},
        {{0, 0, 0, 1 << 23}, CpuHasMmx, &Record::mmx},
        {{0, 0, 0, 1 << 25}, CpuHasSse, &Record::sse},
        {{0, 0, 0, 1 << 26}, CpuHasSse2, &Record::sse2},
        {{0, 2 << 16, 0, 1 << 28}, CpuHasMultipleLogical, &Record::multipleLogical},
        {{0, 1 << 16, 0, 1 << 28}, nullptr, nullptr},
        {{0, 2 << 16, 0, 0}, nullptr, nullptr},
        {{0, 0, 1 << 0, 0}, CpuHasSse3, &Record::sse3},
        {{0, 0, 1 << 9, 0}, CpuHasSsse3, &Record::ssse3},
        {{0, 0, 1 << 19, 0}, CpuHasSse41, &Record::sse41},
        {{0, 0, 1 << 20, 0}, CpuHasSse42, &Record::sse42},
        {{0, 0, 1 << 22, 0}, CpuHasMovbe, &Record::movbe},
        {{0, 0, 1 << 27, 0}, nullptr, &Record::osxsave},
        {{0, 0, 1 << 28, 0}, nullptr, &Record::avx},
    };
    for (const auto& present : features) {
        registers = {{{1, 0}, present.leaf1}};
        Record record{};
        CpuReadFeatureRecord(&record, FakeCpuid);
        for (const auto& asked : features) {
            SCOPED_TRACE(testing::Message()
                         << "has " << &present - features << ", asked " << &asked - features);
            const bool expected = &asked == &present;
            // An int is compared with a bool here, so a probe has to return exactly 1 and not the
            // masked bit.
            EXPECT_TRUE(!asked.probe || asked.probe(FakeCpuid) == expected);
            EXPECT_TRUE(!asked.flag || record.*asked.flag == expected);
        }
    }
}

TEST(CpuTest, TheRecordTrustsOnlyLeavesThatExist) {
    Pretend(4, {0xAB01, 0, 0, 0xCD}, {{5U << 26, 0, 0, 0}});
    // The digits can be read off: A7 is the extended family, B the extended model, C the family, 9
    // the model and D the stepping. The type is the low two bits of the 2. The extended parts are
    // not added in.
    registers[{1, 0}] = {0x0A7B'2C9D, 0, 0, 0x55};
    registers[{0x8000'0000, 0}].eax = 0x8000'0001;
    registers[{0x8000'0001, 0}].edx = 1 << 29;

    CpuFeatureRecord r{};
    EXPECT_EQ(CpuReadFeatureRecord(&r, FakeCpuid), 0xAB01U);
    using Words = std::vector<uint32_t>;
    EXPECT_EQ((Words{r.extendedFamily, r.extendedModel, r.processorType, r.family, r.model, r.stepping}),
              (Words{0xA7, 0xB, 2, 0xC, 9, 0xD}));
    EXPECT_EQ((Words{r.leaf1Edx, r.leaf2Eax, r.leaf2Edx, r.coresPerPackage, r.longMode}),
              (Words{0x55, 0xAB01, 0xCD, 6, 1}));

    // The higher leaves stay filled and only the reported maximums drop below them. As `r` is
    // reused, its 6 cores and long mode must be overwritten with 1 and 0, not merely left unset.
    registers[{0, 0}].eax = 3;
    registers[{0x8000'0000, 0}].eax = 0x8000'0000;
    CpuReadFeatureRecord(&r, FakeCpuid);
    EXPECT_EQ((Words{r.coresPerPackage, r.longMode}), (Words{1, 0}));
}

// A level suite, so that it meets each of the emulated processors.
TINTORA_LEVEL_SUITE(ThisCpuTest, 0);

TEST_P(ThisCpuTest, ProbesAgreeWithTheCompilersOwn) {
    // Levels 1 to 4 stand for SSE3, SSSE3, SSE4.1 and AVX.
    EXPECT_EQ(CpuHasSse3(), ProcessorHasLevel(1));
    EXPECT_EQ(CpuHasSsse3(), ProcessorHasLevel(2));
    EXPECT_EQ(CpuHasSse41(), ProcessorHasLevel(3));
    EXPECT_EQ(CpuHasAvx(), ProcessorHasLevel(4));
    EXPECT_EQ(CpuHasCpuid(), 1);
    EXPECT_EQ(CpuHasLongMode(), 1);
    EXPECT_NE(CpuReadTsc(), 0U);
}

}  // namespace
}  // namespace tintora::test
