// The area average. For each destination row the source rows under it are summed column by column,
// those sums are summed block by block, and the block sums are scaled into samples.
#include <limits>

#include "primitives/core/row_helpers.h"
#include "primitives/core/work_buffer.h"
#include "primitives/resize/kernels/super_blocks.h"
#include "primitives/resize/kernels/super_columns.h"
#include "primitives/resize/super_kernels.h"

namespace tintora::TINTORA_LEVEL {
namespace area {
namespace {

template <typename Sample>
constexpr int32_t MaxSample = std::numeric_limits<Sample>::max();

/// Integer averages saturate, because float sums of white can drift above white.
template <typename Sample, typename Entry>
Sample ToSample(Entry sum, double scale) {
    if constexpr (std::is_same_v<Sample, float>) {
        return Weigh(sum, scale);
    } else {
        // Adding a half and truncating is the rounding rule here, and no sum is negative.
        const double biased = static_cast<double>(sum) * scale + 0.5;
        return static_cast<Sample>(Min(static_cast<int32_t>(biased), MaxSample<Sample>));
    }
}

/// The same for as many sums as fill a vector with samples.
template <typename Sample, typename Entry>
auto ToSamples(const Entry* sums, double scale) {
    const auto quad = [sums](int q) { return Doubles(Load<Quad<Entry>>(sums + 4 * q)); };
    const auto rounded = [=](int q) { return quad(q).TimesRounded(scale); };
    if constexpr (std::is_same_v<Sample, float>) {
        return quad(0).Times(scale);
    } else if constexpr (std::is_same_v<Sample, uint16_t>) {
        return PackU16(rounded(0), rounded(1));
    } else {
        return PackU8(PackI16(rounded(0), rounded(1)), PackI16(rounded(2), rounded(3)));
    }
}

template <typename Sample, typename Entry, bool SkipsFourth>
void WriteAverages(const Entry* sums, ptrdiff_t samples, double scale, uint8_t* __restrict dst) {
    ptrdiff_t i = 0;
    if constexpr (IsVectorLevel && HasQuads<Entry>) {
        constexpr ptrdiff_t PerVector = VectorBytes / sizeof(Sample);
        for (; i + PerVector <= samples; i += PerVector) {
            StoreResized<Sample, SkipsFourth>(dst + i * sizeof(Sample), ToSamples<Sample>(sums + i, scale));
        }
    }
    for (; i < samples; ++i) {
        if (IsResized<SkipsFourth>(i)) Store(dst + i * sizeof(Sample), ToSample<Sample>(sums[i], scale));
    }
}

/// The three steps, for one sample type, layout and mode.
template <typename Entry>
struct Steps {
    ResizeLayoutType layout;
    void (*sumColumns)(ConstPlane src, const AreaCover& rows, ptrdiff_t width, Entry* entries);
    void (*sumBlocks)(const Entry* entries, ColumnBlocks blocks, Entry* sums);
    void (*writeAverages)(const Entry* sums, ptrdiff_t samples, double scale, uint8_t* dst);
};

template <typename Entry>
void Clear(Entry* entries, int64_t count) {
    Zero8u(entries, count * int64_t{sizeof(Entry)});
}

template <typename Entry>
Status Average(const ResizeSuperArgs& args, const Steps<Entry>& steps) {
    // The last block can reach past the source. Those columns are in the row and stay 0, because they
    // count in the length of a run, and so in the order of its additions.
    const auto reach = static_cast<int64_t>(args.dstWidth * args.xRatio) + 2;
    const int64_t rowWidth = Max<int64_t>(reach, args.usedSrcWidth);
    const int64_t stride = PixelStride(steps.layout);
    const bool fractionalColumns = (args.mode & SuperFractionalColumns) != 0;

    const WorkBuffer<Entry> entries(rowWidth * stride + SpareEntries);
    if (!entries) return StatusOutOfMemory;
    const WorkBuffer<Entry> sums(args.dstWidth * stride + SpareEntries);
    if (!sums) return StatusOutOfMemory;
    const WorkBuffer<AreaCover> covers(fractionalColumns ? args.dstWidth : 0);
    if (fractionalColumns && !covers) return StatusOutOfMemory;

    Clear(entries.data(), rowWidth * stride + SpareEntries);
    if (fractionalColumns) {
        AreaWalk columns(args.xRatio, true, static_cast<int32_t>(rowWidth));
        for (int x = 0; x < args.dstWidth; ++x) covers[x] = columns.Next();
    }
    const ColumnBlocks blocks = {args.dstWidth, static_cast<ptrdiff_t>(args.xRatio), covers.data()};

    AreaWalk rows(args.yRatio, (args.mode & SuperFractionalRows) != 0, args.srcHeight);
    for (int y = 0; y < args.dstHeight; ++y) {
        if constexpr (AddsToEntries<Entry>) Clear(entries.data(), args.usedSrcWidth * stride);
        steps.sumColumns(args.src, rows.Next(), args.usedSrcWidth, entries.data());
        steps.sumBlocks(entries.data(), blocks, sums.data());
        steps.writeAverages(sums.data(), RowSamples(steps.layout, args.dstWidth), args.scale,
                            args.dst.Row(y));
    }
    return StatusOk;
}

template <typename Sample, ResizeLayoutType Layout, typename Entry, ResizeSuperMode Mode>
constexpr Steps<Entry> StepsFor = {Layout, SumColumns<Sample, Layout, Entry>, SumBlocks<Entry, Layout, Mode>,
                                   WriteAverages<Sample, Entry, Layout == AC4>};

/// Integer samples are summed exactly: in 32 bits, unless a block of white would not fit.
template <typename Sample, ResizeLayoutType Layout>
Status AverageWholeBlocks(const ResizeSuperArgs& args) {
    if constexpr (std::is_integral_v<Sample>) {
        const bool needs64Bits = args.xRatio * args.yRatio * MaxSample<Sample> > INT32_MAX;
        if (needs64Bits) return Average(args, StepsFor<Sample, Layout, int64_t, SuperWholeBlocks>);
    }
    return Average(args, StepsFor<Sample, Layout, ResizeSuperColumn<Sample>, SuperWholeBlocks>);
}

}  // namespace
}  // namespace area

namespace {

template <typename Sample, ResizeLayoutType Layout>
Status ResizeSuper(const ResizeSuperArgs& args) {
    using namespace area;
    if (args.mode == SuperWholeBlocks) return AverageWholeBlocks<Sample, Layout>(args);
    if (args.mode == SuperFractionalRows) {
        return Average(args, StepsFor<Sample, Layout, float, SuperFractionalRows>);
    }
    // Where columns are shared, the steps are the same whether or not rows are.
    return Average(args, StepsFor<Sample, Layout, float, SuperFractionalColumns>);
}

}  // namespace

constinit const ResizeSuperKernelTable ResizeSuperKernels = {{
    {ResizeSuper<uint8_t, C1>, ResizeSuper<uint8_t, C3>, ResizeSuper<uint8_t, AC4>, ResizeSuper<uint8_t, C4>},
    {ResizeSuper<uint16_t, C1>, ResizeSuper<uint16_t, C3>, ResizeSuper<uint16_t, AC4>,
     ResizeSuper<uint16_t, C4>},
    {ResizeSuper<float, C1>, ResizeSuper<float, C3>, ResizeSuper<float, AC4>, ResizeSuper<float, C4>},
}};

template <typename Sample, ResizeLayoutType Layout>
void ResizeSuperColSum(ConstPlane src, int width, int rows, ResizeSuperColumn<Sample>* sums) {
    area::SumColumns<Sample, Layout>(src, {.count = rows}, width, sums);
}

#define TINTORA_BUILD_COLUMN_SUMS(Sample)                                                           \
    template void ResizeSuperColSum<Sample, C1>(ConstPlane, int, int, ResizeSuperColumn<Sample>*);  \
    template void ResizeSuperColSum<Sample, C3>(ConstPlane, int, int, ResizeSuperColumn<Sample>*);  \
    template void ResizeSuperColSum<Sample, AC4>(ConstPlane, int, int, ResizeSuperColumn<Sample>*); \
    template void ResizeSuperColSum<Sample, C4>(ConstPlane, int, int, ResizeSuperColumn<Sample>*);

TINTORA_BUILD_COLUMN_SUMS(uint8_t)
TINTORA_BUILD_COLUMN_SUMS(uint16_t)
TINTORA_BUILD_COLUMN_SUMS(float)
#if TINTORA_LEVEL_NUMBER >= 1
TINTORA_BUILD_COLUMN_SUMS(int16_t)
#endif

}  // namespace tintora::TINTORA_LEVEL
