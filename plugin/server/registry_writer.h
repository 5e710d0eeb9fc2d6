#pragma once

#include <vector>

#include "platform/com.h"
#include "plugin/server/registry_script.h"

namespace tintora::plugin {

/// Both stop at the first failure. A key that is already gone is no failure.
HRESULT WriteRegistryKeys(HKEY parent, const std::vector<RegistryKey>& keys);
HRESULT RemoveRegistryKeys(HKEY parent, const std::vector<RegistryKey>& keys);

}  // namespace tintora::plugin
