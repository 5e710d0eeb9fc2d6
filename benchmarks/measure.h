// Every benchmark reports `memcpys`: its time over that of copying one frame, taken in the same run.
// Both are the fastest of many, since whatever else the machine does can only add to them.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "primitives/primitives.h"

namespace tintora::bench {

inline constexpr ImageSize FullHd = {1920, 1080};
inline constexpr size_t Rgb32FrameBytes = size_t{4} * FullHd.width * FullHd.height;

/// Gap-free rows of noise, starting on a cache line.
class Image {
public:
    Image(ImageSize size, int bytesPerPixel);

    template <typename T = uint8_t>
    T* data() const {
        return reinterpret_cast<T*>(bytes_.get());
    }
    int step() const { return step_; }

private:
    struct Release {
        void operator()(uint8_t* bytes) const;
    };

    int step_;
    std::unique_ptr<uint8_t[], Release> bytes_;
};

/// Times `work`, which returns a Status or an HRESULT, against a memcpy of `frameBytes`. A result
/// other than 0 ends the program, since a refused call would measure nothing.
void Measure(benchmark::State& state, const std::function<int32_t()>& work,
             size_t frameBytes = Rgb32FrameBytes);

/// Registers `run` as name/L0 to name/L4, each with the entry points sent to that level. Levels that
/// the processor lacks are left out.
void RegisterAtEachLevel(const std::string& name, const std::function<void(benchmark::State&)>& run);

/// Runs a file's registrations at start-up.
struct Registration {
    explicit Registration(void (*registerAll)()) { registerAll(); }
};

}  // namespace tintora::bench
