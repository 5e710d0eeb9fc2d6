/*
 * Implements the lock with a native critical section, which its owner may enter again and must
 * leave as often.
 */
#include "platform/critical_section.h"

#include "platform/com.h"

namespace tintora::platform {

CriticalSection::CriticalSection() {
    if (!InitializeCriticalSectionAndSpinCount(&native_, 0)) {
        // Win32 error 8, for example, is thrown as 0x80070008.
        throw ComError{HRESULT_FROM_WIN32(GetLastError())};
    }
}

CriticalSection::~CriticalSection() {
    DeleteCriticalSection(&native_);
}

void CriticalSection::Enter() {
    EnterCriticalSection(&native_);
}

void CriticalSection::Leave() {
    LeaveCriticalSection(&native_);
}

}  // namespace tintora::platform
