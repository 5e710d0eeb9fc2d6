/*
 * Checks the masked set and copy kernels on random data. CheckMasked builds the expected row by
 * starting from the destination's own content and replacing only the elements whose mask byte is
 * not zero, then runs both kernels through the same steps. The two differ only in their source:
 * set repeats one element, while copy reads one per position.
 */
#include "primitives/core/implementations.h"
#include "tests/support/level_test.h"
#include "tests/support/test_image.h"

namespace tintora::test {
namespace {

using MaskedRow = decltype(L1::MaskedCopyRow<1>);

/// Stretches long enough to hold a whole group wherever it starts: all selected, none, and some.
Bytes MaskOf(int count, Random& random) {
    Bytes mask(count);
    for (int i = 0; i < count; ++i) {
        // With 131 elements the stretches are mixed, all, none, mixed, and a last one of three,
        // all selected. Counts up to 32 have a single stretch, whose kind is count % 3.
        const int stretch = (i / 32 + count) % 3;
        const bool selected = stretch == 0 || (stretch == 2 && random.Between(0, 1) == 1);
        // Sets one random bit, so a kernel has to take any nonzero byte as selected and not test a
        // fixed bit.
        mask[i] = selected ? 1 << random.Between(0, 7) : 0;
    }
    return mask;
}

void CheckMasked(int bytes, MaskedRow* set, MaskedRow* copy) {
    Random random;
    for (const int count : {1, 2, 3, 15, 16, 17, 33, 48, 131}) {
        for (const int gap : {0, 1, 2, 4, 12}) {
            SCOPED_TRACE(testing::Message() << count << " x " << bytes << " bytes, gap " << gap);
            const TestImage mask(MaskOf(count, random), 1);
            for (MaskedRow* kernel : {set, copy}) {
                // With stride 0 the source image below shrinks to a single element.
                const int srcStride = kernel == set ? 0 : bytes;
                const TestImage src((count - 1) * srcStride + bytes, 1, {}, random);
                const TestImage dst(count * bytes, 1, {.gap = gap}, random);
                Bytes expected = dst.Samples();
                for (int i = 0; i < count; ++i) {
                    if (mask.data()[i] != 0) {
                        std::memcpy(&expected[i * bytes], src.data() + i * srcStride, bytes);
                    }
                }
                kernel(src.data(), dst.data(), count, mask.data());
                EXPECT_TRUE(SameBytes(dst.Samples(), expected)) << (kernel == set ? "set" : "copy");
            }
        }
    }
}

TINTORA_LEVEL_SUITE(MaskedTest, 1);

TEST_P(MaskedTest, WritesTheSelectedElementsAlone) {
    CheckMasked(1, AtLevel(TINTORA_VECTOR_LEVELS(MaskedSetRow<1>)),
                AtLevel(TINTORA_VECTOR_LEVELS(MaskedCopyRow<1>)));
    CheckMasked(3, AtLevel(TINTORA_VECTOR_LEVELS(MaskedSetRow<3>)),
                AtLevel(TINTORA_VECTOR_LEVELS(MaskedCopyRow<3>)));
    // The remaining element sizes are tested with their L1 kernels alone, so one pass is enough.
    if (Level() != 1) return;
    CheckMasked(2, L1::MaskedSetRow<2>, L1::MaskedCopyRow<2>);
    CheckMasked(4, L1::MaskedSetRow<4>, L1::MaskedCopyRow<4>);
    CheckMasked(6, L1::MaskedSetRow<6>, L1::MaskedCopyRow<6>);
    CheckMasked(12, L1::MaskedSetRow<12>, L1::MaskedCopyRow<12>);
}

}  // namespace
}  // namespace tintora::test
