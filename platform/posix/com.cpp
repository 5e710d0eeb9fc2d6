/*
 * Stands in for the marshaler by dropping whatever `marshaler` held and reporting success.
 */
#include "platform/com.h"

namespace tintora::platform {

HRESULT CreateFreeThreadedMarshaler(IUnknown* /*outer*/, ComPtr<IUnknown>& marshaler) {
    marshaler.reset();
    return S_OK;
}

}  // namespace tintora::platform
