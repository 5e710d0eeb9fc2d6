// Writing only the elements whose mask byte is not 0. A masked set is a masked copy from a source
// that repeats one element.
#include "primitives/core/implementations.h"
#include "primitives/core/kernels/runs.h"

namespace tintora::TINTORA_LEVEL {
namespace {

/// `source(i)` is the address of the elements for positions i and on, as far as a group reaches.
template <int Bytes, bool Streaming, typename Source>
TINTORA_INLINE void WriteMasked(Source source, uint8_t* dst, ptrdiff_t count, const uint8_t* mask) {
    // Elements whose mask bytes are tested at once; they make a whole number of vectors.
    constexpr int Group = Bytes <= 4 ? 16 : 48 / Bytes;
    constexpr int NoneSelected = (1 << Group) - 1;

    const auto single = [=](ptrdiff_t i) {
        if (mask[i] != 0) MoveElement<Bytes>(source(i), dst + i * Bytes);
    };
    const auto group = [=](ptrdiff_t i) {
        const auto skip = LoadLow<U8x16, Group>(mask + i) == 0;
        const int skipped = _mm_movemask_epi8(Bits(skip)) & NoneSelected;
        uint8_t* to = dst + i * Bytes;
        if (skipped == NoneSelected) return;
        if (skipped == 0) {
            for (int at = 0; at < Group * Bytes; at += VectorBytes) {
                StoreOrStream(to + at, Load<U8x16>(source(i) + at), Streaming);
            }
        } else if constexpr (Bytes == 1) {
            Store(to, Select(skip, Load<U8x16>(to), Load<U8x16>(source(i))));
        } else {
            for (int j = 0; j < Group; ++j) single(i + j);
        }
    };
    WalkRun<Group>(count, ElementsBeforeBoundary(dst, Bytes, count), single, group);
    if constexpr (Streaming) StreamFence();
}

}  // namespace

template <int Bytes>
void MaskedSetRow(const uint8_t* pattern, uint8_t* dst, ptrdiff_t count, const uint8_t* mask) {
    const RepeatedElement<Bytes, Bytes % 3 == 0 ? 48 : 16 * Bytes> group(pattern);
    WriteMasked<Bytes, Bytes % 2 == 0>([&group](ptrdiff_t /*i*/) { return group.bytes; }, dst, count, mask);
}

template <int Bytes>
void MaskedCopyRow(const uint8_t* src, uint8_t* dst, ptrdiff_t count, const uint8_t* mask) {
    WriteMasked<Bytes, (Bytes >= 4)>([src](ptrdiff_t i) { return src + i * Bytes; }, dst, count, mask);
}

template void MaskedSetRow<1>(const uint8_t*, uint8_t*, ptrdiff_t, const uint8_t*);
template void MaskedSetRow<3>(const uint8_t*, uint8_t*, ptrdiff_t, const uint8_t*);
template void MaskedCopyRow<1>(const uint8_t*, uint8_t*, ptrdiff_t, const uint8_t*);
template void MaskedCopyRow<3>(const uint8_t*, uint8_t*, ptrdiff_t, const uint8_t*);

#if TINTORA_LEVEL_NUMBER == 1
template void MaskedSetRow<2>(const uint8_t*, uint8_t*, ptrdiff_t, const uint8_t*);
template void MaskedSetRow<4>(const uint8_t*, uint8_t*, ptrdiff_t, const uint8_t*);
template void MaskedSetRow<6>(const uint8_t*, uint8_t*, ptrdiff_t, const uint8_t*);
template void MaskedSetRow<12>(const uint8_t*, uint8_t*, ptrdiff_t, const uint8_t*);
template void MaskedCopyRow<2>(const uint8_t*, uint8_t*, ptrdiff_t, const uint8_t*);
template void MaskedCopyRow<4>(const uint8_t*, uint8_t*, ptrdiff_t, const uint8_t*);
template void MaskedCopyRow<6>(const uint8_t*, uint8_t*, ptrdiff_t, const uint8_t*);
template void MaskedCopyRow<12>(const uint8_t*, uint8_t*, ptrdiff_t, const uint8_t*);
#endif

}  // namespace tintora::TINTORA_LEVEL
