/*
 * Picks a pixel format code for the fuzzers: usually one from a fixed list, and about once in 32
 * draws any 32-bit value, so that unknown codes are tried too.
 */
#pragma once

#include "plugin/image/fourcc.h"
#include "tests/fuzz/fuzzing.h"

namespace tintora::test {

inline uint32_t AnyFourcc(Input& input) {
    using namespace plugin;
    if (input.OneIn(32)) return input.ConsumeIntegral<uint32_t>();
    return input.PickValueInArray<uint32_t>({
        eQFCC_ARGB32, eQFCC_RGB32, eQFCC_RGB24, eQFCC_RGB8, FourccRgb565, FourccRgb555, eQFCC_YUY2,
        eQFCC_YVYU,   eQFCC_UYVY,  eQFCC_HDYC,  eQFCC_I420, eQFCC_YV12,   eQFCC_NV12,   FourccY422,
        FourccY444,   FourccIyu2,  FourccYvu9,  eQFCC_v210, eQFCC_r210,
    });
}

}  // namespace tintora::test
