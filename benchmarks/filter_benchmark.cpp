/*
 * Times the 8-bit filters for one, three and four channels, each with a small and a larger kernel
 * at every available level.
 */
#include <vector>

#include "benchmarks/measure.h"

namespace tintora::bench {
namespace {

/// Square kernels. The taps' values do not change the time; the kind of divisor does.
struct KernelCase {
    const char* name;
    int side;
    int divisor;
};

// 16 is a power of two and 49 is not, which gives the two kinds of divisor.
constexpr KernelCase Kernels[] = {{"/3x3", 3, 16}, {"/7x7", 7, 49}};

void RegisterFilter(const std::string& name, decltype(Filter8uC1)* filter, int channels) {
    for (const KernelCase& k : Kernels) {
        RegisterAtEachLevel(name + k.name, [=](benchmark::State& state) {
            // The source has side - 1 extra columns and rows, so a 7x7 kernel reads from 1926x1086
            // pixels to fill 1920x1080. The anchor uses the same number.
            const int reach = k.side - 1;
            const Image src({FullHd.width + reach, FullHd.height + reach}, channels);
            const Image dst(FullHd, channels);
            const std::vector<int32_t> taps(k.side * k.side, 1);
            Measure(state, [&] {
                return filter(src.data(), src.step(), dst.data(), dst.step(), FullHd, taps.data(),
                              {k.side, k.side}, {reach, reach}, k.divisor);
            });
        });
    }
}

const Registration registration([] {
    RegisterFilter("Filter8uC1", Filter8uC1, 1);
    RegisterFilter("Filter8uC3", Filter8uC3, 3);
    RegisterFilter("Filter8uC4", Filter8uC4, 4);
});

}  // namespace
}  // namespace tintora::bench
