// The row kernels that no entry point leads to.
#include <climits>
#include <deque>
#include <functional>
#include <utility>

#include "primitives/alpha/implementations.h"
#include "tests/primitives/alpha/model.h"
#include "tests/support/level_test.h"
#include "tests/support/test_image.h"

namespace tintora::test {
namespace {

// The arguments of a kernel in one bundle. The pointers own nothing: CheckRow keeps the images
// alive for the length of one run.
struct Rows {
    const uint8_t* a;
    const uint8_t* alphaA;
    const uint8_t* b;
    const uint8_t* alphaB;
    uint8_t* dst;
};

/// Sets of source rows.
constexpr int A = 1, AlphaA = 2, B = 4, AlphaB = 8, All = 15;

struct RowCase {
    // Bytes per counted unit: 4 where the kernel counts pixels, 1 where it counts bytes. A count
    // of 17 thus means 68 bytes or 17.
    int unitBytes;
    int reads;  ///< The other source rows are passed as null.
    std::function<void(const Rows&, int count)> run;
    std::function<uint8_t(const Rows&, int i)> model;  ///< Byte `i` of the result.
};

/// Writes to a row of its own if `inPlace` is 0, else to the source that it names.
void CheckRow(const RowCase& c, int count, const Placement& placement, int inPlace, Random& random) {
    const int bytes = count * c.unitBytes;
    const TestImage dst(bytes, 1, placement, random);
    // A deque leaves its elements where they are when it grows, so rows already handed out stay
    // valid while more sources are added.
    std::deque<TestImage> sources;
    // A source outside `reads` becomes null, so a kernel that touches it crashes instead of
    // passing unnoticed. An `inPlace` of 0 matches no source, because each mask has a bit set.
    const auto source = [&](int which) -> uint8_t* {
        if ((c.reads & which) == 0) return nullptr;
        if (which == inPlace) return dst.data();
        return sources.emplace_back(bytes, 1, RandomPlacement(random), random).data();
    };
    // Braces evaluate from left to right, which fixes the order in which the random placements are
    // drawn.
    const Rows rows = {source(A), source(AlphaA), source(B), source(AlphaB), dst.data()};

    Bytes expected(bytes);
    // The model has to run before the kernel. It reads rows that an in-place run overwrites, and
    // for bytes that must not change it returns what `dst` holds now.
    for (int i = 0; i < bytes; ++i) expected[i] = c.model(rows, i);
    c.run(rows, count);
    ASSERT_TRUE(SameBytes(dst.Samples(), expected))
        << ", count " << count << ", " << placement << ", in place " << inPlace;
}

// Runs a kernel on empty rows, then at several counts and placements with a separate destination,
// and last onto each source that it reads.
void Check(const RowCase& c) {
    // The rows are all null here, so a kernel that reads or writes anything for a zero or negative
    // count crashes.
    for (const int nothing : {0, -1, INT_MIN}) c.run({}, nothing);

    Random random;
    for (const Placement& placement : Placements) {
        for (const int count : {1, 3, 4, 15, 16, 17, 40, 131}) {
            // An ASSERT leaves only the function it stands in. This wrapper carries the failure
            // on, so the sweep stops at the first bad row.
            ASSERT_NO_FATAL_FAILURE(CheckRow(c, count, placement, 0, random));
        }
    }
    for (const int inPlace : {A, AlphaA, B, AlphaB}) {
        // A source that is not read is passed as null, so there is no row to work in place on.
        if ((c.reads & inPlace) == 0) continue;
        CheckRow(c, 71, {.name = "with a head and a tail", .gap = 8}, inPlace, random);
    }
}

/// A row that is not read counts as zeros.
uint8_t At(const uint8_t* row, int i) {
    return row != nullptr ? row[i] : 0;
}

// Alpha is the last byte of each four-byte pixel, so the row must start on a whole pixel.
bool IsAlphaByte(int i) {
    return i % 4 == 3;
}

/// Only 1 means premultiplied.
constexpr int Flags[] = {1, 0, 2, -1};

/// One level's six kernels of a kind, in the order of the operator codes.
#define OPERATOR_ROWS(Prefix)                                                                                \
    std::array {                                                                                             \
        AtLevel(TINTORA_VECTOR_LEVELS(Prefix##OverRow)), AtLevel(TINTORA_VECTOR_LEVELS(Prefix##InRow)),      \
            AtLevel(TINTORA_VECTOR_LEVELS(Prefix##OutRow)), AtLevel(TINTORA_VECTOR_LEVELS(Prefix##AtopRow)), \
            AtLevel(TINTORA_VECTOR_LEVELS(Prefix##XorRow)), AtLevel(TINTORA_VECTOR_LEVELS(Prefix##PlusRow))  \
    }

// Serves both the four-byte and the one-byte kernels, which share a signature. The two alphas hold
// for the whole row instead of coming from it.
void CheckConstantAlpha(std::decay_t<AlphaCompConstRow> kernel, int unitBytes, int op, int flag,
                        uint8_t alphaA, uint8_t alphaB) {
    SCOPED_TRACE(testing::Message() << "operator " << op << ", flag " << flag << ", unit " << unitBytes
                                    << ", alphas " << +alphaA << " and " << +alphaB);
    // In and Out weight A by B's alpha and use no colour of B, so `b` is passed as null for them.
    Check({unitBytes, op == AlphaCompIn || op == AlphaCompOut ? A : A | B,
           [=](const Rows& r, int count) { kernel(r.a, alphaA, r.b, alphaB, r.dst, count, flag); },
           [=](const Rows& r, int i) {
               // The four-byte kernels must leave the destination's alpha bytes alone, so the
               // model returns what is there before the run.
               if (unitBytes == 4 && IsAlphaByte(i)) return r.dst[i];
               return ModelColor(op, flag == 1, r.a[i], alphaA, At(r.b, i), alphaB);
           }});
}

TINTORA_LEVEL_SUITE(AlphaRowTest, 1);

TEST_P(AlphaRowTest, ComposesWithConstantAlphas) {
    // Opaque and clear alphas make the weights 0 and 255, where a rounding slip would show first.
    constexpr std::pair<uint8_t, uint8_t> Alphas[] = {{77, 201}, {0, 255}, {255, 0}, {255, 255}};
    for (int op = 0; op < AlphaOperatorCount; ++op) {
        for (const int flag : Flags) {
            for (const auto& [alphaA, alphaB] : Alphas) {
                CheckConstantAlpha(OPERATOR_ROWS(AlphaCompConst8uC4)[op], 4, op, flag, alphaA, alphaB);
                CheckConstantAlpha(OPERATOR_ROWS(AlphaCompConst8uC1)[op], 1, op, flag, alphaA, alphaB);
            }
        }
    }
}

TEST_P(AlphaRowTest, ComposesColorPlanes) {
    // Both tables are indexed by operator code and list the rows that the formula in ModelColor
    // uses. Straight colours need their own alpha as well as the weights, so just In and Out can
    // do without a row, which is B.
    constexpr int StraightReads[] = {All, All & ~B, All & ~B, All, All, All};
    // Premultiplied colours need alphas for the weights alone: Over takes A's, In and Out take
    // B's, and Plus takes none.
    constexpr int PremultipliedReads[] = {All & ~AlphaB, A | AlphaB, A | AlphaB, All, All, A | B};
    for (int op = 0; op < AlphaOperatorCount; ++op) {
        const auto kernel = OPERATOR_ROWS(AlphaCompPlanar)[op];
        for (const int flag : Flags) {
            SCOPED_TRACE(testing::Message() << "operator " << op << ", flag " << flag);
            Check({1, flag == 1 ? PremultipliedReads[op] : StraightReads[op],
                   [=](const Rows& r, int len) { kernel(r.a, r.alphaA, r.b, r.alphaB, r.dst, len, flag); },
                   [=](const Rows& r, int i) {
                       // Each mask contains A, so `r.a` can be read directly, while the other rows
                       // may be null and go through At.
                       return ModelColor(op, flag == 1, r.a[i], At(r.alphaA, i), At(r.b, i), At(r.alphaB, i));
                   }});
        }
    }
}

TEST_P(AlphaRowTest, ComposesAlphaPlanes) {
    const auto check = [](auto kernel, int op) {
        SCOPED_TRACE(testing::Message() << "operator " << op);
        // Atop hands B's alpha through, so its kernel gets a null `alphaA`. B's alpha is in both
        // masks and needs no At.
        Check({1, op == AlphaCompAtop ? AlphaB : AlphaA | AlphaB,
               [=](const Rows& r, int len) { kernel(r.alphaA, r.alphaB, r.dst, len); },
               [=](const Rows& r, int i) { return ModelAlpha(op, At(r.alphaA, i), r.alphaB[i]); }});
    };
    for (int op = 0; op < AlphaOperatorCount; ++op) check(OPERATOR_ROWS(AlphaPlane)[op], op);
    // The plain product of two alpha planes is what In computes, so the same model serves.
    check(AtLevel(TINTORA_VECTOR_LEVELS(AlphaPlaneMulRow)), AlphaCompIn);
}

TEST_P(AlphaRowTest, PremultipliesByThePixelsAlpha) {
    const auto kernel = AtLevel(TINTORA_VECTOR_LEVELS(AlphaPremul8uC4Row));
    // The model looks up the pixel's own alpha at `i | 3`. In place, a kernel that overwrote that
    // byte too early would spoil the colours that still need it.
    Check({4, A, [=](const Rows& r, int count) { kernel(r.a, r.dst, count); },
           [](const Rows& r, int i) { return IsAlphaByte(i) ? r.a[i] : ModelProduct(r.a[i], r.a[i | 3]); }});
}

TEST_P(AlphaRowTest, PremultipliesByAConstant) {
    const auto setAlpha = AtLevel(TINTORA_VECTOR_LEVELS(AlphaPremulSetConst8uC4Row));
    const auto scaleAlpha = AtLevel(TINTORA_VECTOR_LEVELS(AlphaPremulConst8uC4Row));
    for (const uint8_t value : {0, 128, 255}) {
        // This kernel writes `value` as the new alpha and ignores the old one, and it counts
        // pixels.
        Check({4, A, [=](const Rows& r, int count) { setAlpha(r.a, r.dst, value, count); },
               [=](const Rows& r, int i) { return IsAlphaByte(i) ? value : ModelProduct(r.a[i], value); }});
        // This one scales the alpha byte like the colours and counts bytes, hence a unit of 1.
        Check({1, A, [=](const Rows& r, int nBytes) { scaleAlpha(r.a, r.dst, value, nBytes); },
               [=](const Rows& r, int i) { return ModelProduct(r.a[i], value); }});
    }
}

}  // namespace
}  // namespace tintora::test
