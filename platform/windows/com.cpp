/*
 * Passes the new marshaler's reference to `marshaler`, which releases the one it held before, and
 * returns the system's result.
 */
#include "platform/com.h"

namespace tintora::platform {

HRESULT CreateFreeThreadedMarshaler(IUnknown* outer, ComPtr<IUnknown>& marshaler) {
    IUnknown* created = nullptr;
    const HRESULT result = CoCreateFreeThreadedMarshaler(outer, &created);
    marshaler.reset(created);
    return result;
}

}  // namespace tintora::platform
