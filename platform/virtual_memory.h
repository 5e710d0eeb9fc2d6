#pragma once

#include <cstddef>
#include <cstdint>

namespace tintora::platform {

inline constexpr size_t PageSize = 4096;

/// Commits `bytes` of zeroed, readable and writable pages. Null when the system refuses.
uint8_t* AllocatePages(size_t bytes);

/// Releases a whole block from AllocatePages; `bytes` is the size it was asked for with.
void FreePages(uint8_t* block, size_t bytes);

/// Turns whole pages of such a block into guard pages, which fault on any access.
bool ForbidAccess(uint8_t* pages, size_t bytes);

}  // namespace tintora::platform
