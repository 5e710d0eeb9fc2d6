// Images for tests: in guarded memory, and in every placement that a caller might choose.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <iosfwd>
#include <span>
#include <vector>

#include "tests/support/guarded_buffer.h"
#include "tests/support/random.h"

namespace tintora::test {

/// How an image lies in memory.
struct Placement {
    const char* name = "tight";
    Flush flush = Flush::End;
    int gap = 0;           ///< Bytes between the image and that guard page.
    int padding = 0;       ///< Bytes between rows, at least.
    int stepMultiple = 1;  ///< The step is rounded up to a multiple of this.
    bool upwards = false;  ///< The step is negative.
};

inline constexpr Placement Placements[] = {
    {.name = "tight"},
    {.name = "tight at the front guard", .flush = Flush::Start},
    {.name = "aligned", .flush = Flush::Start, .padding = 1, .stepMultiple = 32},
    {.name = "odd step", .padding = 7},
    {.name = "odd address", .flush = Flush::Start, .gap = 1, .padding = 2},
    {.name = "word aligned", .flush = Flush::Start, .gap = 4, .padding = 4, .stepMultiple = 4},
    {.name = "upwards", .padding = 3, .upwards = true},
};

inline const Placement& RandomPlacement(Random& random) {
    return Placements[random.Next() % std::size(Placements)];
}

std::ostream& operator<<(std::ostream& out, const Placement& placement);

/// Row widths that reach every mix of lead-in, whole blocks and tail, for blocks of up to 64 pixels.
inline constexpr int SweepWidths[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 12, 13, 15,  16,
                                      17, 23, 24, 25, 31, 32, 33, 47, 48, 63, 64, 65, 100, 131};

/// `height` rows of `rowBytes`. The test fails if a byte outside the rows has changed when the image
/// is destroyed. Until it is given contents, it holds GuardedBuffer::Canary.
class TestImage {
public:
    TestImage(int rowBytes, int height, const Placement& placement = {});
    TestImage(int rowBytes, int height, const Placement& placement, Random& noise);
    ~TestImage();

    /// An image of the given samples, row after row.
    template <typename T>
    TestImage(const std::vector<T>& samples, int height, const Placement& placement = {})
        : TestImage(static_cast<int>(samples.size() * sizeof(T)) / height, height, placement) {
        CopyIn(samples.data());
    }

    template <typename T = uint8_t>
    T* data() const {
        return reinterpret_cast<T*>(Row(0));
    }
    int step() const { return step_; }
    uint8_t* Row(int y) const;

    /// The samples of all rows, without the padding.
    template <typename T = uint8_t>
    std::vector<T> Samples() const {
        std::vector<T> samples(static_cast<size_t>(rowBytes_) * height_ / sizeof(T));
        CopyOut(samples.data());
        return samples;
    }

    /// Whether an image that was given no contents still has none.
    bool IsUntouched() const { return GuardedBuffer::IsUntouched(memory_.bytes()); }

private:
    void CopyIn(const void* samples);
    void CopyOut(void* samples) const;

    int rowBytes_;
    int height_;
    int step_;
    GuardedBuffer memory_;
};

/// For EXPECT_TRUE: names the first byte that differs, where EXPECT_EQ would print both images.
testing::AssertionResult SameBytes(std::span<const uint8_t> actual, std::span<const uint8_t> expected);

}  // namespace tintora::test
