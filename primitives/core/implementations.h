// What each level of the data-movement family provides.
#pragma once

#include "primitives/core/data_movement.h"
#include "primitives/core/dispatch.h"

namespace tintora {

TINTORA_IMPLEMENTATIONS(Copy8uC4)
TINTORA_IMPLEMENTATIONS(Copy8uC3)
TINTORA_IMPLEMENTATIONS(Copy16uC1)
TINTORA_IMPLEMENTATIONS(Copy8uC1)
TINTORA_IMPLEMENTATIONS(CopyChannel8uC4C1)
TINTORA_IMPLEMENTATIONS(SetChannel8uC4)
TINTORA_IMPLEMENTATIONS(Copy8uC3ToC4)
TINTORA_IMPLEMENTATIONS(Copy8uC4ToC3)

}  // namespace tintora
