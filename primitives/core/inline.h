#pragma once

/// For a function that kernels call but that lives outside the levels' namespaces. It never gets a
/// body of its own, so one level's instructions cannot reach another level through it.
#define TINTORA_INLINE [[gnu::always_inline]] inline
