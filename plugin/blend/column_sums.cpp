/*
 * Keeps the running sums of a box filter, with one 32-bit sum for each channel of each pixel. The
 * first routine moves the column sums down a row, and the second adds such columns up along the
 * row and turns each total into an output byte.
 */
#include <algorithm>

#include "plugin/adjust/sse2.h"
#include "plugin/blend/blend_kernels.h"

namespace tintora::plugin {

using namespace sse2;

int UpdateColumnSumsSse2(int32_t* dst, const int32_t* src, const uint8_t* entering, const uint8_t* leaving,
                         int32_t count) {
    const __m128i zero = _mm_setzero_si128();
    // Adds eight signed words to the sums from `at` on.
    const auto add = [=](int64_t at, __m128i changes) {
        // The shift yields 0 or -1, the upper half that widens a signed word to 32 bits.
        const __m128i signs = _mm_srai_epi16(changes, 15);
        Store(dst + at, _mm_add_epi32(Load(src + at), _mm_unpacklo_epi16(changes, signs)));
        Store(dst + at + 4, _mm_add_epi32(Load(src + at + 4), _mm_unpackhi_epi16(changes, signs)));
    };
    for (int64_t i = 0; i + BlockBytes <= int64_t{4} * count; i += BlockBytes) {
        const __m128i in = Load(entering + i);
        const __m128i out = Load(leaving + i);
        add(i, _mm_sub_epi16(_mm_unpacklo_epi8(in, zero), _mm_unpacklo_epi8(out, zero)));
        add(i + 8, _mm_sub_epi16(_mm_unpackhi_epi8(in, zero), _mm_unpackhi_epi8(out, zero)));
    }
    return 0;
}

int LookupColumnSumsSse2(int32_t sums[4], const int32_t* leaving, const int32_t* entering, uint8_t* dst,
                         int32_t count, const uint64_t* table) {
    __m128i box = Load(sums);
    for (int64_t i = 0; i < int64_t{4} * count; i += 4) {
        int32_t indices[4];
        Store(indices, box);
        for (int c = 0; c < 4; ++c) {
            // The sum itself is the index, so the table needs an entry for every total the box can
            // reach.
            dst[i + c] = static_cast<uint8_t>(std::min<uint64_t>(table[indices[c]], 255));
        }
        box = _mm_add_epi32(box, _mm_sub_epi32(Load(entering + i), Load(leaving + i)));
    }
    Store(sums, box);
    return 0;
}

}  // namespace tintora::plugin
