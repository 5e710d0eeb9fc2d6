/*
 * Checks how a resize request is validated and how its source region and axis lengths are worked
 * out, without resizing anything. The fixture holds a valid AC4 request whose region sticks out of
 * the source on the right; its tests alter fields and look at the status, pointer or length that
 * comes back. A table test then covers ResizeAxis by itself.
 */
#include "primitives/resize/geometry.h"

#include <gtest/gtest.h>

#include <limits>

namespace tintora::test {
namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

class ResizeGeometryTest : public testing::Test {
protected:
    // Serves source and destination alike, as the tests need only addresses.
    uint8_t planes_[4][2000] = {};
    ResizeRequest request_ = {.src = {planes_[0], planes_[1], planes_[2], planes_[3]},
                              .srcSize = {10, 20},
                              .srcStep = 100,
                              .srcRoi = {7, 5, 10, 10},
                              .dst = {planes_[0], planes_[1], planes_[2], planes_[3]},
                              .dstStep = 100,
                              .dstSize = {4, 4},
                              .xFactor = 1,
                              .yFactor = 1,
                              .layout = AC4};
};

// The list runs from the check made last to the one made first. Faults stay in the request, so
// each new status proves that its check comes before those of the entries above it. StatusBadSize
// stands on both sides of StatusRoiOutsideSource: a negative region start is found before that
// check, an empty destination after it.
TEST_F(ResizeGeometryTest, AnEarlierCheckHidesEveryLaterOne) {
    // Each fault is added to those before it.
    const std::pair<void (*)(ResizeRequest&), Status> faults[] = {
        {[](ResizeRequest& r) { r.yFactor = 0; }, StatusBadFactor},
        {[](ResizeRequest& r) { r.dstSize.height = 0; }, StatusBadSize},
        {[](ResizeRequest& r) { r.srcRoi.x = r.srcSize.width; }, StatusRoiOutsideSource},
        {[](ResizeRequest& r) { r.srcRoi.y = -1; }, StatusBadSize},
        {[](ResizeRequest& r) { r.dst[0] = nullptr; }, StatusNullPointer},
    };
    EXPECT_EQ(CheckResizeRequest(request_), StatusOk);
    for (const auto& [spoil, status] : faults) {
        spoil(request_);
        EXPECT_EQ(CheckResizeRequest(request_), status);
    }
}

TEST_F(ResizeGeometryTest, BothAxesAreChecked) {
    ResizeRequest r = request_;
    const struct {
        // Refers into `r`, so assigning the good request to `r` undoes the previous case.
        int32_t& field;
        int32_t value;
        Status status;
    } cases[] = {
        {r.srcSize.width, 0, StatusBadSize},      {r.srcSize.height, 0, StatusBadSize},
        {r.srcRoi.x, -1, StatusBadSize},          {r.srcRoi.y, -1, StatusBadSize},
        {r.srcRoi.width, 0, StatusBadSize},       {r.srcRoi.height, 0, StatusBadSize},
        {r.srcRoi.x, 10, StatusRoiOutsideSource}, {r.srcRoi.y, 20, StatusRoiOutsideSource},
        {r.dstSize.width, 0, StatusBadSize},      {r.dstSize.height, 0, StatusBadSize},
    };
    for (const auto& c : cases) {
        r = request_;
        c.field = c.value;
        EXPECT_EQ(CheckResizeRequest(r), c.status) << &c - cases;
    }
}

TEST_F(ResizeGeometryTest, EveryPlaneInUseMustExist) {
    request_.planar = true;
    // Planar AC4 uses three planes, so a null fourth one is accepted until the layout becomes C4.
    request_.src[3] = nullptr;
    EXPECT_EQ(CheckResizeRequest(request_), StatusOk);
    request_.layout = C4;
    EXPECT_EQ(CheckResizeRequest(request_), StatusNullPointer);
}

TEST_F(ResizeGeometryTest, FindsAndClipsTheRegion) {
    // Columns 7 to 16 are asked for and the source ends at 9, which leaves 3; rows 5 to 14 all lie
    // within the 20.
    EXPECT_EQ(ResizeAxis::Columns(request_).srcLength, 3);
    EXPECT_EQ(ResizeAxis::Rows(request_).srcLength, 10);

    request_.kind = Kind16s;
    // Five rows of 100 bytes, then seven pixels: four 2-byte samples each when interleaved, one
    // per plane when planar.
    EXPECT_EQ(request_.SourceRegion(0).data, planes_[0] + 500 + 7 * 8);
    request_.planar = true;
    EXPECT_EQ(request_.SourceRegion(2).data, planes_[2] + 500 + 7 * 2);
}

// FitToRatio takes the factor as a scale, FitToStep as a step through the source. With 100 samples
// and 0.29, step 341 lands on 98.89, still within the last position 99, and step 342 does not;
// counting the one at 0 makes 342. Nearest cuts 100 / 0.29 = 344.8 to 344. The ratio rounds, so a
// product of 0.5 gives 1, while 0.4 gives no length and a false return.
TEST(ResizeAxisTest, SizesTheDestination) {
    constexpr int Empty = 0;
    const struct {
        int srcLength;
        double factor;
        int limit;
        int byRatio, byStep, byStepNearest;
    } cases[] = {
        {4, 2, 100, 8, 2, 2},
        {4, 2, 3, 3, 2, 3},               // Nearest keeps a limit that is only one too large.
        {100, 0.29, 1000, 29, 342, 344},  // The product is 28.999999999999996.
        {1, 0.5, 100, 1, 1, 2},
        {1, 0.4, 100, Empty, 1, 2},
        {4, 1e9, 100, 100, 1, 1},
        {4, Infinity, 100, 100, 1, 1},
        {4, 1e-300, 100, Empty, 100, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.srcLength << " by " << c.factor);
        ResizeAxis byRatio = {c.srcLength, 0, c.srcLength, c.limit, c.factor};
        ResizeAxis byStep = byRatio;
        ResizeAxis byStepNearest = byRatio;
        byStep.FitToStep(false);
        byStepNearest.FitToStep(true);
        EXPECT_EQ(byRatio.FitToRatio() ? byRatio.dstLength : Empty, c.byRatio);
        EXPECT_EQ(byStep.dstLength, c.byStep);
        EXPECT_EQ(byStepNearest.dstLength, c.byStepNearest);
    }
}

}  // namespace
}  // namespace tintora::test
