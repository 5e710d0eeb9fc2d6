/*
 * Reserves and commits pages in one call, so they are usable, and zeroed, at once.
 */
#include "platform/virtual_memory.h"

#include <windows.h>

namespace tintora::platform {

uint8_t* AllocatePages(size_t bytes) {
    return static_cast<uint8_t*>(VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
}

void FreePages(uint8_t* block, size_t /*bytes*/) {
    // MEM_RELEASE requires a size of 0 and the block's base address.
    VirtualFree(block, 0, MEM_RELEASE);
}

bool ForbidAccess(uint8_t* pages, size_t bytes) {
    // VirtualProtect fails without a place for the old protection.
    DWORD previous = 0;
    return VirtualProtect(pages, bytes, PAGE_NOACCESS, &previous) != 0;
}

}  // namespace tintora::platform
