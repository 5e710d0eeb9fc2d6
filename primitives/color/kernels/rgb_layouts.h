// The forms of an RGB pixel in memory. Each moves one pixel, or a block of eight.
#pragma once

#include "primitives/core/kernels/simd.h"

namespace tintora::TINTORA_LEVEL {

inline constexpr ptrdiff_t RgbBlockPixels = 8;

/// One pixel, or a block with a word for each pixel. The channels saturate when they are written.
template <typename T>
struct Bgr {
    T b, g, r;
};

/// A block as it is read: pixels 0 2 4 6 and 1 3 5 7, each in the low three bytes of its lane.
struct RgbPairs {
    U32x4 even, odd;
};

template <typename T>
TINTORA_INLINE T ClampToByte(T value) {
    return Clamp(value, T{}, T{} + 255);
}

inline Bgr<int> ReadBgr(const uint8_t* from) {
    return {from[0], from[1], from[2]};
}

inline void WriteBgr(uint8_t* to, Bgr<int> pixel) {
    to[0] = ClampToByte(pixel.b);
    to[1] = ClampToByte(pixel.g);
    to[2] = ClampToByte(pixel.r);
}

/// A block as it is written: pixels 0 to 3 and 4 to 7.
struct RgbQuads {
    U32x4 low, high;

    static RgbQuads From(Bgr<I16x8> block, uint8_t alpha) {
        const U8x16 blueRed = PackU8(block.b, block.r);
        const U8x16 greenAlpha = PackU8(block.g, Splat<I16x8>(alpha));
        const auto front = As<U16x8>(InterleaveLow(blueRed, greenAlpha));
        const auto back = As<U16x8>(InterleaveHigh(blueRed, greenAlpha));
        return {As<U32x4>(InterleaveLow(front, back)), As<U32x4>(InterleaveHigh(front, back))};
    }
};

struct Rgb32Form {
    static constexpr ptrdiff_t Bytes = 4;
    uint8_t alpha;

    static RgbPairs ReadBlock(const uint8_t* from) {
        const auto low = Load<U32x4>(from);
        const auto high = Load<U32x4>(from + VectorBytes);
        return {Shuffle<0, 2, 4, 6>(low, high), Shuffle<1, 3, 5, 7>(low, high)};
    }

    void Write(uint8_t* to, Bgr<int> pixel) const {
        WriteBgr(to, pixel);
        to[3] = alpha;
    }

    void Write(uint8_t* to, Bgr<I16x8> block) const {
        const RgbQuads quads = RgbQuads::From(block, alpha);
        Store(to, quads.low);
        Store(to + VectorBytes, quads.high);
    }
};

/// Without a byte shuffle, the way in and out is a 64-bit lane for each pair's six bytes.
struct Rgb24Form {
    static constexpr ptrdiff_t Bytes = 3;

    static RgbPairs ReadBlock(const uint8_t* from) {
        const U64x2 low = {Load<uint64_t>(from), Load<uint64_t>(from + 6)};
        // The last pair is loaded early and shifted, so as not to read past the block.
        const U64x2 high = InterleaveLow(LoadLow<U64x2, 8>(from + 12), LoadLow<U64x2, 8>(from + 16) >> 16);
        return {Shuffle<0, 2, 4, 6>(As<U32x4>(low), As<U32x4>(high)),
                Shuffle<0, 2, 4, 6>(As<U32x4>(low >> 24), As<U32x4>(high >> 24))};
    }

    static void Write(uint8_t* to, Bgr<int> pixel) { WriteBgr(to, pixel); }
    static void Write(uint8_t* to, Bgr<I16x8> block) { Write(to, RgbQuads::From(block, 0)); }

    /// Byte 3 of every pixel must be zero.
    static void Write(uint8_t* to, RgbQuads quads) {
        if constexpr (HasSsse3) {
            const auto twelveBytes = [](U32x4 quad) {
                return Shuffle<0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 0, 0, 0, 0>(As<U8x16>(quad));
            };
            // The second store covers the four bytes that the first has left over.
            Store(to, twelveBytes(quads.low));
            StoreLow<12>(to + 12, twelveBytes(quads.high));
        } else {
            const U64x2 low = CloseGaps(As<U64x2>(quads.low));
            const U64x2 high = CloseGaps(As<U64x2>(quads.high));
            // Each store covers the two bytes that the one before has left over.
            Store(to, low[0]);
            Store(to + 6, low[1]);
            Store(to + 12, high[0]);
            StoreLow<6>(to + 18, InterleaveHigh(high, high));
        }
    }

private:
    static U64x2 CloseGaps(U64x2 pairs) { return (pairs & 0xFFFFFF) | pairs >> 32 << 24; }
};

/// RGB555 or RGB565: the channels' top bits, without rounding.
template <int GreenBits>
struct Rgb16Form {
    static constexpr ptrdiff_t Bytes = 2;
    bool redHigh;

    void Write(uint8_t* to, Bgr<int> pixel) const {
        Store<uint16_t>(to, Word(ClampToByte(pixel.b), ClampToByte(pixel.g), ClampToByte(pixel.r)));
    }

    void Write(uint8_t* to, Bgr<I16x8> block) const {
        const auto bytes = [](I16x8 channel) { return As<U16x8>(ClampToByte(channel)); };
        Store(to, Word(bytes(block.b), bytes(block.g), bytes(block.r)));
    }

private:
    template <typename T>
    T Word(T b, T g, T r) const {
        const T high = redHigh ? r : b;
        const T low = redHigh ? b : r;
        return high >> 3 << (5 + GreenBits) | g >> (8 - GreenBits) << 5 | low >> 3;
    }
};

using Rgb555Form = Rgb16Form<5>;
using Rgb565Form = Rgb16Form<6>;

}  // namespace tintora::TINTORA_LEVEL
