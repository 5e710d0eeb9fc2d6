/*
 * Finds the size of the processor's cache through CPUID and remembers it for the life of the
 * process. Leaf 2 lists one-byte descriptors that are looked up in a table, while leaf 4 gives the
 * geometry from which a size is computed. The probing functions take the CPUID source as an
 * argument and work afresh on each call; the query functions hand them the real one and keep the
 * result in an atomic. Failures are kept too, so a processor that gives no answer is not asked
 * again.
 */
#include "primitives/core/cache_size.h"

#include <algorithm>
#include <atomic>

namespace tintora {
namespace {

constexpr int32_t KiB = 1024;
constexpr int32_t MiB = 1024 * KiB;

// Must stay sorted from largest to smallest. The lookup returns the first entry that the processor
// lists, which is thereby the largest, and the shorter table is cut off at a size.
constexpr CacheDescriptor Descriptors[] = {
    {0xEC, 24 * MiB},  {0xEB, 18 * MiB},  {0x4D, 16 * MiB},  {0xEA, 12 * MiB},  {0x4C, 12 * MiB},
    {0xE4, 8 * MiB},   {0xDE, 8 * MiB},   {0x4B, 8 * MiB},   {0x47, 8 * MiB},   {0x4E, 6 * MiB},
    {0x4A, 6 * MiB},   {0xE3, 4 * MiB},   {0xDD, 4 * MiB},   {0xD8, 4 * MiB},   {0x49, 4 * MiB},
    {0x29, 4 * MiB},   {0x46, 4 * MiB},   {0x48, 3 * MiB},   {0xE2, 2 * MiB},   {0xDC, 2 * MiB},
    {0xD7, 2 * MiB},   {0xD2, 2 * MiB},   {0x25, 2 * MiB},   {0x7D, 2 * MiB},   {0x85, 2 * MiB},
    {0x45, 2 * MiB},   {0xD6, 1 * MiB},   {0xD1, 1 * MiB},   {0x23, 1 * MiB},   {0x87, 1 * MiB},
    {0x7C, 1 * MiB},   {0x78, 1 * MiB},   {0x84, 1 * MiB},   {0x44, 1 * MiB},   {0xD0, 512 * KiB},
    {0x22, 512 * KiB}, {0x7B, 512 * KiB}, {0x80, 512 * KiB}, {0x86, 512 * KiB}, {0x3E, 512 * KiB},
    {0x7F, 512 * KiB}, {0x83, 512 * KiB}, {0x43, 512 * KiB}, {0x3D, 384 * KiB}, {0x21, 256 * KiB},
    {0x7A, 256 * KiB}, {0x82, 256 * KiB}, {0x3C, 256 * KiB}, {0x3F, 256 * KiB}, {0x42, 256 * KiB},
    {0x3A, 192 * KiB}, {0x79, 128 * KiB}, {0x39, 128 * KiB}, {0x3B, 128 * KiB}, {0x41, 128 * KiB},
};

// The 384 KiB entry, which is where the shorter table ends.
constexpr const CacheDescriptor* FirstSmallCache =
    std::find_if(std::begin(Descriptors), std::end(Descriptors),
                 [](CacheDescriptor entry) { return entry.size < 512 * KiB; });

// Clearing the count leaves a zero byte, which matches no entry of the table; left in, it could
// pass for a descriptor.
bool Lists(const CpuidResult& leaf2, uint8_t descriptor) {
    // The low byte of EAX is a count, and a register with its top bit set holds no descriptors.
    for (const uint32_t word : {leaf2.eax & ~0xFFU, leaf2.ebx, leaf2.ecx, leaf2.edx}) {
        if (CpuidField(word, 31)) continue;
        for (int bit = 0; bit < 32; bit += 8) {
            if (CpuidField(word, bit, 8) == descriptor) return true;
        }
    }
    return false;
}

/// The largest data or unified cache that leaf 4 describes, or 0.
int32_t CacheSizeFromGeometry(CpuidSource cpuid) {
    constexpr uint32_t NoMoreCaches = 0;
    constexpr uint32_t InstructionCache = 2;

    uint64_t largest = 0;
    // The bound ends the loop even if the source never reports the end of the list.
    for (int subleaf = 0; subleaf < 32; ++subleaf) {
        const CpuidResult cache = ReadCpuid(cpuid, 4, subleaf);
        const uint32_t type = CpuidField(cache.eax, 0, 5);
        if (type == NoMoreCaches) break;
        if (type == InstructionCache) continue;

        // The fields hold one less than the true number. Fields of 15, 0, 63 and 8191 mean 16
        // ways, 1 partition, 64-byte lines and 8192 sets, or 8 MiB.
        const uint64_t ways = CpuidField(cache.ebx, 22, 10) + 1;
        const uint64_t partitions = CpuidField(cache.ebx, 12, 10) + 1;
        const uint64_t lineBytes = CpuidField(cache.ebx, 0, 12) + 1;
        // Capped, because with every field at its limit the product would wrap even in 64 bits.
        const uint64_t sets = std::min<uint32_t>(cache.ecx, INT32_MAX) + 1;
        largest = std::max(largest, ways * partitions * lineBytes * sets);
    }
    // Limited before the cast, so that a size of 2 GiB or more does not come out negative.
    return static_cast<int32_t>(std::min<uint64_t>(largest, INT32_MAX));
}

// A memo is one word, so no thread can see half of it. Threads that race to fill one find the same
// answer, and need neither a lock nor an order.

constexpr Status NotYetQueried{1};
// Status and size share one atomic, so a reader cannot pair a new status with an old size.
std::atomic<CacheQueryResult> CacheQueryMemo{CacheQueryResult{NotYetQueried, 0}};
static_assert(decltype(CacheQueryMemo)::is_always_lock_free);

// A negative memo means "not yet", so `probe` must return zero or more to be remembered. The memo
// belongs to the type of `probe`: two function pointers of one type would share it.
template <typename Probe>
int Remembered(Probe probe) {
    static std::atomic<int> memo{-1};  // One for each lambda.
    int size = memo.load(std::memory_order_relaxed);
    if (size < 0) {
        size = probe();
        memo.store(size, std::memory_order_relaxed);
    }
    return size;
}

}  // namespace

constexpr std::span<const CacheDescriptor> CacheDescriptorSizeTable = Descriptors;
// Leaves out the caches below 512 KiB, so a processor that lists only those counts as having none.
constexpr std::span<const CacheDescriptor> CacheDescriptorTable = {Descriptors, FirstSmallCache};

// The table is the outer loop, so its order decides and not that of the registers: with both 0x7A
// and 0x4A listed, the result is 6 MiB. Returns -1 if nothing matches.
int CacheSizeFromDescriptors(std::span<const CacheDescriptor> table, CpuidSource cpuid) {
    const CpuidResult leaf2 = ReadCpuid(cpuid, 2);
    if (CpuidField(leaf2.eax, 0, 8) != 1) return -1;  // The list would take several queries.
    for (const CacheDescriptor& entry : table) {
        if (Lists(leaf2, entry.descriptor)) return entry.size;
    }
    return -1;
}

// Leaf 4 is preferred where it exists. If it describes no cache, the descriptors are not tried
// instead.
CacheQueryResult ProbeLargestCache(CpuidSource cpuid) {
    const int maxLeaf = CpuMaxBasicLeaf(cpuid);
    if (maxLeaf < 2 || !CpuIsRequiredVendor(cpuid)) return {StatusCpuidUnavailable, 0};
    const int32_t size = maxLeaf < 4 ? CacheSizeFromDescriptors(CacheDescriptorSizeTable, cpuid)
                                     : CacheSizeFromGeometry(cpuid);
    if (size <= 0) return {StatusCacheSizeUnknown, 0};
    return {StatusOk, size};
}

// The -1 for "not found" becomes 0, which `Remembered` can keep.
int ProbeListedCache(CpuidSource cpuid) {
    return CpuIsRequiredVendor(cpuid) ? std::max(CacheSizeFromDescriptors(CacheDescriptorTable, cpuid), 0)
                                      : 0;
}

// On failure `*size` is still written, as 0. Only a null pointer returns early, leaving the memo
// as it was.
Status QueryLargestCacheSize(int* size) {
    if (size == nullptr) return StatusNullPointer;
    CacheQueryResult result = CacheQueryMemo.load(std::memory_order_relaxed);
    if (result.status == NotYetQueried) {
        result = ProbeLargestCache(CpuidQuery);
        CacheQueryMemo.store(result, std::memory_order_relaxed);
    }
    *size = result.size;
    return result.status;
}

int LargestCacheSize() {
    int size = 0;
    QueryLargestCacheSize(&size);
    return size;
}

int ListedCacheSize() {
    return Remembered([] { return ProbeListedCache(CpuidQuery); });
}

// Rounds down: 8 MiB over 6 cores gives 1,398,101. An unknown size stays 0.
int ListedCacheSizePerCore() {
    return Remembered([] { return ListedCacheSize() / CpuCoresPerPackage(); });
}

}  // namespace tintora
