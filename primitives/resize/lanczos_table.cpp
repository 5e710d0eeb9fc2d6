#include "primitives/resize/lanczos_table.h"

#include <numbers>
#include <type_traits>

namespace tintora {
namespace {

/// sin(pi n / d). Our own series, so that the table is constant data and no C library has a say in it.
constexpr double SineOfPiTimes(int n, int d) {
    const double angle = std::numbers::pi * (n % d) / d;
    double sum = 0;
    double term = angle;
    for (int power = 1; power < 40; power += 2) {
        sum += term;
        term *= -angle * angle / ((power + 1) * (power + 2));
    }
    return n / d % 2 == 0 ? sum : -sum;
}

constexpr auto ComputeTable() {
    constexpr int Steps = Lanczos3StepsPerPixel;
    std::remove_const_t<decltype(Lanczos3Table)> table = {1};
    for (int i = 1; i < Lanczos3Radius * Steps; ++i) {
        const double angle = std::numbers::pi * i / Steps;
        const double sines = SineOfPiTimes(i, Steps) * SineOfPiTimes(i, Lanczos3Radius * Steps);
        table[i] = static_cast<float>(Lanczos3Radius * sines / (angle * angle));
    }
    return table;
}

}  // namespace

constinit decltype(Lanczos3Table) Lanczos3Table = ComputeTable();

}  // namespace tintora
