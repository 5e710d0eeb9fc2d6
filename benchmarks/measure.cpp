/*
 * Supplies the images, the timing and the registration that the benchmarks share. A registered run
 * first selects its level, then makes its images and calls Measure, which keeps the fastest
 * iteration and divides it by the fastest memcpy.
 */
#include "benchmarks/measure.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

#include "tests/support/level_list.h"
#include "tests/support/random.h"

namespace tintora::bench {
namespace {

constexpr std::align_val_t CacheLine{64};
constexpr int MemcpyRuns = 50;
constexpr double Never = std::numeric_limits<double>::infinity();

template <typename Work>
double SecondsFor(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    // Makes the compiler treat the written memory as read, so the work cannot be dropped as dead
    // stores.
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double FastestMemcpy(size_t bytes) {
    static const Image from(FullHd, 4);
    static const Image to(FullHd, 4);
    double fastest = Never;
    for (int i = 0; i < MemcpyRuns; ++i) {
        fastest = std::min(fastest, SecondsFor([&] { std::memcpy(to.data(), from.data(), bytes); }));
    }
    return fastest;
}

}  // namespace

Image::Image(ImageSize size, int bytesPerPixel) : step_(size.width * bytesPerPixel) {
    // Twice the largest frame, so even a full RGB32 image can start at any of 8,294,401 offsets in
    // the noise.
    static const test::Bytes noise = test::Random().Noise(2 * Rgb32FrameBytes);
    static test::Random offsets;
    // Widened before the multiplication, which therefore cannot overflow an int.
    const size_t bytes = static_cast<size_t>(step_) * size.height;
    if (bytes > noise.size()) throw std::invalid_argument("The image is too large");
    bytes_.reset(static_cast<uint8_t*>(::operator new(bytes, CacheLine)));
    std::memcpy(data(), &noise[offsets.Next() % (noise.size() - bytes + 1)], bytes);
}

// Memory from the aligned operator new must go back through the matching aligned delete.
void Image::Release::operator()(uint8_t* bytes) const {
    ::operator delete(bytes, CacheLine);
}

void Measure(benchmark::State& state, const std::function<int32_t()>& work, size_t frameBytes) {
    if (frameBytes > Rgb32FrameBytes) throw std::invalid_argument("The reference frame is too large");
    // One untimed call comes first: it checks the result, which the timed loop ignores.
    if (const int32_t result = work()) throw std::runtime_error("Refused with " + std::to_string(result));

    double fastest = Never;
    for ([[maybe_unused]] auto iteration : state) fastest = std::min(fastest, SecondsFor(work));
    state.counters["memcpys"] = fastest / FastestMemcpy(frameBytes);
}

void RegisterAtEachLevel(const std::string& name, const std::function<void(benchmark::State&)>& run) {
    __builtin_cpu_init();  // This runs from static initialisers, perhaps before the runtime's own.
    // Stops at the first level the processor lacks, so higher ones are not tried.
    for (int level = 0; level < LevelCount && test::ProcessorHasLevel(level); ++level) {
        const auto runAtLevel = [=](benchmark::State& state) {
            // Must live until run returns, so that the level holds for the whole benchmark.
            const test::ScopedLevel selected(level);
            run(state);
        };
        benchmark::RegisterBenchmark((name + "/L" + std::to_string(level)).c_str(), runAtLevel);
    }
}

}  // namespace tintora::bench
