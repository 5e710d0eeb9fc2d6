// Mirroring is a copy or an exchange, of rows as they are or reversed. Reversing the order of the
// rows costs nothing: one operand is simply viewed upside down.
#include "primitives/core/cache_size.h"
#include "primitives/core/checks.h"
#include "primitives/core/implementations.h"
#include "primitives/core/kernels/runs.h"

namespace tintora::TINTORA_LEVEL {
namespace {

/// What an element of each size is moved as: `Single` on its own, `Group` along with its neighbours.
template <int Bytes>
struct Elements;

// Each specialization's `Reversed` turns round the order of the elements in a group and leaves the
// bytes inside each element as they are.
template <>
struct Elements<2> {
    using Single = uint16_t;
    using Group = U16x8;
    static Group Reversed(Group g) {
        if constexpr (HasSsse3) return Shuffle<7, 6, 5, 4, 3, 2, 1, 0>(g);
        // Without a byte shuffle the compiler would take the lanes one by one.
        constexpr int Backwards = _MM_SHUFFLE(0, 1, 2, 3);
        // Lanes 0 1 2 3 4 5 6 7 become 3 2 1 0 7 6 5 4 here, and exchanging the 64-bit halves then
        // gives 7 6 5 4 3 2 1 0.
        const __m128i halves = _mm_shufflehi_epi16(_mm_shufflelo_epi16(Bits(g), Backwards), Backwards);
        return As<Group>(Shuffle<1, 0>(As<U64x2>(halves)));
    }
};

template <>
struct Elements<3> {
    // Packing keeps this at 3 bytes. Padded to 4, a store would also overwrite the first byte of
    // the next pixel.
    struct [[gnu::packed]] Single {
        uint16_t low;
        uint8_t high;
    };
    // Four pixels in exactly 12 bytes. Padding to 16 would spoil the group's element count, which
    // is taken from its size.
    struct [[gnu::packed]] Group {
        uint64_t low;
        uint32_t high;
    };
    // Pixel 0 is in bits 0 to 23 of `low`, pixel 1 in bits 24 to 47, pixel 2 straddles both fields
    // and pixel 3 fills the top of `high`. In the result pixel 1 straddles instead: its low 16
    // bits end `low` and its last 8 begin `high`. The narrowing cast drops what lies above pixel
    // 0.
    static Group Reversed(Group g) {
        constexpr uint64_t Pixel = 0xFF'FFFF;
        const uint64_t second = g.low >> 24 & Pixel;
        const uint64_t third = (g.low >> 48 | uint64_t{g.high} << 16) & Pixel;
        return {g.high >> 8 | third << 24 | second << 48, static_cast<uint32_t>(second >> 16 | g.low << 8)};
    }
};

template <>
struct Elements<4> {
    using Single = uint32_t;
    using Group = U32x4;
    static Group Reversed(Group g) { return Shuffle<3, 2, 1, 0>(g); }
};

template <>
struct Elements<8> {
    using Single = uint64_t;
    using Group = U64x2;
    static Group Reversed(Group g) { return Shuffle<1, 0>(g); }
};

template <>
struct Elements<16> {
    using Single = U8x16;
    using Group = U8x16;
    // One element fills the vector, so there is no order to turn round.
    static Group Reversed(Group g) { return g; }
};

/// Level 0 takes every element singly, in order.
template <int Bytes, typename Single, typename Grouped>
TINTORA_INLINE void WalkElements(ptrdiff_t count, ptrdiff_t lead, Single single, Grouped group) {
    constexpr int GroupElements = sizeof(typename Elements<Bytes>::Group) / Bytes;
    WalkRun<GroupElements>(count, IsVectorLevel ? lead : count, single, group);
}

// Reads forwards from `src` and writes backwards from `dstEnd`, which is one past the last
// element. Element 0 lands in the last `Bytes` bytes before it.
template <int Bytes, bool Streaming>
void ReverseRun(const uint8_t* src, uint8_t* dstEnd, ptrdiff_t count) {
    using E = Elements<Bytes>;
    const auto single = [=](ptrdiff_t i) {
        uint8_t* to = dstEnd - (i + 1) * Bytes;
        if constexpr (Streaming && Bytes == 4) {
            _mm_stream_si32(reinterpret_cast<int*>(to), Load<int>(src + i * Bytes));
        } else {
            MoveElement<Bytes>(src + i * Bytes, to);
        }
    };
    const auto group = [=](ptrdiff_t i) {
        const auto reversed = E::Reversed(Load<typename E::Group>(src + i * Bytes));
        StoreOrStream(dstEnd - i * Bytes - sizeof reversed, reversed, Streaming);
    };
    // Streaming stores need aligned addresses, so singles run until the end of the part still to
    // be written lies on a boundary. With 4-byte elements and `dstEnd` 8 bytes past one, that
    // takes 2 singles, and each group then starts on a boundary too.
    WalkElements<Bytes>(count, Streaming ? ElementsBeforeBoundary(dstEnd, -Bytes, count) : 0, single, group);
}

/// Reverses every row.
template <int Bytes>
void MirrorRows(ConstPlane src, Plane dst, Extent pixels, bool streaming) {
    const auto reverse = [=](const uint8_t* from, uint8_t* to, ptrdiff_t count) {
        if constexpr (IsVectorLevel && Bytes != 3) {
            // Checked for each row, since a step may change the alignment. Unless `to` is a
            // multiple of the element size, moving by whole elements never reaches a 16-byte
            // boundary. A row that fails is reversed with ordinary stores.
            const bool aligned = IsAligned(to, Bytes) && (Bytes < VectorBytes || IsAligned(from));
            if (streaming && aligned) return ReverseRun<Bytes, true>(from, to + count * Bytes, count);
        }
        ReverseRun<Bytes, false>(from, to + count * Bytes, count);
    };
    ForEachRow(pixels, reverse, src, dst);
    // One fence after the last row orders the streamed stores of all rows before whatever the
    // caller stores next.
    if (streaming) StreamFence();
}

// The two rows must not overlap, because a whole vector of each is exchanged at a time. The unused
// `unit` argument only selects the type to move.
void SwapRowBytes(uint8_t* p, uint8_t* q, ptrdiff_t bytes) {
    const auto swap = [=]<typename T>(ptrdiff_t i, T /*unit*/) {
        const T held = Load<T>(p + i);
        Store(p + i, Load<T>(q + i));
        Store(q + i, held);
    };
    WalkRun<VectorBytes>(
        bytes, IsVectorLevel ? 0 : bytes, [=](ptrdiff_t i) { swap(i, uint8_t{}); },
        [=](ptrdiff_t i) { swap(i, U8x16{}); });
}

template <typename... Pointees>
Status CheckMirror(ImageSize roi, int axis, const Pointees*... pointers) {
    if (const Status status = CheckRegion(roi, pointers...)) return status;
    if (axis < MirrorAxisHorizontal || axis > MirrorAxisBoth) return StatusBadMirrorAxis;
    // There must be at least two rows or columns to exchange along each mirrored direction. A roi
    // 1 wide and 5 high passes for the horizontal axis but is a bad size for the other two.
    const ImageSize minimum = {axis == MirrorAxisHorizontal ? 1 : 2, axis == MirrorAxisVertical ? 1 : 2};
    return IsSmaller(roi, minimum) ? StatusBadSize : StatusOk;
}

template <int Bytes>
bool MirrorStreams(ConstPlane src, Plane dst, Extent pixels, int axis) {
    if constexpr (!IsVectorLevel || Bytes == 3) return false;
    if constexpr (Bytes == 4) return should_stream::Mirror32(pixels, LargestCacheSize());
    // Only 2-byte pixels get this far from `Mirror`. Flipping the row order and reversing the rows
    // have separate streaming rules.
    return axis == MirrorAxisHorizontal ? should_stream::Flip16(Level, src.step, pixels.height)
                                        : should_stream::Reverse16(src, dst, pixels);
}

template <typename Sample, int Channels>
Status Mirror(ConstPlane src, Plane dst, ImageSize roi, int axis) {
    if (const Status status = CheckMirror(roi, axis, src.data, dst.data)) return status;
    constexpr int Bytes = Channels * sizeof(Sample);
    // Settled before `dst` is turned upside down, so the rule sees the destination as the caller
    // passed it.
    const bool streams = MirrorStreams<Bytes>(src, dst, roi, axis);
    if (axis != MirrorAxisVertical) dst = dst.UpsideDown(roi.height);

    if (axis == MirrorAxisHorizontal) {
        // The row copy takes its width in bytes, whereas `MirrorRows` below takes it in pixels.
        CopyRows<Sample>(src, dst, {ptrdiff_t{Bytes} * roi.width, roi.height}, streams);
    } else {
        MirrorRows<Bytes>(src, dst, roi, streams);
    }
    return StatusOk;
}

template <int Bytes>
Status MirrorInPlace(Plane image, ImageSize roi, int axis) {
    if (const Status status = CheckMirror(roi, axis, image.data)) return status;
    const ptrdiff_t rowBytes = ptrdiff_t{Bytes} * roi.width;
    const Plane upsideDown = image.UpsideDown(roi.height);
    // The row kernel wants the end of the back row, while the row walk supplies its start.
    const auto exchange = [rowBytes](uint8_t* front, uint8_t* back, ptrdiff_t count) {
        MirrorRowInPlace<Bytes>(front, back + rowBytes, count);
    };

    if (axis == MirrorAxisHorizontal) {
        // Half the height, rounded down, visits each pair once. Of 5 rows, 0 and 4 then 1 and 3
        // change places and row 2 stays. Going on past the middle would swap them back.
        ForEachRow({rowBytes, roi.height / 2}, SwapRowBytes, image, upsideDown);
    } else if (axis == MirrorAxisVertical) {
        ForEachRow({roi.width / 2, roi.height}, exchange, image, image);
    } else {
        // Pixel i of a row trades places with pixel width - 1 - i of the opposite row, so a pair
        // of rows needs the full width.
        ForEachRow({roi.width, roi.height / 2}, exchange, image, upsideDown);
        uint8_t* middle = image.Row(roi.height / 2);
        // An odd middle row is its own opposite, so it is exchanged with itself over only half its
        // width. The full width would undo the work.
        if (roi.height % 2 != 0) exchange(middle, middle, roi.width / 2);
    }
    return StatusOk;
}

}  // namespace

// Exchanges `count` elements going forwards from `front` with as many going backwards from
// `backEnd`, reversing both. When both lie in one row, `count` may be at most half its elements,
// so that the two sides never meet.
template <int Bytes>
void MirrorRowInPlace(uint8_t* front, uint8_t* backEnd, ptrdiff_t count) {
    using E = Elements<Bytes>;
    const auto exchange = [=]<typename T>(ptrdiff_t i, T (*turn)(T)) {
        uint8_t* back = backEnd - i * Bytes - sizeof(T);
        const T held = Load<T>(front + i * Bytes);
        Store(front + i * Bytes, turn(Load<T>(back)));
        Store(back, turn(held));
    };
    WalkElements<Bytes>(
        count, 0,
        [=](ptrdiff_t i) {
            // The plus turns the lambda into a function pointer, from which `exchange` can deduce
            // `T`. A lone element needs no reversing.
            exchange(
                i, +[](typename E::Single e) { return e; });
        },
        [=](ptrdiff_t i) { exchange(i, E::Reversed); });
}

#if TINTORA_LEVEL_NUMBER >= 1
template <int Bytes>
void MirrorRow(const uint8_t* src, uint8_t* dstEnd, ptrdiff_t count, bool streaming) {
    // With a single row the steps are never needed, so they are 0. `MirrorRows` expects the start
    // of the destination and works out the end again.
    MirrorRows<Bytes>({src, 0}, {dstEnd - count * Bytes, 0}, {count, 1}, streaming);
}

template void MirrorRow<4>(const uint8_t*, uint8_t*, ptrdiff_t, bool);
template void MirrorRow<8>(const uint8_t*, uint8_t*, ptrdiff_t, bool);
template void MirrorRow<16>(const uint8_t*, uint8_t*, ptrdiff_t, bool);
template void MirrorRowInPlace<4>(uint8_t*, uint8_t*, ptrdiff_t);
template void MirrorRowInPlace<8>(uint8_t*, uint8_t*, ptrdiff_t);
template void MirrorRowInPlace<16>(uint8_t*, uint8_t*, ptrdiff_t);
#endif

Status Mirror16uC1(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep, ImageSize roi, int axis) {
    return Mirror<uint16_t, 1>({src, srcStep}, {dst, dstStep}, roi, axis);
}

Status Mirror8uC3(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi, int axis) {
    return Mirror<uint8_t, 3>({src, srcStep}, {dst, dstStep}, roi, axis);
}

Status Mirror8uC4(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi, int axis) {
    return Mirror<uint8_t, 4>({src, srcStep}, {dst, dstStep}, roi, axis);
}

Status Mirror16uC1InPlace(uint16_t* srcDst, int step, ImageSize roi, int axis) {
    return MirrorInPlace<2>({srcDst, step}, roi, axis);
}

Status Mirror8uC3InPlace(uint8_t* srcDst, int step, ImageSize roi, int axis) {
    return MirrorInPlace<3>({srcDst, step}, roi, axis);
}

Status Mirror8uC4InPlace(uint8_t* srcDst, int step, ImageSize roi, int axis) {
    return MirrorInPlace<4>({srcDst, step}, roi, axis);
}

}  // namespace tintora::TINTORA_LEVEL
