#pragma once

#include "platform/com.h"

namespace tintora::plugin {

/// The factory of CoTintora; CLASS_E_CLASSNOTAVAILABLE for any other class. `object` is not null.
HRESULT GetClassFactory(REFCLSID clsid, REFIID iid, void** object);

}  // namespace tintora::plugin
