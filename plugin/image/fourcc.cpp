/*
 * Answers questions about a pixel format from one constant table. The public functions look up the
 * code through Find, directly for its size or through Has for a single trait. An unknown code gets
 * an entry without bits or traits, so callers see 0 or false and need no separate check.
 */
#include "plugin/image/fourcc.h"

namespace tintora::plugin {
namespace {

// Each trait is a bit of its own, so that a format can combine them; a new one must take the next
// free power of two.
enum Trait : unsigned { Planar = 1, Rgb = 2, TenBit = 4, ByteSamples = 8, KnownLayout = 16, Packed422 = 32 };

struct Format {
    uint32_t fcc;
    // An average over all planes: I420 has 8 bits of luma and 4 of shared chroma. For v210 it
    // leaves out the padding bits, so row sizes must come from its blocks instead.
    int bitsPerPixel;
    unsigned traits;
};

// clang-format off
constexpr Format Formats[] = {
    {eQFCC_YUY2,   16, ByteSamples | KnownLayout | Packed422},
    {eQFCC_UYVY,   16, ByteSamples | KnownLayout | Packed422},
    {eQFCC_HDYC,   16, ByteSamples | KnownLayout | Packed422},
    {eQFCC_YVYU,   16, ByteSamples | KnownLayout | Packed422},
    {eQFCC_ARGB32, 32, ByteSamples | KnownLayout | Rgb},
    {eQFCC_RGB32,  32, ByteSamples | KnownLayout | Rgb},
    {eQFCC_RGB24,  24, ByteSamples | KnownLayout | Rgb},
    {eQFCC_RGB8,    8, ByteSamples | KnownLayout | Rgb},
    {FourccRgb565, 16,               KnownLayout | Rgb},
    {FourccRgb555, 16,               KnownLayout | Rgb},
    {eQFCC_I420,   12, ByteSamples | KnownLayout | Planar},
    {eQFCC_YV12,   12, ByteSamples | KnownLayout | Planar},
    {eQFCC_NV12,   12, ByteSamples               | Planar},
    {FourccY422,   16, ByteSamples               | Planar},
    {FourccY444,   24, ByteSamples               | Planar},
    {FourccIyu2,   24, ByteSamples},
    {FourccYvu9,    9, ByteSamples},
    {eQFCC_v210,   20, TenBit},
    {eQFCC_r210,   32, TenBit | Rgb},
};
// clang-format on

Format Find(uint32_t fcc) {
    for (const Format& format : Formats) {
        if (format.fcc == fcc) return format;
    }
    return {fcc, 0, 0};
}

bool Has(uint32_t fcc, Trait trait) {
    return (Find(fcc).traits & trait) != 0;
}

}  // namespace

int FourccBitsPerPixel(uint32_t fcc) {
    return Find(fcc).bitsPerPixel;
}

bool IsPlanarFourcc(uint32_t fcc) {
    return Has(fcc, Planar);
}

bool IsRgbFourcc(uint32_t fcc) {
    return Has(fcc, Rgb);
}

bool IsTenBitFourcc(uint32_t fcc) {
    return Has(fcc, TenBit);
}

bool IsPacked422Fourcc(uint32_t fcc) {
    return Has(fcc, Packed422);
}

bool HasByteSamples(uint32_t fcc) {
    return Has(fcc, ByteSamples);
}

// Independent of HasByteSamples: RGB565 has a known layout but no byte samples, and NV12 is the
// reverse.
bool HasKnownLayout(uint32_t fcc) {
    return Has(fcc, KnownLayout);
}

}  // namespace tintora::plugin
