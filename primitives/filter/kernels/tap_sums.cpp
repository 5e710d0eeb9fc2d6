// Sums of taps times samples that lie a fixed stride apart: a pixel along a row, a step down a column.
//
// The samples under each tap form one row of a plane whose step is that stride, so rows and columns
// are the same problem. Those rows are taken in pairs, since one multiply-add serves two taps.
#include "primitives/core/kernels/simd.h"
#include "primitives/filter/implementations.h"

namespace tintora::TINTORA_LEVEL {
namespace {

constexpr int VectorSums = LaneCount<I32x4>;
constexpr int BlockVectors = FilterBlockSums / VectorSums;

/// A block of two rows as 16-bit lanes a0 b0 a1 b1 ...
struct PairedBlock {
    I16x8 vectors[BlockVectors];
};

/// Pairs up two rows that lie any distance apart. A lone last row is paired with zeros.
template <typename SampleType>
struct InterleavingReader {
    using Sample = SampleType;
    using Vector = std::conditional_t<sizeof(Sample) == 1, U8x16, I16x8>;

    TINTORA_INLINE static PairedBlock Read(const uint8_t* first, ptrdiff_t stride, bool lone) {
        const auto a = Load<Vector>(first);
        const auto b = lone ? Vector{} : Load<Vector>(first + stride);
        const Vector low = InterleaveLow(a, b);
        const Vector high = InterleaveHigh(a, b);
        if constexpr (sizeof(Sample) == 1) {
            return {{As<I16x8>(WidenLow(low)), As<I16x8>(WidenHigh(low)), As<I16x8>(WidenLow(high)),
                     As<I16x8>(WidenHigh(high))}};
        } else {
            const auto nextA = Load<Vector>(first + VectorBytes);
            const auto nextB = lone ? Vector{} : Load<Vector>(first + stride + VectorBytes);
            return {{low, high, InterleaveLow(nextA, nextB), InterleaveHigh(nextA, nextB)}};
        }
    }
};

/// Bytes a pixel apart lie in the same load, so from level 2 on one shuffle pairs and widens them.
template <uint32_t Stride>
struct ShufflingReader {
    using Sample = uint8_t;

    TINTORA_INLINE static PairedBlock Read(const uint8_t* first, ptrdiff_t /*stride*/, bool lone) {
        const uint32_t apart = lone ? 0 : Stride;
        const auto fourPairs = [=](U8x16 bytes, uint32_t from) {
            const uint32_t zeroed = lone ? 0x80808000 : 0x80008000;  // An index of 0x80 selects 0.
            const U32x4 a = U32x4{0, 1, 2, 3} + from;
            return As<I16x8>(_mm_shuffle_epi8(Bits(bytes), Bits(a | (a + apart) << 16 | zeroed)));
        };
        const auto front = Load<U8x16>(first);
        const auto back = Load<U8x16>(first + apart);
        return {{fourPairs(front, 0), fourPairs(front, 4), fourPairs(back, 8 - apart),
                 fourPairs(back, 12 - apart)}};
    }
};

/// Taps applied in one walk along `Outputs` rows of sums. Output `out` takes the source rows from
/// `out` to `out + taps - 1`.
template <int Outputs>
struct Pass {
    ConstPlane src;
    const FilterTapGroup* groups;
    int taps;
    int32_t* sums[Outputs];
    bool accumulate;

    /// Where an output's taps for the source rows 2 * pair and 2 * pair + 1 are among the groups.
    static constexpr int GroupOf(int pair, int out) { return pair * Outputs + (Outputs - 1 - out); }
    static constexpr int GroupCount(int taps) { return Outputs == 1 ? (taps + 1) / 2 : taps + 1; }
};

/// All but the outer loop unroll, which leaves the groups and the totals in registers.
template <typename Reader, int Taps, int Outputs>
void SumBlocks(const Pass<Outputs> pass, ptrdiff_t count) {
    constexpr int Rows = Taps + Outputs - 1;
    constexpr int Groups = Pass<Outputs>::GroupCount(Taps);
    I16x8 groups[Groups];
    for (int g = 0; g < Groups; ++g) groups[g] = Load<I16x8>(pass.groups + g);

    for (ptrdiff_t m = 0; m < count; m += FilterBlockSums) {
        U32x4 totals[Outputs][BlockVectors] = {};
        for (int pair = 0; 2 * pair < Rows; ++pair) {
            const uint8_t* first = pass.src.Row(2 * pair) + m * sizeof(typename Reader::Sample);
            const PairedBlock block = Reader::Read(first, pass.src.step, 2 * pair + 1 == Rows);
            for (int out = 0; out < Outputs; ++out) {
                const int g = pass.GroupOf(pair, out);
                if (g >= Groups) continue;  // A lone last row serves the lower output only.
                for (int v = 0; v < BlockVectors; ++v) {
                    totals[out][v] += As<U32x4>(MulAddPairs(block.vectors[v], groups[g]));
                }
            }
        }
        for (int out = 0; out < Outputs; ++out) {
            for (int v = 0; v < BlockVectors; ++v) {
                int32_t* sums = pass.sums[out] + m + v * VectorSums;
                Store(sums, pass.accumulate ? totals[out][v] + Load<U32x4>(sums) : totals[out][v]);
            }
        }
    }
}

template <typename Sample, int Outputs>
void SumRemainder(const Pass<Outputs>& pass, ptrdiff_t begin, ptrdiff_t end) {
    for (int out = 0; out < Outputs; ++out) {
        for (ptrdiff_t m = begin; m < end; ++m) {
            uint32_t total = pass.accumulate ? pass.sums[out][m] : 0;
            for (int row = out; row < out + pass.taps; ++row) {
                const int tap = pass.groups[pass.GroupOf(row / 2, out)].lanes[row % 2];
                total += tap * Load<Sample>(pass.src.Row(row) + m * sizeof(Sample));
            }
            pass.sums[out][m] = static_cast<int32_t>(total);
        }
    }
}

/// Splits `all` into passes short enough for their taps to stay in registers.
template <typename Reader, int Outputs>
void SumTaps(const Pass<Outputs>& all, ptrdiff_t count) {
    if (count <= 0) return;
    const ptrdiff_t inBlocks = all.taps < FilterMinVectorTaps ? 0 : count - count % FilterBlockSums;
    Pass<Outputs> pass = all;
    for (int done = 0; done < all.taps; done += pass.taps) {
        pass.src.data = all.src.Row(done);
        pass.taps = FilterPassTaps(all.taps - done);
        switch (pass.taps) {
            case 2: SumBlocks<Reader, 2>(pass, inBlocks); break;
            case 3: SumBlocks<Reader, 3>(pass, inBlocks); break;
            case 4: SumBlocks<Reader, 4>(pass, inBlocks); break;
            case 5: SumBlocks<Reader, 5>(pass, inBlocks); break;
        }
        SumRemainder<typename Reader::Sample>(pass, inBlocks, count);
        pass.groups += pass.GroupCount(pass.taps);
        pass.accumulate = true;
    }
}

}  // namespace

template <typename Sample, int Channels>
void FilterRow(const Sample* src, FilterSumRow sums, FilterPackedRow row, bool accumulate) {
    const ConstPlane underTaps(src, Channels * sizeof(Sample));
    using Reader = std::conditional_t<HasSsse3 && sizeof(Sample) == 1, ShufflingReader<Channels>,
                                      InterleavingReader<Sample>>;
    SumTaps<Reader, 1>({underTaps, row.groups, row.taps, {sums.data}, accumulate}, sums.count);
}

template void FilterRow<uint8_t, 1>(const uint8_t*, FilterSumRow, FilterPackedRow, bool);
template void FilterRow<uint8_t, 3>(const uint8_t*, FilterSumRow, FilterPackedRow, bool);
template void FilterRow<uint8_t, 4>(const uint8_t*, FilterSumRow, FilterPackedRow, bool);
template void FilterRow<int16_t, 1>(const int16_t*, FilterSumRow, FilterPackedRow, bool);

void Filter8uColumnRow(ConstPlane src, FilterSumRow sums, FilterPackedColumn column) {
    SumTaps<InterleavingReader<uint8_t>, 1>({src, column.groups, column.taps, {sums.data}, false},
                                            sums.count);
}

void Filter8uColumnRowPair(ConstPlane src, FilterSumRow upper, int32_t* lower,
                           FilterPackedColumnPair column) {
    SumTaps<InterleavingReader<uint8_t>, 2>({src, column.groups, column.taps, {upper.data, lower}, false},
                                            upper.count);
}

}  // namespace tintora::TINTORA_LEVEL
