// COM's basic vocabulary: HRESULT, GUID, IUnknown, RECT. On Windows it is the system's own.
#pragma once

#ifdef _WIN32
#include <objbase.h>
#include <windows.h>
#else
#include "platform/posix/com_types.h"
#endif

#include <memory>

namespace tintora::platform {

/// Thrown where a constructor has no other way to fail. It never crosses a COM method.
struct ComError {
    HRESULT result;
};

struct ReleaseReference {
    void operator()(IUnknown* object) const { object->Release(); }
};

/// Owns one reference to a COM object.
template <typename Interface>
using ComPtr = std::unique_ptr<Interface, ReleaseReference>;

/// Takes a reference of one's own.
template <typename Interface>
ComPtr<Interface> Retain(Interface* object) {
    object->AddRef();
    return ComPtr<Interface>(object);
}

/// Null when the object lacks the interface.
template <typename Interface>
ComPtr<Interface> Query(IUnknown* object, REFIID iid) {
    void* found = nullptr;
    if (FAILED(object->QueryInterface(iid, &found))) return nullptr;
    return ComPtr<Interface>(static_cast<Interface*>(found));
}

/// Creates the free-threaded marshaler as a part of `outer`. A system without apartments has
/// nothing to marshal: there this succeeds and leaves `marshaler` null.
HRESULT CreateFreeThreadedMarshaler(IUnknown* outer, ComPtr<IUnknown>& marshaler);

}  // namespace tintora::platform
