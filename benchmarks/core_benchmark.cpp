#include "benchmarks/measure.h"

namespace tintora::bench {
namespace {

template <typename Sample>
void RegisterCopy(const char* name, Status (*copy)(const Sample*, int, Sample*, int, ImageSize), int srcBytes,
                  int dstBytes) {
    RegisterAtEachLevel(name, [=](benchmark::State& state) {
        const Image src(FullHd, srcBytes);
        const Image dst(FullHd, dstBytes);
        Measure(state,
                [&] { return copy(src.data<Sample>(), src.step(), dst.data<Sample>(), dst.step(), FullHd); });
    });
}

const Registration registration([] {
    RegisterCopy("Copy8uC4", Copy8uC4, 4, 4);
    RegisterCopy("Copy8uC3", Copy8uC3, 3, 3);
    RegisterCopy("Copy16uC1", Copy16uC1, 2, 2);
    RegisterCopy("Copy8uC1", Copy8uC1, 1, 1);
    RegisterCopy("CopyChannel8uC4C1", CopyChannel8uC4C1, 4, 1);
    RegisterCopy("Copy8uC3ToC4", Copy8uC3ToC4, 3, 4);
    RegisterCopy("Copy8uC4ToC3", Copy8uC4ToC3, 4, 3);
});

}  // namespace
}  // namespace tintora::bench
