// The DLL's entries in the registry. These functions throw std::bad_alloc when memory is short.
#pragma once

#include "platform/com.h"

namespace tintora::plugin {

const wchar_t* GetAppIdString();

/// Run the application's script or the class's, to add its keys or to remove them.
HRESULT UpdateRegistryAppId(HMODULE module, bool add);
HRESULT UpdateRegistryClass(HMODULE module, bool add);
HRESULT UnregisterAppId(HMODULE module);

HRESULT RegisterTypeLibrary(HMODULE module);
HRESULT UnregisterTypeLibrary();

/// The RPC runtime registers the proxy/stub under a path cut off at MAX_PATH. This puts it right.
HRESULT RewriteProxyPath(HMODULE module);

}  // namespace tintora::plugin
