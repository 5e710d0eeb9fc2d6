/*
 * Keeps the process-wide dispatch settings and fills them from a processor-type code. The code is
 * looked up in a constant table by linear search; the entry found supplies the level, the variant
 * flag and, for some codes, a feature mask. The settings are plain globals without locking, so
 * they have to be set before primitives run on other threads.
 */
#include "primitives/core/level_selection.h"

#include <optional>

#include "primitives/core/dispatch.h"

namespace tintora {

int32_t DispatchLevel = 0;
int32_t DispatchVariantFlag = 0;
uint64_t CpuFeatureMask = ~uint64_t{0};

namespace {

struct CpuType {
    int code;
    int32_t level;
    // Without a value, selecting this type leaves CpuFeatureMask as it was, whereas level and
    // variant are overwritten on every match.
    std::optional<uint64_t> featureMask = std::nullopt;
    bool variant = false;
};

constexpr CpuType CpuTypes[] = {
    {.code = -1, .level = 0},
    {.code = CpuTypeBaseline, .level = 0},
    {.code = 0x60, .level = 0},
    {.code = 0x20, .level = 1},
    {.code = CpuTypeSse3, .level = 1},
    {.code = 0x21, .level = 2},
    {.code = 0x22, .level = 2},
    {.code = 0x24, .level = 2, .variant = true},
    {.code = CpuTypeSsse3, .level = 2},
    {.code = 0x23, .level = 3, .featureMask = 0xFFFF'FFFF'FFFF'F37F},
    {.code = 0x44, .level = 3, .featureMask = 0xFFFF'FFFF'FFFF'F37F},
    {.code = 0x25, .level = 3, .featureMask = 0x0000'0000'FFFF'F3FF},
    {.code = 0x45, .level = 3, .featureMask = 0x0000'0000'FFFF'F3FF},
    {.code = 0x26, .level = 3},
    {.code = CpuTypeSse41, .level = 3},
    {.code = CpuTypeAvx, .level = 4},
};

}  // namespace

int StoreCpuFeatureMask(uint64_t mask) {
    CpuFeatureMask = mask;
    return 1;
}

Status SetCpuFeatureMask(uint64_t mask) {
    StoreCpuFeatureMask(mask);
    return StatusOk;
}

Status SetDispatchLevelFromCpuType(int code) {
    for (const CpuType& type : CpuTypes) {
        if (type.code != code) continue;
        DispatchLevel = type.level;
        DispatchVariantFlag = type.variant;
        if (type.featureMask) SetCpuFeatureMask(*type.featureMask);
        return StatusOk;
    }
    // Reached before anything was assigned, so the earlier selection stays in force.
    return StatusUnknownCpuType;
}

}  // namespace tintora
