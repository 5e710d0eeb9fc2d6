// Blends, mixes and keys for 8-bit video.
//
// Each routine works on the whole blocks of its rows and leaves the rest alone; a block is 16 bytes
// unless it says otherwise. None checks its arguments, and each returns 0. Nothing needs to be
// aligned. An array of coefficients is repeated along the row, an entry for each byte. Steps are in
// bytes, results are clamped to 0..255, and signed products and sums saturate at 16 bits.
#pragma once

#include <array>
#include <cstdint>

namespace tintora::plugin {

// Blending `src` over `dst` under a plane with one alpha a pixel. `count` is in pixels, and a block is
// 8 of them, or 16 where a pixel is one byte.

/// (dst * (255 - a) + src * a + 255) / 256, for pixels of 4, 2 and 1 bytes.
int BlendPlaneAlpha32Sse2(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int32_t count);
int BlendPlaneAlpha16Sse2(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int32_t count);
int BlendPlaneAlpha8Sse2(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int32_t count);

/// The same for packed 4:2:2, where chroma takes the mean alpha of its two pixels.
int BlendPlaneAlphaUyvySse2(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int32_t count);
int BlendPlaneAlphaYuy2Sse2(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int32_t count);

/// (dst * (255 - a) + src * w + 255) / 256, for a source that is premultiplied.
int BlendPlaneAlphaWeighted32Sse2(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int32_t count,
                                  const int16_t w[8]);
int BlendPlaneAlphaWeighted8Sse2(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int32_t count,
                                 const int16_t w[8]);

/// The weighted blend of what lies above `black`, with `black` added again.
int BlendPlaneAlphaOffset8Sse2(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int32_t count,
                               const int16_t w[8], const uint8_t black[16]);

/// The weighted blend of signed distances from `origin`, for packed 4:2:2. Here a weight of 128 is 1.
int BlendPlaneAlphaUyvyOffsetSse2(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int32_t count,
                                  const int16_t w[8], const int16_t origin[8]);
int BlendPlaneAlphaYuy2OffsetSse2(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int32_t count,
                                  const int16_t w[8], const int16_t origin[8]);

/// Every byte of `count` 4-byte pixels times (a / 2) / 128.
int PremultiplyByPlaneSse2(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int32_t count);

/// Bytes 0 to 2 of `count` 4-byte pixels times 255 / byte 3, a gain that stops just short of 128. An
/// alpha of 0 gives black.
int UnpremultiplyAlphaSse2(uint8_t* dst, const uint8_t* src, int32_t count);

// Scaling and mixing `count` bytes. Gains are 8.8 fixed point.

int EmptyKernelSse2();

/// 255 - src.
int InvertBytesSse2(uint8_t* dst, const uint8_t* src, int32_t count);

/// src * k, and s1 * k1 + s2 * k2. A negative product wraps, as in MulAddRow.
int MulRowSse2(uint8_t* dst, const uint8_t* src, int32_t count, const int16_t k[4]);
int MixTwoRowsSse2(uint8_t* dst, const uint8_t* s1, const uint8_t* s2, int32_t count, const int16_t k1[4],
                   const int16_t k2[4]);

/// Mixes the distances from mid-grey, or from `pivot`. The second halves its gains, keeping their sum.
int MixTwoRowsCenteredSse2(uint8_t* dst, const uint8_t* s1, const uint8_t* s2, int32_t count,
                           const int16_t k1[4], const int16_t k2[4]);
int MixTwoRowsPivotSse2(uint8_t* dst, const uint8_t* s1, const uint8_t* s2, int32_t count,
                        const int16_t k1[4], const int16_t k2[4], const int16_t pivot[4]);

// Making a key, and adjusting an image under one. A mask of 255 gives the least change.

/// Writes for each 4-byte pixel of `src` its distance from a reference colour, in blocks of 8 pixels:
/// sqrt(sum of weight * difference^2 / 2 - offset) / divisor, or 0 where that sum is negative. The
/// source's byte 3 counts as 0. Even and odd pixels each have their own reference and offset, and
/// each pixel of four its own divisor. A gap is the bytes between a row's last pixel and the next row.
int ColorDistanceKeySse2(uint8_t* key, const uint8_t* src, int32_t width, int32_t height, int32_t srcGap,
                         int32_t keyGap, const float divisors[4], std::array<uint8_t, 8> reference,
                         std::array<int16_t, 4> weights, std::array<int32_t, 2> offsets);

/// The smaller of dst and src + offset. `width` is in bytes.
int MinWithOffsetSse2(uint8_t* dst, int32_t dstStep, const uint8_t* src, int32_t srcStep, int32_t width,
                      int32_t height, std::array<uint8_t, 8> offsets);

/// dst + (255 - mask) * k / 64. `width` is in bytes, each with a mask byte of its own.
int AddMaskedOffsetSse2(uint8_t* dst, int32_t dstStep, const uint8_t* mask, int32_t maskStep, int32_t width,
                        int32_t height, const int16_t k[4]);

/// Shifts 4-byte pixels and scales them about `pivot`, in blocks of 8 pixels with one mask byte each.
/// A pixel's four `amounts`, times (255 - mask) / 128, say how much: the first two how many 128ths of
/// `shift` its even and its odd bytes lose, the last two what their gain of 127 / 128 grows by.
int MaskedLevelsSse2(uint8_t* dst, int32_t dstStep, const uint8_t* mask, int32_t maskStep, int32_t width,
                     int32_t height, const int16_t pivot[8], const int16_t shift[8],
                     const int16_t amounts[8]);

// The two halves of a box filter, on `count` pixels of four channels.

/// Slides the box down: dst = src + entering - leaving, for each column's sum.
int UpdateColumnSumsSse2(int32_t* dst, const int32_t* src, const uint8_t* entering, const uint8_t* leaving,
                         int32_t count);

/// Slides it along, a pixel at a time: writes the table's entries for `sums`, then exchanges the
/// leaving column for the entering one. `sums` is left ready for the next pixel.
int LookupColumnSumsSse2(int32_t sums[4], const int32_t* leaving, const int32_t* entering, uint8_t* dst,
                         int32_t count, const uint64_t* table);

}  // namespace tintora::plugin
