// One way to hold, call and check all colour conversions, whatever their layouts.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "primitives/primitives.h"
#include "tests/support/test_image.h"

namespace tintora::test {

enum class Format { Yuy2, Yvyu, Uyvy, I420, Yv12, I422, Rgb555, Rgb565, Rgb24, Rgb32 };

bool IsPlanar(Format format);
bool Is420(Format format);

/// An image's arguments. A packed image uses the first entry of each array.
struct Operand {
    uint8_t* const* planes;
    const int* steps;
};

/// An image in guarded memory. The two chroma planes never have the same step.
class Picture {
public:
    /// With `roundsUp` the chroma planes also cover an odd last column and row.
    Picture(Format format, ImageSize size, const Placement& placement = {}, bool roundsUp = true);

    Operand operand() const { return {planes_, steps_}; }
    int step() const { return steps_[0]; }
    bool IsAligned() const;

    /// The samples that serve a pixel of a YUV image, and the bytes of a pixel of a packed image.
    uint8_t& Y(int x, int y) const;
    uint8_t& U(int x, int y) const { return Chroma(x, y, false); }
    uint8_t& V(int x, int y) const { return Chroma(x, y, true); }
    uint8_t* Pixel(int x, int y) const;

    void FillWithNoise(uint64_t seed) const;
    Bytes Samples() const;

    const Format format;
    const ImageSize size;

private:
    uint8_t& Chroma(int x, int y, bool isV) const;

    std::vector<std::unique_ptr<TestImage>> images_;
    std::vector<ImageSize> byteSizes_;
    uint8_t* planes_[3] = {};
    int steps_[3] = {};
};

/// What the RGB32 decoders are given; only its low byte may arrive.
inline constexpr int Alpha = 0x1A7;

/// What becomes of an odd last column, and in 4:2:0 of an odd last row.
enum class Odd { Converted, Skipped, Reported };

struct Conversion {
    const char* name;
    Status (*call)(Operand src, Operand dst, ImageSize roi);
    Format from;
    Format to;
    ImageSize minimum;
    Odd odd;

    /// The part of a region that gets converted, and the status that goes with it.
    ImageSize Covered(ImageSize roi) const;
    Status Result(ImageSize roi) const;
};

std::span<const Conversion> Repackers();
std::span<const Conversion> Encoders();
std::span<const Conversion> Decoders();
std::vector<Conversion> AllConversions();
Conversion Named(const char* name);

/// Writes what pixel (x, y) should become.
using Model = std::function<void(const Picture& src, const Picture& dst, int x, int y)>;

/// Converts noise. The destination must end up as the model leaves it, in every byte.
void CheckAgainstModel(const Conversion& c, const Model& model, ImageSize roi, const Placement& from,
                       const Placement& to);

/// The same for every kind of width, height and placement, and for enough pixels to show a factor
/// or an offset that is slightly off.
void SweepAgainstModel(const Conversion& c, const Model& model);

}  // namespace tintora::test
