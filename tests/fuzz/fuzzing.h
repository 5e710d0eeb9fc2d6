// What the fuzzers share. Their main oracle is the sanitizers, so every buffer is exactly as large as
// its contract asks.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>
#include <sanitizer/asan_interface.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <utility>

#include "tests/support/level_list.h"
#include "tests/support/random.h"

namespace tintora::test {

inline void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "Broken promise: %s\n", what);
    std::abort();
}

/// A larger image would only make the run slow.
inline constexpr size_t LargestFuzzedImage = 1 << 16;

/// Cut from one stock, since making noise under instrumentation costs more than the call under test.
inline Bytes Noise(size_t count, uint16_t offset = 0) {
    static const Bytes stock = Random().Noise(LargestFuzzedImage + UINT16_MAX);
    Require(count <= LargestFuzzedImage, "the fuzzer keeps its images small");
    return {stock.begin() + offset, stock.begin() + offset + static_cast<ptrdiff_t>(count)};
}

class Input : public FuzzedDataProvider {
public:
    using FuzzedDataProvider::FuzzedDataProvider;

    int Between(int low, int high) { return ConsumeIntegralInRange(low, high); }
    bool OneIn(int count) { return Between(1, count) == count; }

    /// Mostly up to `usual`, but now and then any int at all, and often one at the edge of something.
    int Wild(int usual) {
        switch (Between(0, 15)) {
            case 15: return ConsumeIntegral<int>();
            case 14:
                return PickValueInArray(
                    {INT32_MIN, INT32_MIN + 1, -1, 1 << 16, 1 << 29, INT32_MAX - 1, INT32_MAX});
            case 13: return -Between(1, usual);
            default: return Between(0, usual);
        }
    }

    /// Mostly in the range, but now and then any bits at all: NaN, infinite, tiny or huge.
    double Wild(double low, double high) {
        if (OneIn(8)) return std::bit_cast<double>(ConsumeIntegral<uint64_t>());
        return low + (high - low) * Between(0, 60'000) / 60'000;
    }

    /// A size that is usually valid.
    ImageSize Size(int widest, int highest) { return {Between(-1, widest), Between(-1, highest)}; }

    int Level() {
        int level = Between(0, LevelCount - 1);
        while (!ProcessorHasLevel(level)) --level;
        return level;
    }
};

/// The images of one call, full of noise, at any alignment and with any step that keeps their rows
/// apart. All but the rows is poisoned, as closely as AddressSanitizer can.
class Images {
public:
    struct View {
        uint8_t* data;
        int step;
    };

    explicit Images(Input& input) : input_(input) {}

    ~Images() {
        for (Bytes& block : blocks_) ASAN_UNPOISON_MEMORY_REGION(block.data(), block.size());
    }

    View Add(int rowBytes, int height) {
        rowBytes = std::max(rowBytes, 0);
        height = std::max(height, 1);
        const bool aligned = input_.OneIn(3);
        const int front = aligned ? 16 : input_.Between(1, 16);
        const int stride =
            aligned ? (rowBytes + 15) / 16 * 16 : rowBytes + input_.PickValueInArray({0, 1, 2, 9, 24});
        Bytes& block = blocks_.emplace_back(
            Noise(front + (height - 1) * stride + rowBytes, input_.ConsumeIntegral<uint16_t>()));

        uint8_t* const first = block.data() + front;
        ASAN_POISON_MEMORY_REGION(block.data(), block.size());
        for (int y = 0; y < height; ++y) ASAN_UNPOISON_MEMORY_REGION(first + y * stride, rowBytes);
        return input_.OneIn(4) ? View{first + (height - 1) * stride, -stride} : View{first, stride};
    }

    /// Every byte as it is now, padding included. No image may be used afterwards.
    std::deque<Bytes> Take() {
        for (Bytes& block : blocks_) ASAN_UNPOISON_MEMORY_REGION(block.data(), block.size());
        return std::exchange(blocks_, {});
    }

private:
    Input& input_;
    std::deque<Bytes> blocks_;
};

struct Outcome {
    Status status;
    bool sameAtEveryLevel = true;  ///< The bytes, that is. The status always is.
};

/// Makes the call that `run(input, images)` reads from the input, at level 0 and at one other level.
template <typename Run>
void CompareLevels(const uint8_t* data, size_t size, Run run) {
    const auto replay = [&](bool atLevel0) {
        Input input(data, size);
        const int chosen = input.Level();
        const ScopedLevel selected(atLevel0 ? 0 : chosen);
        Images images(input);
        const Outcome outcome = run(input, images);
        return std::pair(outcome, images.Take());
    };
    const auto [outcome, bytes] = replay(false);
    const auto [plainOutcome, plainBytes] = replay(true);
    Require(outcome.status == plainOutcome.status, "every level gives the same status");
    Require(!outcome.sameAtEveryLevel || bytes == plainBytes, "every level gives the same bytes");
}

}  // namespace tintora::test
