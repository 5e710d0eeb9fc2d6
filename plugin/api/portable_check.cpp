// Holds portable.h to the header that is generated from tintora.idl. The records' layouts are pinned
// for both in interfaces.h, and CCoTintora has to override the same methods in both.
#include "plugin/api/interfaces.h"

namespace portable {
#include "plugin/api/portable.h"
}

#define SAME_VALUE(name) static_assert(static_cast<uint32_t>(portable::name) == static_cast<uint32_t>(::name))

SAME_VALUE(eQFCC_Default);
SAME_VALUE(eQFCC_r210);
SAME_VALUE(eQFCC_v210);
SAME_VALUE(eQFCC_I420);
SAME_VALUE(eQFCC_YV12);
SAME_VALUE(eQFCC_NV12);
SAME_VALUE(eQFCC_YUY2);
SAME_VALUE(eQFCC_HDYC);
SAME_VALUE(eQFCC_YVYU);
SAME_VALUE(eQFCC_UYVY);
SAME_VALUE(eQFCC_RGB8);
SAME_VALUE(eQFCC_RGB24);
SAME_VALUE(eQFCC_RGB32);
SAME_VALUE(eQFCC_ARGB32);
SAME_VALUE(eQVF_Custom);
SAME_VALUE(eQVF_PAL);
SAME_VALUE(eQFC_Full);
