// The five levels as tests and benchmarks see them.
#pragma once

#include "primitives/core/dispatch.h"
#include "primitives/primitives.h"

namespace tintora::test {

inline bool ProcessorHasLevel(int level) {
    switch (level) {
        case 0: return true;
        case 1: return __builtin_cpu_supports("sse3");
        case 2: return __builtin_cpu_supports("ssse3");
        case 3: return __builtin_cpu_supports("sse4.1");
        default: return __builtin_cpu_supports("avx");
    }
}

/// Sends the entry points to one level for as long as it lives.
class ScopedLevel {
public:
    explicit ScopedLevel(int level) { Select(level); }
    ~ScopedLevel() { Select(previous_); }
    ScopedLevel(const ScopedLevel&) = delete;
    ScopedLevel& operator=(const ScopedLevel&) = delete;

private:
    static void Select(int level) {
        constexpr int CpuTypes[] = {CpuTypeBaseline, CpuTypeSse3, CpuTypeSsse3, CpuTypeSse41, CpuTypeAvx};
        SetDispatchLevelFromCpuType(CpuTypes[level]);
    }

    int previous_ = DispatchLevel;
};

}  // namespace tintora::test
