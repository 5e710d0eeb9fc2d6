#include "primitives/core/cpu.h"

#include <cpuid.h>

namespace tintora {
namespace {

constexpr uint32_t MaxExtendedLeaf = 0x8000'0000;
constexpr uint32_t ExtendedFeatureLeaf = 0x8000'0001;

/// A bit of leaf 1.
struct Feature {
    uint32_t CpuidResult::*word;
    int bit;

    uint32_t In(const CpuidResult& leaf1) const { return CpuidField(leaf1.*word, bit); }
    int On(CpuidSource cpuid) const { return In(ReadCpuid(cpuid, 1)); }
};

constexpr Feature Tsc = {&CpuidResult::edx, 4};
constexpr Feature Mmx = {&CpuidResult::edx, 23};
constexpr Feature Sse = {&CpuidResult::edx, 25};
constexpr Feature Sse2 = {&CpuidResult::edx, 26};
constexpr Feature LogicalCountIsValid = {&CpuidResult::edx, 28};
constexpr Feature Sse3 = {&CpuidResult::ecx, 0};
constexpr Feature Ssse3 = {&CpuidResult::ecx, 9};
constexpr Feature Sse41 = {&CpuidResult::ecx, 19};
constexpr Feature Sse42 = {&CpuidResult::ecx, 20};
constexpr Feature Movbe = {&CpuidResult::ecx, 22};
constexpr Feature Osxsave = {&CpuidResult::ecx, 27};
constexpr Feature Avx = {&CpuidResult::ecx, 28};

/// The low half of extended control register 0. Faults unless Osxsave is set.
uint32_t SavedRegisterStates() {
    uint32_t low = 0;
    asm volatile("xgetbv" : "=a"(low) : "c"(0) : "edx");
    return low;
}

}  // namespace

void CpuidQuery(CpuidResult* out, int leaf, int subleaf) {
    __cpuid_count(leaf, subleaf, out->eax, out->ebx, out->ecx, out->edx);
}

uint32_t CpuReadFeatureRecord(CpuFeatureRecord* out, CpuidSource cpuid) {
    const CpuidResult leaf1 = ReadCpuid(cpuid, 1);
    const CpuidResult leaf2 = ReadCpuid(cpuid, 2);
    *out = {
        .family = CpuidField(leaf1.eax, 8, 4),
        .stepping = CpuidField(leaf1.eax, 0, 4),
        .model = CpuidField(leaf1.eax, 4, 4),
        .processorType = CpuidField(leaf1.eax, 12, 2),
        .leaf1Edx = leaf1.edx,
        .leaf2Eax = leaf2.eax,
        .leaf2Edx = leaf2.edx,
        .mmx = Mmx.In(leaf1),
        .sse = Sse.In(leaf1),
        .sse2 = Sse2.In(leaf1),
        .multipleLogical = static_cast<uint32_t>(CpuHasMultipleLogical(cpuid)),
        .sse3 = Sse3.In(leaf1),
        .longMode = static_cast<uint32_t>(CpuHasLongMode(cpuid)),
        .ssse3 = Ssse3.In(leaf1),
        .coresPerPackage = static_cast<uint32_t>(CpuCoresPerPackage(cpuid)),
        .sse41 = Sse41.In(leaf1),
        .sse42 = Sse42.In(leaf1),
        .extendedFamily = CpuidField(leaf1.eax, 20, 8),
        .extendedModel = CpuidField(leaf1.eax, 16, 4),
        .movbe = Movbe.In(leaf1),
        .avx = Avx.In(leaf1),
        .osxsave = Osxsave.In(leaf1),
    };
    return leaf2.eax;
}

int CpuMaxBasicLeaf(CpuidSource cpuid) {
    return ReadCpuid(cpuid, 0).eax;
}

int CpuCoresPerPackage(CpuidSource cpuid) {
    return CpuMaxBasicLeaf(cpuid) >= 4 ? CpuidField(ReadCpuid(cpuid, 4).eax, 26, 6) + 1 : 1;
}

int CpuIsRequiredVendor(CpuidSource cpuid) {
    const CpuidResult vendor = ReadCpuid(cpuid, 0);
    return vendor.ebx == 0x756E'6547 && vendor.edx == 0x4965'6E69 && vendor.ecx == 0x6C65'746E;
}

int CpuHasCpuid() {
    return 1;
}

int CpuHasTsc(CpuidSource cpuid) {
    return Tsc.On(cpuid);
}

int CpuHasMmx(CpuidSource cpuid) {
    return Mmx.On(cpuid);
}

int CpuHasSse(CpuidSource cpuid) {
    return Sse.On(cpuid);
}

int CpuHasSse2(CpuidSource cpuid) {
    return Sse2.On(cpuid);
}

int CpuHasSse3(CpuidSource cpuid) {
    return Sse3.On(cpuid);
}

int CpuHasSsse3(CpuidSource cpuid) {
    return Ssse3.On(cpuid);
}

int CpuHasSse41(CpuidSource cpuid) {
    return Sse41.On(cpuid);
}

int CpuHasSse42(CpuidSource cpuid) {
    return Sse42.On(cpuid);
}

int CpuHasMovbe(CpuidSource cpuid) {
    return Movbe.On(cpuid);
}

int CpuHasLongMode(CpuidSource cpuid) {
    return ReadCpuid(cpuid, MaxExtendedLeaf).eax >= ExtendedFeatureLeaf &&
           CpuidField(ReadCpuid(cpuid, ExtendedFeatureLeaf).edx, 29);
}

int CpuHasMultipleLogical(CpuidSource cpuid) {
    const CpuidResult leaf1 = ReadCpuid(cpuid, 1);
    return LogicalCountIsValid.In(leaf1) && CpuidField(leaf1.ebx, 16, 8) > 1;
}

int CpuHasAvx() {
    constexpr uint32_t XmmAndYmm = 0b110;
    const CpuidResult leaf1 = ReadCpuid(CpuidQuery, 1);
    return Avx.In(leaf1) && Osxsave.In(leaf1) && (SavedRegisterStates() & XmmAndYmm) == XmmAndYmm;
}

uint64_t CpuReadTsc() {
    return __builtin_ia32_rdtsc();
}

}  // namespace tintora
