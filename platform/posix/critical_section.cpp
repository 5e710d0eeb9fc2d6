/*
 * Implements the lock with a recursive pthread mutex, which its holder must leave as often as it
 * entered.
 */
#include "platform/critical_section.h"

#include "platform/com.h"

namespace tintora::platform {

CriticalSection::CriticalSection() {
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
    const int error = pthread_mutex_init(&native_, &attributes);
    // The mutex no longer needs the attributes once initialised. Destroying them before the throw
    // cleans them up on both paths.
    pthread_mutexattr_destroy(&attributes);
    if (error != 0) throw ComError{E_OUTOFMEMORY};
}

CriticalSection::~CriticalSection() {
    pthread_mutex_destroy(&native_);
}

void CriticalSection::Enter() {
    pthread_mutex_lock(&native_);
}

void CriticalSection::Leave() {
    pthread_mutex_unlock(&native_);
}

}  // namespace tintora::platform
