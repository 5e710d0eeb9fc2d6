#include "tests/support/test_image.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>

namespace tintora::test {
namespace {

int StepOf(int rowBytes, const Placement& placement) {
    const int multiple = placement.stepMultiple;
    const int step = (rowBytes + placement.padding + multiple - 1) / multiple * multiple;
    return placement.upwards ? -step : step;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Placement& placement) {
    return out << placement.name;
}

TestImage::TestImage(int rowBytes, int height, const Placement& placement)
    : rowBytes_(rowBytes),
      height_(height),
      step_(StepOf(rowBytes, placement)),
      memory_(static_cast<size_t>(std::abs(step_)) * (height - 1) + rowBytes, placement.flush,
              placement.gap) {}

TestImage::TestImage(int rowBytes, int height, const Placement& placement, Random& noise)
    : TestImage(rowBytes, height, placement) {
    for (int y = 0; y < height; ++y) noise.Fill({Row(y), static_cast<size_t>(rowBytes)});
}

TestImage::~TestImage() {
    const size_t stride = std::abs(step_);
    for (int y = 0; y < height_ - 1; ++y) {
        const auto padding = memory_.bytes().subspan(y * stride + rowBytes_, stride - rowBytes_);
        EXPECT_TRUE(GuardedBuffer::IsUntouched(padding)) << "Written between rows of " << rowBytes_;
    }
}

uint8_t* TestImage::Row(int y) const {
    return memory_.data() + static_cast<ptrdiff_t>(step_ < 0 ? y - (height_ - 1) : y) * step_;
}

void TestImage::CopyIn(const void* samples) {
    const auto* from = static_cast<const uint8_t*>(samples);
    for (int y = 0; y < height_; ++y, from += rowBytes_) std::copy_n(from, rowBytes_, Row(y));
}

void TestImage::CopyOut(void* samples) const {
    auto* to = static_cast<uint8_t*>(samples);
    for (int y = 0; y < height_; ++y) to = std::copy_n(Row(y), rowBytes_, to);
}

testing::AssertionResult SameBytes(std::span<const uint8_t> actual, std::span<const uint8_t> expected) {
    if (actual.size() != expected.size()) {
        return testing::AssertionFailure() << actual.size() << " bytes, expected " << expected.size();
    }
    if (std::equal(actual.begin(), actual.end(), expected.begin())) return testing::AssertionSuccess();
    const auto [got, wanted] = std::mismatch(actual.begin(), actual.end(), expected.begin());
    return testing::AssertionFailure()
           << "byte " << got - actual.begin() << " is " << int{*got} << ", expected " << int{*wanted};
}

}  // namespace tintora::test
