// Filling with a pattern at the vector levels. Every store takes the window of the pattern that has
// the run's phase at that address, so elements may lie anywhere and the stores are aligned anyway.
#include "primitives/core/implementations.h"
#include "primitives/core/kernels/runs.h"

namespace tintora::TINTORA_LEVEL {
namespace {

template <int Bytes, bool Streaming>
void FillRun(const uint8_t* pattern, uint8_t* dst, ptrdiff_t bytes) {
    if (bytes < VectorBytes) return CopyShortRun(pattern, dst, bytes);

    // The fewest vectors after which the phase repeats, and a block that is a multiple of them.
    constexpr int Period = Bytes % 3 == 0 ? 3 : 1;
    constexpr int BlockVectors = Period == 3 ? 3 : 4;
    constexpr ptrdiff_t BlockBytes = BlockVectors * VectorBytes;
    const auto window = [pattern](size_t offset) { return Load<U8x16>(pattern + offset % Bytes); };

    ptrdiff_t i = BytesToBoundary(dst);
    if (i != 0) Store(dst, window(0));

    U8x16 windows[Period];
    for (int v = 0; v < Period; ++v) windows[v] = window(i + v * VectorBytes);
    for (; i + BlockBytes <= bytes; i += BlockBytes) {
        for (int v = 0; v < BlockVectors; ++v) {
            StoreOrStream(dst + i + v * VectorBytes, windows[v % Period], Streaming);
        }
    }
    for (; i + VectorBytes <= bytes; i += VectorBytes) Store(dst + i, window(i));

    if (i != bytes) Store(dst + bytes - VectorBytes, window(bytes - VectorBytes));
}

}  // namespace

template <int Bytes>
void SetRow(const uint8_t* pattern, uint8_t* dst, ptrdiff_t bytes, bool streaming) {
    if (!streaming) return FillRun<Bytes, false>(pattern, dst, bytes);
    FillRun<Bytes, true>(pattern, dst, bytes);
    StreamFence();
}

template <int Bytes>
void FillRow(const void* value, uint8_t* dst, ptrdiff_t count, int cacheSize) {
    const RepeatedElement<Bytes, FillPatternBytes<Bytes>> pattern(value);
    SetRow<Bytes>(pattern.bytes, dst, count * Bytes, should_stream::VectorFill(dst, Bytes, count, cacheSize));
}

void Zero8uRow(uint8_t* dst, ptrdiff_t bytes, int cacheSize) {
    static constexpr uint8_t Zeros[FillPatternBytes<1>] = {};
    SetRow<1>(Zeros, dst, bytes, should_stream::Zeroing(dst, bytes, cacheSize));
}

template void SetRow<1>(const uint8_t*, uint8_t*, ptrdiff_t, bool);
template void SetRow<2>(const uint8_t*, uint8_t*, ptrdiff_t, bool);
template void SetRow<3>(const uint8_t*, uint8_t*, ptrdiff_t, bool);
template void SetRow<4>(const uint8_t*, uint8_t*, ptrdiff_t, bool);
template void SetRow<6>(const uint8_t*, uint8_t*, ptrdiff_t, bool);
template void SetRow<8>(const uint8_t*, uint8_t*, ptrdiff_t, bool);
template void SetRow<12>(const uint8_t*, uint8_t*, ptrdiff_t, bool);
template void SetRow<16>(const uint8_t*, uint8_t*, ptrdiff_t, bool);

template void FillRow<2>(const void*, uint8_t*, ptrdiff_t, int);
template void FillRow<4>(const void*, uint8_t*, ptrdiff_t, int);
template void FillRow<8>(const void*, uint8_t*, ptrdiff_t, int);
template void FillRow<16>(const void*, uint8_t*, ptrdiff_t, int);

}  // namespace tintora::TINTORA_LEVEL
