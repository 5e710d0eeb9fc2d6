// What the processor says about itself. Every probe gives 1 or 0.
#pragma once

#include <cstdint>

namespace tintora {

struct CpuidResult {
    uint32_t eax;
    uint32_t ebx;
    uint32_t ecx;
    uint32_t edx;
};

/// Executes CPUID.
void CpuidQuery(CpuidResult* out, int leaf, int subleaf);

/// Whatever decodes CPUID can be given another source of register values, and so another processor.
using CpuidSource = decltype(&CpuidQuery);

inline CpuidResult ReadCpuid(CpuidSource cpuid, uint32_t leaf, int subleaf = 0) {
    CpuidResult result{};
    cpuid(&result, static_cast<int>(leaf), subleaf);
    return result;
}

/// The `count` bits of a register that start at bit `first`.
constexpr uint32_t CpuidField(uint32_t value, int first, int count = 1) {
    return value >> first & ((1U << count) - 1);
}

struct CpuFeatureRecord {
    uint32_t family;
    uint32_t stepping;
    uint32_t model;
    uint32_t processorType;
    uint32_t leaf1Edx;
    uint32_t leaf2Eax;
    uint32_t leaf2Edx;
    uint32_t mmx;
    uint32_t sse;
    uint32_t sse2;
    uint32_t multipleLogical;
    uint32_t sse3;
    uint32_t longMode;
    uint32_t ssse3;
    uint32_t coresPerPackage;
    uint32_t sse41;
    uint32_t sse42;
    uint32_t extendedFamily;
    uint32_t extendedModel;
    uint32_t movbe;
    uint32_t avx;  ///< The processor's word alone; CpuHasAvx asks the operating system too.
    uint32_t osxsave;
};

/// Fills the record and returns its `leaf2Eax`.
uint32_t CpuReadFeatureRecord(CpuFeatureRecord* out, CpuidSource cpuid = CpuidQuery);

int CpuMaxBasicLeaf(CpuidSource cpuid = CpuidQuery);
int CpuCoresPerPackage(CpuidSource cpuid = CpuidQuery);

/// Whether this is the vendor whose cache descriptions the primitives understand.
int CpuIsRequiredVendor(CpuidSource cpuid = CpuidQuery);

/// Every 64-bit processor has it.
int CpuHasCpuid();

int CpuHasTsc(CpuidSource cpuid = CpuidQuery);
int CpuHasMmx(CpuidSource cpuid = CpuidQuery);
int CpuHasSse(CpuidSource cpuid = CpuidQuery);
int CpuHasSse2(CpuidSource cpuid = CpuidQuery);
int CpuHasSse3(CpuidSource cpuid = CpuidQuery);
int CpuHasSsse3(CpuidSource cpuid = CpuidQuery);
int CpuHasSse41(CpuidSource cpuid = CpuidQuery);
int CpuHasSse42(CpuidSource cpuid = CpuidQuery);
int CpuHasMovbe(CpuidSource cpuid = CpuidQuery);
int CpuHasLongMode(CpuidSource cpuid = CpuidQuery);
int CpuHasMultipleLogical(CpuidSource cpuid = CpuidQuery);

/// The processor has AVX and the operating system preserves its registers.
int CpuHasAvx();

/// The time-stamp counter.
uint64_t CpuReadTsc();

}  // namespace tintora
