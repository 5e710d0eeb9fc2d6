#pragma once

#include <cstddef>

namespace tintora::platform {

/// Uninitialised bytes from the process heap, or null.
void* AllocateHeap(size_t bytes);
void FreeHeap(void* block);

}  // namespace tintora::platform
