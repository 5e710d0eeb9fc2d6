// The image primitives. This is the one header that callers include.
//
// An image is a pointer to its first row and a signed step in bytes from each row to the next; a
// negative step walks upwards through memory. Nothing needs to be aligned, wide samples included.
// A primitive checks its pointers first, then its sizes, then its other arguments, and writes
// nothing when a check fails. It touches only the bytes of its regions, takes no lock, and may run
// on any number of threads at once.
#pragma once

#include "primitives/alpha/alpha.h"
#include "primitives/color/color.h"
#include "primitives/core/cache_size.h"
#include "primitives/core/cpu.h"
#include "primitives/core/data_movement.h"
#include "primitives/core/floating_point.h"
#include "primitives/core/level_selection.h"
#include "primitives/core/types.h"
#include "primitives/filter/filter.h"
#include "primitives/resize/resize.h"
