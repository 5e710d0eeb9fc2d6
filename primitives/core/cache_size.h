// How large the processor's cache is, which decides whether a large transfer should go past it.
// Only processors of the required vendor are asked; on all others no size is known.
#pragma once

#include <cstdint>
#include <span>

#include "primitives/core/cpu.h"
#include "primitives/core/types.h"

namespace tintora {

/// The largest data or unified cache, in bytes and at most INT32_MAX. With StatusCpuidUnavailable
/// or StatusCacheSizeUnknown the size is 0. The first answer is kept for the life of the process.
Status QueryLargestCacheSize(int* size);

/// The sizes that kernels stream by, in bytes, or 0 when none is known. Each is looked up once.
int LargestCacheSize();        ///< What QueryLargestCacheSize reports.
int ListedCacheSize();         ///< The largest cache of 512 KiB or more that CPUID leaf 2 lists.
int ListedCacheSizePerCore();  ///< The same, divided among the cores of the package.

// The decoding behind them, which keeps nothing.

struct alignas(8) CacheQueryResult {
    Status status;
    int32_t size;
};

CacheQueryResult ProbeLargestCache(CpuidSource cpuid);
int ProbeListedCache(CpuidSource cpuid);

/// A byte by which leaf 2 names a cache.
struct CacheDescriptor {
    uint8_t descriptor;
    int32_t size;
};

/// Every descriptor known, and those of 512 KiB or more. The largest cache comes first.
extern const std::span<const CacheDescriptor> CacheDescriptorSizeTable;
extern const std::span<const CacheDescriptor> CacheDescriptorTable;

/// The size of the table's first entry that leaf 2 lists, or -1.
int CacheSizeFromDescriptors(std::span<const CacheDescriptor> table, CpuidSource cpuid = CpuidQuery);

}  // namespace tintora
