/*
 * Times alpha composition on full-HD four-channel frames. At start-up each operator name is paired
 * with its code by offset and registered for the plain and the premultiplied family.
 */
#include <iterator>

#include "benchmarks/measure.h"

namespace tintora::bench {
namespace {

void RegisterComposition(const std::string& name, int op) {
    RegisterAtEachLevel("AlphaComp8uC4/" + name, [op](benchmark::State& state) {
        // Built on the first run, then shared by every operator and level.
        static const Image a(FullHd, 4);
        static const Image b(FullHd, 4);
        static const Image dst(FullHd, 4);
        Measure(state, [op] {
            return AlphaComp8uC4(a.data(), a.step(), b.data(), b.step(), dst.data(), dst.step(), FullHd, op);
        });
    });
}

const Registration registration([] {
    const std::string operators[] = {"Over", "In", "Out", "Atop", "Xor", "Plus"};
    // The names must keep the order of the codes: "Out", at index 2, runs AlphaCompOver + 2.
    for (int i = 0; i < std::ssize(operators); ++i) {
        RegisterComposition(operators[i], AlphaCompOver + i);
        RegisterComposition(operators[i] + "Premul", AlphaCompOverPremul + i);
    }

    RegisterAtEachLevel("AlphaPremulConst8uC4", [](benchmark::State& state) {
        const Image image(FullHd, 4);
        Measure(state, [&] { return AlphaPremulConst8uC4(200, image.data(), image.step(), FullHd); });
    });
});

}  // namespace
}  // namespace tintora::bench
