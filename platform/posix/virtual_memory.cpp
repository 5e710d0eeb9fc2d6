/*
 * Provides pages as private anonymous mappings, which the system hands out zeroed.
 */
#include "platform/virtual_memory.h"

#include <sys/mman.h>

namespace tintora::platform {

uint8_t* AllocatePages(size_t bytes) {
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // mmap reports failure as MAP_FAILED, which is not null, so it has to be translated for
    // callers.
    return block == MAP_FAILED ? nullptr : static_cast<uint8_t*>(block);
}

void FreePages(uint8_t* block, size_t bytes) {
    munmap(block, bytes);
}

bool ForbidAccess(uint8_t* pages, size_t bytes) {
    return mprotect(pages, bytes, PROT_NONE) == 0;
}

}  // namespace tintora::platform
