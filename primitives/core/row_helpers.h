// Clearing and copying rows of a work buffer. These have no entry point: a kernel calls the build of
// its own level. Both give StatusNullPointer, then StatusBadSize for a count below 1.
#pragma once

#include <cstdint>

#include "primitives/core/dispatch.h"
#include "primitives/core/types.h"

namespace tintora {

TINTORA_AT_ALL_LEVELS(Status Zero8u(void* dst, int64_t bytes);)

/// Copies `count` 4-byte elements between rows that do not overlap. From 2^29 on it is a bad size.
TINTORA_AT_ALL_LEVELS(Status CopyVector32(const void* src, void* dst, int64_t count);)

}  // namespace tintora
