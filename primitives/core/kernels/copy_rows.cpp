// Copying bytes at the vector levels. A run's two ends are single unaligned vectors, and everything
// between them is stored aligned.
#include "primitives/core/implementations.h"
#include "primitives/core/kernels/runs.h"

namespace tintora::TINTORA_LEVEL {
namespace {

/// One cache line. Streaming anything shorter would only force partial writes to memory.
constexpr ptrdiff_t BlockBytes = 4 * VectorBytes;

template <bool Streaming, int... Vectors>
TINTORA_INLINE void MoveVectors(const uint8_t* src, uint8_t* dst) {
    const U8x16 vectors[] = {Load<U8x16>(src + Vectors * VectorBytes)...};
    (StoreOrStream(dst + Vectors * VectorBytes, vectors[Vectors], Streaming), ...);
}

// These move a whole number of vectors to an aligned destination.

template <bool Streaming>
void MoveForwards(const uint8_t* src, uint8_t* dst, ptrdiff_t bytes) {
    ptrdiff_t i = 0;
    for (; i + BlockBytes <= bytes; i += BlockBytes) MoveVectors<Streaming, 0, 1, 2, 3>(src + i, dst + i);
    for (; i < bytes; i += VectorBytes) MoveVectors<Streaming, 0>(src + i, dst + i);
}

void MoveBackwards(const uint8_t* src, uint8_t* dst, ptrdiff_t bytes) {
    ptrdiff_t i = bytes;
    while ((i -= BlockBytes) >= 0) MoveVectors<false, 0, 1, 2, 3>(src + i, dst + i);
    MoveForwards<false>(src, dst, i + BlockBytes);
}

/// The processor matches loads to earlier stores by their offset in a page alone. With the
/// destination just ahead of the source, each block's loads would wait for the last block's stores.
void MoveAvoidingAliases(const uint8_t* src, uint8_t* dst, ptrdiff_t bytes) {
    constexpr uintptr_t PageBytes = 4096;
    constexpr uintptr_t AliasingReach = 160;
    const uintptr_t lead = (reinterpret_cast<uintptr_t>(dst) - reinterpret_cast<uintptr_t>(src)) % PageBytes;
    const bool aliases = lead > 0 && lead <= AliasingReach;
    (aliases ? MoveBackwards : MoveForwards<false>)(src, dst, bytes);
}

/// Pulls each stretch of the source into the cache before streaming it out, so that memory sees
/// long bursts of reads and of writes rather than a mixture.
void StreamReadingAhead(const uint8_t* src, uint8_t* dst, ptrdiff_t bytes) {
    constexpr ptrdiff_t StretchBytes = 256 * 1024;
    constexpr ptrdiff_t TouchSpacing = Level == 1 ? 128 : 64;
    for (ptrdiff_t done = 0; done < bytes; done += StretchBytes) {
        const ptrdiff_t stretch = Min(StretchBytes, bytes - done);
        const volatile uint8_t* ahead = src + done;
        for (ptrdiff_t i = 0; i < stretch; i += TouchSpacing) static_cast<void>(+ahead[i]);
        MoveForwards<true>(src + done, dst + done, stretch);
    }
}

template <auto MoveBody>
void CopyRun(const uint8_t* src, uint8_t* dst, ptrdiff_t bytes) {
    if (bytes <= 2 * VectorBytes) return CopyShortRun<VectorBytes>(src, dst, bytes);
    const ptrdiff_t head = BytesToBoundary(dst);
    const ptrdiff_t tail = (bytes - head) % VectorBytes;
    if (head != 0) MoveVectors<false, 0>(src, dst);
    MoveBody(src + head, dst + head, bytes - head - tail);
    if (tail != 0) MoveVectors<false, 0>(src + bytes - VectorBytes, dst + bytes - VectorBytes);
}

}  // namespace

void CopyRow(const uint8_t* src, uint8_t* dst, ptrdiff_t bytes, bool streaming) {
    if (!streaming || bytes < BlockBytes) return CopyRun<MoveForwards<false>>(src, dst, bytes);
    CopyRun<MoveForwards<true>>(src, dst, bytes);
    StreamFence();
}

void CopyVector32Row(const uint8_t* src, uint8_t* dst, ptrdiff_t bytes, bool streaming) {
    Copy2D({src, 0}, {dst, 0}, {bytes, 1}, streaming);
}

void Copy2D(ConstPlane src, Plane dst, Extent bytes, bool streaming) {
    if (!streaming || bytes.width < BlockBytes) {
        return ForEachRow(bytes, CopyRun<MoveAvoidingAliases>, src, dst);
    }
    ForEachRow(bytes, CopyRun<StreamReadingAhead>, src, dst);
    StreamFence();
}

}  // namespace tintora::TINTORA_LEVEL
