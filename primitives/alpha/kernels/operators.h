// The one formula of composition: A times a weight, plus B times a weight. An operator is its pair of
// weights, and reads only the rows that these call for.
#pragma once

#include <cstdint>

#include "primitives/alpha/kernels/operands.h"

namespace tintora::TINTORA_LEVEL::composition {

/// How much of an operand shows: none, all, the part inside the other operand, or the part outside.
enum class Weight { None, All, Inside, Outside };

struct Operator {
    Weight a;
    Weight b;

    constexpr bool operator==(const Operator&) const = default;
};

inline constexpr Operator Over = {Weight::All, Weight::Outside};
inline constexpr Operator In = {Weight::Inside, Weight::None};
inline constexpr Operator Out = {Weight::Outside, Weight::None};
inline constexpr Operator Atop = {Weight::Inside, Weight::Outside};
inline constexpr Operator Xor = {Weight::Outside, Weight::Outside};
inline constexpr Operator Plus = {Weight::All, Weight::All};

/// The two forms that the sources' colours can have.
struct Straight {};
struct Premultiplied {};

/// A slice of premultiplied colour, from either form.
template <typename Alpha>
auto Color(auto slice, Straight /*form*/, Operand<Alpha> source) {
    return Premultiply(slice, source);
}

template <typename Alpha>
auto Color(auto slice, Premultiplied /*form*/, Operand<Alpha> source) {
    return Widen(slice.Read(source.row));
}

/// One operand's share of the result. A straight source is rounded down twice, here and when it is
/// premultiplied, so that it gives the very bytes of a source that was premultiplied beforehand.
template <Weight W, typename Alpha>
auto Share(auto slice, auto form, Operand<Alpha> source, Alpha other) {
    auto share = Color(slice, form, source);
    if constexpr (W == Weight::Inside) share = Scale(share, other.At(slice));
    if constexpr (W == Weight::Outside) share = Scale(share, Complement(other.At(slice)));
    return Narrow(share);
}

template <Operator Op, typename Alpha>
auto Compose(auto slice, auto form, Operand<Alpha> a, Operand<Alpha> b) {
    auto result = Share<Op.a>(slice, form, a, b.alpha);
    if constexpr (Op.b != Weight::None) result = AddSaturated(result, Share<Op.b>(slice, form, b, a.alpha));
    return result;
}

/// Alphas compose as premultiplied colours do. Atop's shares add up to B's alpha only before they are
/// rounded, so it takes that alpha as it stands.
template <Operator Op>
auto ComposeAlpha(auto slice, const uint8_t* alphasA, const uint8_t* alphasB) {
    if constexpr (Op == Atop) return slice.Read(alphasB);
    return Compose<Op, PlaneAlpha>(slice, Premultiplied(), {alphasA, {alphasA}}, {alphasB, {alphasB}});
}

/// Walks a row with `visit(slice, form)`, in the form that a kernel's flag names.
template <int UnitBytes, typename Visit>
void WalkRow(const uint8_t* dst, int64_t count, int premultiplied, Visit visit) {
    if (premultiplied == 1) {
        WalkRow<UnitBytes>(dst, count, [=](auto slice) { visit(slice, Premultiplied()); });
    } else {
        WalkRow<UnitBytes>(dst, count, [=](auto slice) { visit(slice, Straight()); });
    }
}

}  // namespace tintora::TINTORA_LEVEL::composition
