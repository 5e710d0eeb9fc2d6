/*
 * Turns a resize request into kernel calls. ResizeCore tests the request, settles the
 * interpolation, fits both axes to their destination sizes and builds one map for each axis; a Job
 * then fills offset and weight tables from those maps and runs one kernel on each plane in turn.
 * All planes share the same tables. Buffers are allocated and tables filled before the first
 * kernel call, so running out of memory leaves the destination untouched.
 */
#include "primitives/resize/resize_core.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "primitives/core/work_buffer.h"
#include "primitives/resize/axis_map.h"
#include "primitives/resize/resize.h"

namespace tintora {
namespace {

bool HasKernels(int interpolation, ResizeDataKind kind) {
    if (interpolation == InterpolationNearest || interpolation == InterpolationLinear) return true;
    // Cubic and Lanczos are refused for Kind16s. Every code other than the four named here fails
    // too, InterpolationSuper among them, which is why Job::Run may treat its default case as
    // Lanczos.
    return (interpolation == InterpolationCubic || interpolation == InterpolationLanczos) && kind != Kind16s;
}

/// An image that is too small for a window gets the next simpler one. The region has no say in this.
int LoweredFor(ImageSize image, int interpolation) {
    const int side = std::min(image.width, image.height);
    if (side < 2) return InterpolationNearest;
    // The minimum works because the codes grow with the window: 1, 2, 4, 16. With a side of 3,
    // Lanczos becomes min(16, 2) = 2, linear, while nearest stays 1.
    if (side < 4) return std::min<int>(interpolation, InterpolationLinear);
    if (side < 8) return std::min<int>(interpolation, InterpolationCubic);
    return interpolation;
}

ptrdiff_t InSamples(int step, ResizeDataKind kind) {
    // The shift divides by the sample size, which must be a power of two: a step of 1024 bytes
    // with 4-byte samples gives 1024 >> 2 = 256. A negative step keeps its sign.
    return step >> std::countr_zero<unsigned>(SampleBytes(kind));
}

/// A request that has been checked and sized: it builds the tables for one kernel and runs it on each plane.
class Job {
public:
    // The request is kept by reference and must outlive the Job, while the maps are copied. One
    // table holds both sets of offsets, and its size is added in 64 bits.
    Job(const ResizeRequest& request, const ResizeAxisMap& rows, const ResizeAxisMap& columns)
        : request_(request),
          rows_(rows),
          columns_(columns),
          offsets_(int64_t{rows.Count()} + columns.Count()) {}

    Status Run(int interpolation, const ResizeLevel& level) const {
        // The constructor has no status to return, so a failed allocation of the offsets is
        // reported here, before anything writes to them.
        if (!offsets_) return StatusOutOfMemory;
        const ResizeKernelTable& table = level.kernels;
        const ResizeDataKind kind = request_.kind;
        const bool isC1 = request_.PlaneLayout() == C1;
        switch (interpolation) {
            case InterpolationNearest:
                if (isC1) return Nearest(table.nearestC1[kind]);
                // Only C4 takes nearestC4. The other layouts that get here share nearestC3, and
                // the kernel is told the plane's layout in its arguments.
                return Nearest((request_.layout == C4 ? table.nearestC4 : table.nearestC3)[kind]);
            case InterpolationLinear: return Linear(isC1 ? table.linearC1 : table.linearCn);
            case InterpolationCubic: return Cubic((isC1 ? table.cubicC1 : table.cubicCn)[kind]);
            default: return Lanczos((isC1 ? table.lanczosC1 : table.lanczosCn)[kind], level);
        }
    }

private:
    ptrdiff_t* RowOffsets() const { return offsets_.data(); }
    // With 100 rows and 80 columns the table has 180 entries, and the column offsets start at
    // index 100.
    ptrdiff_t* ColOffsets() const { return offsets_.data() + rows_.Count(); }

    Status Nearest(ResizeNearestKernelFn kernel) const {
        rows_.Plain(RowOffsets(), nullptr);
        columns_.Plain(ColOffsets(), nullptr);
        return RunOnPlanes(kernel);
    }

    Status Linear(const ResizeLinearKernels& kernels) const {
        const auto weigh = [](const ResizeAxisMap& map, auto... tables) { map.Linear(tables...); };
        const ResizeDataKind kind = request_.kind;
        // Kind32f has a call of its own, so its Filter type can differ from the one that the three
        // integer kinds share in the conditional below.
        if (kind == Kind32f) return RunFilter(kernels.for32f, weigh);
        return RunFilter(kind == Kind8u    ? kernels.for8u
                         : kind == Kind16u ? kernels.for16u
                                           : kernels.for16s,
                         weigh);
    }

    Status Cubic(ResizeCubicKernelFn kernel) const {
        return RunFilter(kernel, [](const ResizeAxisMap& map, auto... tables) { map.Cubic(tables...); });
    }

    Status Lanczos(ResizeLanczosKernelFn kernel, const ResizeLevel& level) const {
        // One scratch buffer serves both axes in turn, so it is as long as the longer one. Each
        // axis turns its fractions into weights before the next overwrites them.
        const WorkBuffer<float> fractions(std::max(rows_.Count(), columns_.Count()));
        if (!fractions) return StatusOutOfMemory;
        const auto weigh = [&](const ResizeAxisMap& map, ptrdiff_t* offsets, ResizeTapWeights6* weights) {
            map.Plain(offsets, fractions.data());
            level.lanczosWeights(fractions.data(), map.Count(), weights);
        };
        const ImageRect& roi = request_.srcRoi;
        const ImageSize& image = request_.srcSize;
        // The window may reach beyond the region but not beyond the image, so the limits count
        // from the region's origin. With an image 100 wide and roi.x = 10 they are 10 and 90:
        // columns -10 to 89 exist. The empty first part is filled in by RunFilter.
        return RunFilter(kernel, weigh, {{}, roi.x, roi.y, image.width - roi.x, image.height - roi.y});
    }

    /// Gives `filter` its ring, and its weights from `weigh(map, offsets, weights)`.
    template <typename Filter, typename Weigh>
    Status RunFilter(ResizeFilterKernelFn<Filter> kernel, Weigh weigh, Filter filter = {}) const {
        // Each ring row starts on a 32-byte boundary. The gap keeps the rows of a width that is a power of
        // two from competing for the same cache sets.
        constexpr int64_t Gap = 16;
        const int64_t rowValues = int64_t{columns_.Count()} * ResizedChannels(request_.PlaneLayout());
        // Gap counts values, not bytes. A row of 300 values is rounded up to 304 and then gets 16
        // more, a step of 320; one of 1024 gets 1040.
        const int64_t ringStep = (rowValues + Gap - 1) / Gap * Gap + Gap;

        const WorkBuffer<typename Filter::Weights> rowWeights(rows_.Count());
        if (!rowWeights) return StatusOutOfMemory;
        const WorkBuffer<typename Filter::Weights> colWeights(columns_.Count());
        if (!colWeights) return StatusOutOfMemory;
        const WorkBuffer<typename Filter::Value> ring(Filter::Taps * ringStep);
        if (!ring) return StatusOutOfMemory;

        weigh(rows_, RowOffsets(), rowWeights.data());
        weigh(columns_, ColOffsets(), colWeights.data());
        // The filter only borrows these buffers. They are locals of this function, so the kernels
        // have to finish before it returns.
        filter.rowWeights = rowWeights.data();
        filter.colWeights = colWeights.data();
        for (int k = 0; k < Filter::Taps; ++k) filter.rowBuffers[k] = &ring[k * ringStep];
        return RunOnPlanes([&](const ResizeKernelArgs& args) { kernel(args, filter); });
    }

    template <typename Kernel>
    Status RunOnPlanes(Kernel kernel) const {
        for (int plane = 0; plane < request_.PlaneCount(); ++plane) {
            // Offsets and steps both count samples, so the byte steps of the request are converted
            // here.
            kernel({.src = request_.SourceRegion(plane).data,
                    .dst = request_.dst[plane],
                    .srcStep = InSamples(request_.srcStep, request_.kind),
                    .dstStep = InSamples(request_.dstStep, request_.kind),
                    .dstWidth = columns_.Count(),
                    .dstHeight = rows_.Count(),
                    .rowOffsets = RowOffsets(),
                    .colOffsets = ColOffsets(),
                    .layout = request_.PlaneLayout()});
        }
        return StatusOk;
    }

    const ResizeRequest& request_;
    ResizeAxisMap rows_;
    ResizeAxisMap columns_;
    WorkBuffer<ptrdiff_t> offsets_;  ///< The rows' and then the columns'.
};

}  // namespace

Status ResizeCore(const ResizeRequest& request, const ResizeMapping& mapping, const ResizeLevel& level) {
    if (const Status status = CheckResizeRequest(request)) return status;
    // The test uses the requested code, before any lowering: cubic on Kind16s is refused even for
    // an image so small that it would have become linear.
    if (!HasKernels(mapping.interpolation, request.kind)) return StatusBadInterpolation;
    // NaN compares false with every number, so it needs a test of its own. Coming after the
    // interpolation test, it lets a bad code be reported first.
    if (std::isnan(request.xFactor) || std::isnan(request.yFactor)) return StatusBadFactor;

    const int interpolation = LoweredFor(request.srcSize, mapping.interpolation);
    const bool nearest = interpolation == InterpolationNearest;
    ResizeAxis columns = ResizeAxis::Columns(request);
    ResizeAxis rows = ResizeAxis::Rows(request);
    if (mapping.sizeMode == ResizeSizeMode::SourceStep) {
        // Fitting changes the axes, so it has to come before the maps are built from them. Only
        // the ratio mode can fail here, and if the columns fail the rows are not tried.
        columns.FitToStep(nearest);
        rows.FitToStep(nearest);
    } else if (!columns.FitToRatio() || !rows.FitToRatio()) {
        return StatusEmptyDestination;
    }

    // The last argument is the distance between neighbours in samples: a whole source row here,
    // one pixel for the columns.
    const ResizeAxisMap rowMap(rows, mapping.sizeMode, nearest, mapping.yShift,
                               InSamples(request.srcStep, request.kind));
    const ResizeAxisMap columnMap(columns, mapping.sizeMode, nearest, mapping.xShift,
                                  PixelStride(request.PlaneLayout()));
    return Job(request, rowMap, columnMap).Run(interpolation, level);
}

}  // namespace tintora
