#pragma once

#include <atomic>

namespace tintora::plugin {

/// The DLL as a whole. It stays loaded while any object is alive or a client has locked the server.
class CTintoraPluginModule {
public:
    void Lock() { ++locks_; }
    void Unlock() { --locks_; }
    int GetLockCount() const { return locks_; }

private:
    std::atomic<int> locks_ = 0;
};

inline constinit CTintoraPluginModule Module;

/// A member that keeps the module loaded for as long as its owner lives.
class ModuleLock {
public:
    ModuleLock() { Module.Lock(); }
    ~ModuleLock() { Module.Unlock(); }
    ModuleLock(const ModuleLock&) = delete;
    ModuleLock& operator=(const ModuleLock&) = delete;
};

}  // namespace tintora::plugin
