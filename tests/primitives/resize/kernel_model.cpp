/*
 * Computes, one sample at a time, the values a resize kernel should give at a given level, down to
 * the last bit of float rounding. ModelKernel walks the rows, columns and resized channels of a
 * Scene; for each, Model::At filters source rows horizontally, then combines the results
 * vertically. Float sums depend on the order of addition, so orders are written as strings such as
 * "(0+1)+(2+3)" and evaluated by AddAsWritten. The string is chosen by level, family, layout,
 * sample kind and place in the row. Regrouping an expression here, though equal on paper, can
 * change the result.
 */
#include "tests/primitives/resize/kernel_model.h"

#include <algorithm>
#include <cmath>

#include "tests/primitives/resize/fixtures.h"

namespace tintora::test {
namespace {

using Taps = std::array<float, 6>;

/// Of level 0, levels 1 to 3, and level 4.
const char* ByLevel(int level, const char* plain, const char* vector, const char* avx = nullptr) {
    // A null `avx` makes level 4 add in the same order as levels 1 to 3.
    return level == 0 ? plain : level == 4 && avx ? avx : vector;
}

// Adds from left to right and calls itself at an opening bracket. `order` is a reference, so the
// caller carries on behind the bracket that the inner call closed.
float AddUntilBracket(std::string_view& order, const float* terms) {
    // Negative zero is the start that changes nothing: +0 plus a term of -0 would give +0 and lose
    // the sign.
    float sum = -0.0f;
    while (!order.empty()) {
        const char symbol = order.front();
        order.remove_prefix(1);
        if (symbol == ')') break;
        if (symbol != '+') sum += symbol == '(' ? AddUntilBracket(order, terms) : terms[symbol - '0'];
    }
    return sum;
}

/// Term 6 is `extra`.
float AddProducts(const char* order, const TapWeights& w, const Taps& s, float extra = 0) {
    const float terms[] = {w[0] * s[0], w[1] * s[1], w[2] * s[2], w[3] * s[3],
                           w[4] * s[4], w[5] * s[5], extra};
    return AddAsWritten(order, terms);
}

// Newton's forward differences through four samples, with p = t + 1 because the first sample lies
// one step before the point where t is 0. Samples 0, 1, 8, 27 at t = 0.5 give 0 + 1.5 + 2.25 -
// 0.375 = 3.375, the cube of 1.5. The constant is the float just below the one nearest to a third,
// so it cannot be swapped for a division by 3.
float VectorCubic(float t, const Taps& s) {
    const float p = t + 1, a = (t * 0.5f) * p, b = ((t - 1) * 0.333333313f) * a;
    const float d1 = s[1] - s[0], d2 = (s[2] - s[1]) - d1, d3 = ((s[3] - s[2]) - s[2]) + (s[1] - d2);
    return (s[0] + p * d1) + (a * d2 + b * d3);
}

// The same polynomial as VectorCubic, with its differences and final sum grouped by direction and
// level.
float ScalarCubic(float t, const Taps& s, bool horizontal, int level) {
    const float p = 1 + t, a = (t * p) * 0.5f, b = ((t - 1) * a) / 3;
    const float d1 = s[1] - s[0];
    const float d2 = horizontal ? (s[2] - s[1]) - d1 : (s[2] - d1) - s[1];
    float d3 = (((s[3] - d2) - s[2]) - s[2]) + s[1];
    if (horizontal) d3 = ((level == 4 ? 0 - ((s[2] - s[1]) + s[2]) : (s[1] - s[2]) - s[2]) + s[3]) - d2;
    const float terms[] = {s[0], p * d1, a * d2, b * d3};
    const char* order =
        level == 4 ? (horizontal ? "0+1+2+3" : "1+2+3+0") : (horizontal ? "0+3+2+1" : "3+2+1+0");
    return AddAsWritten(order, terms);
}

// Rounds halves up. Shift 14 undoes the scale of the weights; for 8-bit samples the horizontal
// shift of 8 keeps six extra bits, which the vertical shift of 20 removes. Samples 10 and 13 at
// equal weights thus give 736, or 11.5 * 64, and two such rows end as 12.
float BlendFixed(const Target& target, const Taps& s, int shift) {
    const double second = FixedPointWeight(target);
    return std::floor(std::ldexp((16384 - second) * s[0] + second * s[1], -shift) + 0.5);
}

class Model {
public:
    Model(const Scene& scene, int level)
        : scene_(scene), level_(level), width_(std::ssize(scene.columns)), taps_(TapsOf(scene.family)) {
        for (int x = 0; x < width_; ++x) {
            // This count also serves as the index where the inside run starts, which holds as long
            // as column positions do not decrease.
            if (TapsOutside(x) < 0) ++runStart_;
            if (TapsOutside(x) == 0) ++runLength_;
        }
    }

    float At(int x, int y, int channel) const {
        Taps rows = {};
        for (int j = 0; j < taps_; ++j) {
            Taps samples = {};
            for (int i = 0; i < taps_; ++i) {
                samples[i] = Sample(scene_.columns[x].position + First() + i,
                                    scene_.rows[y].position + First() + j, channel);
            }
            rows[j] = Horizontal(x, samples);
        }
        return Vertical(scene_.rows[y], rows, x, channel);
    }

private:
    int First() const { return -((taps_ - 1) / 2); }
    bool IsFloat() const { return scene_.kind == Kind32f; }
    bool IsC1() const { return scene_.layout == C1; }

    float Sample(int x, int y, int channel) const {
        // Held to the whole image, so a tap beyond an edge repeats the edge sample.
        x = std::clamp(scene_.origin.x + x, 0, scene_.image.width - 1);
        y = std::clamp(scene_.origin.y + y, 0, scene_.image.height - 1);
        return scene_.samples[y * SamplesInRow(scene_.layout, scene_.image.width) +
                              x * PixelStride(scene_.layout) + channel];
    }

    /// Negative on the left.
    int TapsOutside(int x) const {
        // With origin 0, 10 columns and six taps, position 1 starts at -1 and gives -1; position 8
        // starts at 6 and gives 6 + 6 - 10 = 2. A window that passes both edges counts as left.
        const int first = scene_.origin.x + scene_.columns[x].position + First();
        return first < 0 ? first : std::max(first + taps_ - scene_.image.width, 0);
    }

    float Horizontal(int x, const Taps& s) const {
        const TapWeights& w = scene_.columns[x].weights;
        // The columns behind the last whole four: 8 and 9 of 10.
        const bool tail = IsC1() && x >= width_ / 4 * 4;
        switch (scene_.family) {
            case Family::Nearest: return s[0];
            case Family::Linear:
                return IsFloat() ? s[0] + (s[1] - s[0]) * w[0]
                                 : BlendFixed(scene_.columns[x], s, scene_.kind == Kind8u ? 8 : 14);
            case Family::Cubic:
                return level_ == 0 || tail ? ScalarCubic(w[0], s, true, level_) : VectorCubic(w[0], s);
            case Family::FourTap:
                if (!IsC1()) return AddProducts(ByLevel(level_, "0+1+2+3", "(0+3)+(1+2)"), w, s);
                return AddProducts(ByLevel(level_, "3+2+1+0", tail ? "(0+2)+(1+3)" : "(0+1)+(2+3)"), w, s);
            default:
                return TapsOutside(x) != 0 ? Folded(TapsOutside(x), w, s) : AddProducts(SixTapOrder(x), w, s);
        }
    }

    const char* SixTapOrder(int x) const {
        if (level_ == 0) return IsC1() && scene_.family == Family::SixTap ? "5+4+3+2+1+0" : "0+1+2+3+4+5";
        const int place = x - runStart_;
        if (!IsC1()) return "(0+1)+(2+3)+(4+5)";
        if (level_ == 4 && IsFloat()) {
            if (place >= runLength_ / 4 * 4) return "(0+2+4)+(1+3+5)";
            return place % 2 == 0 ? "(0+1)+(2+3)+(4+5)" : "(0+1)+((2+3)+(4+5))";
        }
        const bool aligned = (x % 2 == 0) == scene_.weightsAligned;
        // The second test singles out the last column of an odd run, place 6 of 7. In an even run
        // no place reaches that value.
        return aligned || place == runLength_ / 2 * 2 ? "(0+4+2)+(1+5+3)" : "(0+2+4)+(1+3+5)";
    }

    // Taps beyond an edge see the same sample as the tap on it, so their weights are summed first
    // and multiplied once, as term 6. With two taps off the left, weights 0 to 2 share s[0] and
    // the products 3 to 5 remain.
    float Folded(int outside, const TapWeights& w, const Taps& s) const {
        const bool floatC1 = IsFloat() && IsC1();
        const auto fold = [&](const char* weights, const char* products) {
            return AddProducts(products, w, s, AddAsWritten(weights, w.data()) * s[outside < 0 ? 0 : 5]);
        };
        switch (outside) {
            case -2:
                return fold("0+1+2",
                            ByLevel(level_, "3+4+5+6", "3+5+4+6", floatC1 ? "(6+3)+(4+5)" : nullptr));
            case -1: return fold("0+1", ByLevel(level_, "2+3+4+5+6", "2+3+5+4+6", "(2+3)+(4+5)+6"));
            case 1: return fold("4+5", ByLevel(level_, "0+1+2+3+6", "0+1+2+3+6", "(0+1)+(2+3)+6"));
            case 2:
                // At level 4, except for float C1, the order also depends on whether origin.x is
                // 0; if not, the null selects the vector order.
                return fold(ByLevel(level_, "3+4+5", "3+5+4", "3+4+5"),
                            ByLevel(level_, "0+1+2+6", "0+1+2+6",
                                    floatC1                ? "(0+1)+(2+6)"
                                    : scene_.origin.x == 0 ? "2+0+1+6"
                                                           : nullptr));
            default: return fold(ByLevel(level_, "2+3+4+5", "2+3+5+4", "2+3+4+5"), "0+1+6");
        }
    }

    float Vertical(const Target& row, const Taps& r, int x, int channel) const {
        const TapWeights& w = row.weights;
        const int channels = ResizedChannels(scene_.layout);
        const bool floatAC4 = IsFloat() && scene_.layout == AC4;
        const bool firstLast = scene_.kind == Kind16s && !(scene_.layout == AC4 && channel == 0);
        switch (scene_.family) {
            case Family::Nearest: return r[0];
            case Family::Linear:
                return IsFloat() ? r[0] * (1 - w[0]) + r[1] * w[0]
                                 : BlendFixed(row, r, scene_.kind == Kind8u ? 20 : 14);
            case Family::Cubic:
                // Counts samples, not pixels: 5 pixels of 3 channels make 15, of which the first
                // 12 go in fours and the last 3 take the scalar form.
                if (level_ > 0 && !floatAC4 && x * channels + channel < width_ * channels / 4 * 4) {
                    return Rounded(VectorCubic(w[0], r), true);
                }
                return Rounded(ScalarCubic(w[0], r, false, level_), false);
            case Family::FourTap:
                if (level_ == 0) return Rounded(AddProducts(firstLast ? "1+2+3+0" : "0+1+2+3", w, r), false);
                return Saturated(AddProducts("(0+1)+(2+3)", w, r), std::nearbyint);
            default:
                // Term 6 is the default 0 here. Beginning with +0 turns a sum of nothing but
                // negative zeros into +0, where the plain order would keep it negative.
                return Rounded(
                    AddProducts(ByLevel(level_, firstLast ? "1+2+3+4+5+0" : "0+1+2+3+4+5", "6+0+1+2+3+4+5",
                                        IsFloat() && !floatAC4 ? "(0+1)+(2+3)+(4+5)" : nullptr),
                                w, r),
                    level_ > 0);
        }
    }

    float Rounded(float sum, bool inFloat) const {
        if (IsFloat()) return sum;
        // Goes slightly more than a half away from zero, then truncates: 2.5 gives 3 and -2.5
        // gives -3. The `inFloat` sum is rounded to float before it widens to double, so the two
        // constants are not interchangeable.
        return Saturated(sum <= 0  ? (sum - 1e-7) - 0.5
                         : inFloat ? sum + 0.50000012f
                                   : sum + 0.5000001,
                         std::trunc);
    }

    float Saturated(double value, double (*toWhole)(double)) const {
        if (IsFloat()) return value;
        const double lowest = scene_.kind == Kind16s ? -32768 : 0;
        const double highest = lowest + (scene_.kind == Kind8u ? 255 : 65535);
        // Clamping has to come before the cast, as converting an out-of-range double to int is
        // undefined. A clamp does not stop NaN, so that is caught apart and becomes 0.
        return std::isnan(value) ? 0 : static_cast<int>(std::clamp(toWhole(value), lowest, highest));
    }

    // Not owned, so the scene must outlive the model.
    const Scene& scene_;
    int level_;
    int width_;
    int taps_;
    int runStart_ = 0;  ///< The columns whose windows lie inside the image.
    int runLength_ = 0;
};

}  // namespace

int TapsOf(Family family) {
    // Indexed by the enumerator's value, so the list has to follow the order of Family.
    return std::array{1, 2, 4, 6, 4, 6}[static_cast<int>(family)];
}

int FixedPointWeight(const Target& target) {
    // Cuts off rather than rounds: 0.3 * 16384 = 4915.2 gives 4915.
    return static_cast<int>(target.weights[0] * 16384);
}

std::vector<float> ModelKernel(const Scene& scene, int level) {
    const Model model(scene, level);
    std::vector<float> result;
    for (int y = 0; y < std::ssize(scene.rows); ++y) {
        for (int x = 0; x < std::ssize(scene.columns); ++x) {
            for (int c = 0; c < ResizedChannels(scene.layout); ++c) result.push_back(model.At(x, y, c));
        }
    }
    return result;
}

// Takes its own copy of the view, since AddUntilBracket uses up the one it is given.
float AddAsWritten(std::string_view order, const float* terms) {
    return AddUntilBracket(order, terms);
}

}  // namespace tintora::test
