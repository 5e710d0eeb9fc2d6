// The vector vocabulary that all families share.
//
// The types are the compiler's own vectors, so + - * & | ^ << >> and comparisons work lane by lane,
// also against a scalar, and one expression can serve scalars and vectors alike. Here are the
// operations that have no operator. Whole vectors move through Load<V> and Store of plane.h.
#pragma once

#include <immintrin.h>

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "primitives/core/alignment.h"
#include "primitives/core/kernels/level.h"
#include "primitives/core/plane.h"

namespace tintora::TINTORA_LEVEL {

using U8x16 [[gnu::vector_size(16)]] = uint8_t;
using I16x8 [[gnu::vector_size(16)]] = int16_t;
using U16x8 [[gnu::vector_size(16)]] = uint16_t;
using I32x4 [[gnu::vector_size(16)]] = int32_t;
using U32x4 [[gnu::vector_size(16)]] = uint32_t;
using U64x2 [[gnu::vector_size(16)]] = uint64_t;
using F32x4 [[gnu::vector_size(16)]] = float;

/// Level 4 only. AVX widens floats, not integers, so an I32x8 is only good for converting.
using F32x8 [[gnu::vector_size(32)]] = float;
using I32x8 [[gnu::vector_size(32)]] = int32_t;

template <typename V>
using LaneOf = std::remove_cvref_t<decltype(std::declval<V>()[0])>;

template <typename V>
inline constexpr int LaneCount = sizeof(V) / sizeof(LaneOf<V>);

/// The same bits as another vector type.
template <typename To, typename From>
TINTORA_INLINE To As(From v) {
    return reinterpret_cast<To>(v);
}

template <typename V>
TINTORA_INLINE __m128i Bits(V v) {
    return As<__m128i>(v);
}

template <typename V>
TINTORA_INLINE V Splat(LaneOf<V> value) {
    return value - V{};  // Subtracting, because 0.0f + -0.0f would lose the sign.
}

// Memory

/// Reads exactly `Bytes` bytes into the low end of a vector; the rest is zero.
template <typename V, size_t Bytes>
TINTORA_INLINE V LoadLow(const void* from) {
    static_assert(Bytes <= 16);
    const auto* bytes = static_cast<const uint8_t*>(from);
    if constexpr (Bytes == 16) {
        return Load<V>(bytes);
    } else if constexpr (Bytes > 8) {
        return As<V>(U64x2{Load<uint64_t>(bytes), LoadLow<U64x2, Bytes - 8>(bytes + 8)[0]});
    } else if constexpr (Bytes == 8) {
        return As<V>(U64x2{Load<uint64_t>(bytes), 0});
    } else if constexpr (Bytes > 4) {
        return As<V>(U32x4{Load<uint32_t>(bytes), LoadLow<U32x4, Bytes - 4>(bytes + 4)[0], 0, 0});
    } else if constexpr (Bytes == 4) {
        return As<V>(U32x4{Load<uint32_t>(bytes), 0, 0, 0});
    } else {
        uint32_t word = Bytes >= 2 ? Load<uint16_t>(bytes) : bytes[0];
        if constexpr (Bytes == 3) word |= uint32_t{bytes[2]} << 16;
        return As<V>(U32x4{word, 0, 0, 0});
    }
}

/// Writes exactly the low `Bytes` bytes of a vector.
template <size_t Bytes, typename V>
TINTORA_INLINE void StoreLow(void* to, V v) {
    static_assert(Bytes <= 16);
    if constexpr (Bytes > 8 && Bytes < 16) {
        StoreLow<8>(to, v);
        StoreLow<Bytes - 8>(static_cast<uint8_t*>(to) + 8, _mm_srli_si128(Bits(v), 8));
    } else if constexpr (Bytes <= 8) {
        const uint64_t low = As<U64x2>(v)[0];
        std::memcpy(to, &low, Bytes);
    } else {
        Store(to, v);
    }
}

/// An ordinary store, or one past the cache. That needs a 16-byte boundary, is for the vector levels
/// only, and has to be followed by StreamFence.
template <typename V>
TINTORA_INLINE void StoreOrStream(void* to, V v, bool streams) {
    if constexpr (IsVectorLevel && sizeof v == VectorBytes) {
        if (streams) return _mm_stream_si128(static_cast<__m128i*>(to), Bits(v));
    }
    Store(to, v);
}

TINTORA_INLINE void StreamFence() {
    _mm_sfence();
}

// Moving lanes

/// Picks lanes by index; those of `b` follow those of `a`. An arbitrary byte order is a single
/// instruction only from level 2 on.
template <int... Lanes, typename V>
TINTORA_INLINE V Shuffle(V a, V b) {
    return __builtin_shufflevector(a, b, Lanes...);
}

template <int... Lanes, typename V>
TINTORA_INLINE V Shuffle(V v) {
    return Shuffle<Lanes...>(v, v);
}

template <int First, typename V, int... I>
TINTORA_INLINE V InterleaveFrom(V a, V b, std::integer_sequence<int, I...> /*lanes*/) {
    return Shuffle<(First + I / 2 + I % 2 * LaneCount<V>)...>(a, b);
}

/// a0 b0 a1 b1 ... from the low halves, or from the high halves.
template <typename V>
TINTORA_INLINE V InterleaveLow(V a, V b) {
    return InterleaveFrom<0>(a, b, std::make_integer_sequence<int, LaneCount<V>>());
}

template <typename V>
TINTORA_INLINE V InterleaveHigh(V a, V b) {
    return InterleaveFrom<LaneCount<V> / 2>(a, b, std::make_integer_sequence<int, LaneCount<V>>());
}

/// Eight words as four pairs: one of each pair in both places, or the two exchanged.
template <typename V>
TINTORA_INLINE V FirstOfPairs(V words) {
    return Shuffle<0, 0, 2, 2, 4, 4, 6, 6>(words);
}

template <typename V>
TINTORA_INLINE V SecondOfPairs(V words) {
    return Shuffle<1, 1, 3, 3, 5, 5, 7, 7>(words);
}

template <typename V>
TINTORA_INLINE V SwapPairs(V words) {
    return Shuffle<1, 0, 3, 2, 5, 4, 7, 6>(words);
}

/// The bits of `ifSet` where `mask` is 1 and those of `ifClear` elsewhere.
template <typename Mask, typename V>
TINTORA_INLINE V Select(Mask mask, V ifSet, V ifClear) {
    return As<V>((As<Mask>(ifSet) & mask) | (As<Mask>(ifClear) & ~mask));
}

/// Byte 3 of each of four pixels.
inline constexpr U32x4 AlphaBytes = {0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000};

/// The colour bytes of `colors` with the alpha bytes of `alphas`.
template <typename V>
TINTORA_INLINE V WithAlphaOf(V alphas, V colors) {
    return Select(AlphaBytes, alphas, colors);
}

// Changing the lane width. Widening keeps the value; packing saturates.

TINTORA_INLINE U16x8 WidenLow(U8x16 v) {
    return As<U16x8>(InterleaveLow(v, U8x16{}));
}

TINTORA_INLINE U16x8 WidenHigh(U8x16 v) {
    return As<U16x8>(InterleaveHigh(v, U8x16{}));
}

TINTORA_INLINE I32x4 WidenLow(U16x8 v) {
    return As<I32x4>(InterleaveLow(v, U16x8{}));
}

TINTORA_INLINE I32x4 WidenHigh(U16x8 v) {
    return As<I32x4>(InterleaveHigh(v, U16x8{}));
}

TINTORA_INLINE I32x4 WidenLow(I16x8 v) {
    if constexpr (HasSse41) return As<I32x4>(_mm_cvtepi16_epi32(Bits(v)));
    return As<I32x4>(InterleaveLow(v, v)) >> 16;
}

TINTORA_INLINE I32x4 WidenHigh(I16x8 v) {
    return As<I32x4>(InterleaveHigh(v, v)) >> 16;
}

TINTORA_INLINE U8x16 PackU8(I16x8 low, I16x8 high) {
    return As<U8x16>(_mm_packus_epi16(Bits(low), Bits(high)));
}

TINTORA_INLINE I16x8 PackI16(I32x4 low, I32x4 high) {
    return As<I16x8>(_mm_packs_epi32(Bits(low), Bits(high)));
}

TINTORA_INLINE U16x8 PackU16(I32x4 low, I32x4 high) {
    if constexpr (HasSse41) return As<U16x8>(_mm_packus_epi32(Bits(low), Bits(high)));
    // Only the signed pack exists: drop the negatives, and shift the range there and back.
    const auto centre = [](I32x4 v) { return (v & ~(v >> 31)) - 0x8000; };
    return As<U16x8>(PackI16(centre(low), centre(high))) ^ 0x8000;
}

// Arithmetic

/// These two serve scalars as well. If either operand is NaN the result is `b`, as in the hardware.
template <typename V>
TINTORA_INLINE V Min(V a, V b) {
    if constexpr (std::is_same_v<V, F32x4>) return _mm_min_ps(a, b);
    return a < b ? a : b;
}

template <typename V>
TINTORA_INLINE V Max(V a, V b) {
    if constexpr (std::is_same_v<V, F32x4>) return _mm_max_ps(a, b);
    return a > b ? a : b;
}

template <typename V>
TINTORA_INLINE V Clamp(V v, V lowest, V highest) {
    return Min(Max(v, lowest), highest);
}

TINTORA_INLINE U8x16 AddSaturated(U8x16 a, U8x16 b) {
    return As<U8x16>(_mm_adds_epu8(Bits(a), Bits(b)));
}

/// (a + b + 1) / 2, without overflow.
TINTORA_INLINE U16x8 Average(U16x8 a, U16x8 b) {
    return As<U16x8>(_mm_avg_epu16(Bits(a), Bits(b)));
}

/// 1 / v to within 1.5 / 4096 of itself. The exact bits differ from one processor to another.
TINTORA_INLINE F32x4 ApproximateReciprocal(F32x4 v) {
    return _mm_rcp_ps(v);
}

/// The upper 16 bits of each product.
TINTORA_INLINE I16x8 MulHigh(I16x8 a, I16x8 b) {
    return As<I16x8>(_mm_mulhi_epi16(Bits(a), Bits(b)));
}

TINTORA_INLINE U16x8 MulHigh(U16x8 a, U16x8 b) {
    return As<U16x8>(_mm_mulhi_epu16(Bits(a), Bits(b)));
}

/// a0 b0 + a1 b1, a2 b2 + a3 b3, ...
TINTORA_INLINE I32x4 MulAddPairs(I16x8 a, I16x8 b) {
    return As<I32x4>(_mm_madd_epi16(Bits(a), Bits(b)));
}

TINTORA_INLINE F32x4 ToFloat(I32x4 v) {
    return _mm_cvtepi32_ps(Bits(v));
}

/// Towards zero, and to the nearest with halves to even. Clamp first: NaN and anything beyond the
/// 32-bit range become INT32_MIN.
TINTORA_INLINE I32x4 Truncate(F32x4 v) {
    return As<I32x4>(_mm_cvttps_epi32(v));
}

TINTORA_INLINE I32x4 RoundToEven(F32x4 v) {
    return As<I32x4>(_mm_cvtps_epi32(v));
}

// Eight lanes

#ifdef __AVX__
/// The lanes of `low` and then those of `high`.
template <typename V>
TINTORA_INLINE auto JoinHalves(V low, V high) {
    const F32x8 joined = _mm256_set_m128(As<F32x4>(high), As<F32x4>(low));
    return As<std::conditional_t<std::is_same_v<V, F32x4>, F32x8, I32x8>>(joined);
}

template <typename V>
TINTORA_INLINE auto LowHalf(V v) {
    return __builtin_shufflevector(v, v, 0, 1, 2, 3);
}

template <typename V>
TINTORA_INLINE auto HighHalf(V v) {
    return As<decltype(LowHalf(v))>(_mm256_extractf128_ps(As<F32x8>(v), 1));
}

TINTORA_INLINE F32x8 Min(F32x8 a, F32x8 b) {
    return _mm256_min_ps(a, b);
}

TINTORA_INLINE F32x8 Max(F32x8 a, F32x8 b) {
    return _mm256_max_ps(a, b);
}

TINTORA_INLINE F32x8 ToFloat(I32x8 v) {
    return _mm256_cvtepi32_ps(As<__m256i>(v));
}

TINTORA_INLINE I32x8 Truncate(F32x8 v) {
    return As<I32x8>(_mm256_cvttps_epi32(v));
}

TINTORA_INLINE I32x8 RoundToEven(F32x8 v) {
    return As<I32x8>(_mm256_cvtps_epi32(v));
}
#endif

}  // namespace tintora::TINTORA_LEVEL
