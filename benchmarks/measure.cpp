#include "benchmarks/measure.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <new>
#include <stdexcept>
#include <vector>

#include "tests/support/level_list.h"
#include "tests/support/random.h"

namespace tintora::bench {
namespace {

constexpr std::align_val_t CacheLine{64};

template <typename Work>
double SecondsFor(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

double MemcpySeconds(size_t bytes) {
    static const Image from(FullHd, 4);
    static const Image to(FullHd, 4);
    std::vector<double> seconds(21);
    for (double& s : seconds) s = SecondsFor([&] { std::memcpy(to.data(), from.data(), bytes); });
    return Median(seconds);
}

}  // namespace

Image::Image(ImageSize size, int bytesPerPixel) : step_(size.width * bytesPerPixel) {
    static test::Random random;
    const size_t bytes = static_cast<size_t>(step_) * size.height;
    bytes_.reset(static_cast<uint8_t*>(::operator new(bytes, CacheLine)));
    random.Fill({data(), bytes});
}

void Image::Release::operator()(uint8_t* bytes) const {
    ::operator delete(bytes, CacheLine);
}

void Measure(benchmark::State& state, const std::function<int32_t()>& work, size_t frameBytes) {
    if (frameBytes > Rgb32FrameBytes) throw std::invalid_argument("The reference frame is too large");
    if (const int32_t result = work()) throw std::runtime_error("Refused with " + std::to_string(result));

    std::vector<double> seconds;
    for ([[maybe_unused]] auto iteration : state) seconds.push_back(SecondsFor(work));
    state.counters["memcpys"] = Median(seconds) / MemcpySeconds(frameBytes);
}

void RegisterAtEachLevel(const std::string& name, const std::function<void(benchmark::State&)>& run) {
    __builtin_cpu_init();  // This runs from static initialisers, perhaps before the runtime's own.
    for (int level = 0; level < LevelCount && test::ProcessorHasLevel(level); ++level) {
        const auto runAtLevel = [=](benchmark::State& state) {
            const test::ScopedLevel selected(level);
            run(state);
        };
        benchmark::RegisterBenchmark((name + "/L" + std::to_string(level)).c_str(), runAtLevel);
    }
}

}  // namespace tintora::bench
