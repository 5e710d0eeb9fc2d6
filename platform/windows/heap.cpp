/*
 * Uses the process heap with no flags, so calls are serialised and a failure returns null.
 */
#include "platform/heap.h"

#include <windows.h>

namespace tintora::platform {

void* AllocateHeap(size_t bytes) {
    return HeapAlloc(GetProcessHeap(), 0, bytes);
}

void FreeHeap(void* block) {
    HeapFree(GetProcessHeap(), 0, block);
}

}  // namespace tintora::platform
