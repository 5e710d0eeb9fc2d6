/*
 * Backs the heap interface with malloc and free; freeing null does nothing.
 */
#include "platform/heap.h"

#include <cstdlib>

namespace tintora::platform {

void* AllocateHeap(size_t bytes) {
    return std::malloc(bytes);
}

void FreeHeap(void* block) {
    std::free(block);
}

}  // namespace tintora::platform
