#pragma once

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "tests/support/level_list.h"

namespace tintora::test {

/// A test that runs once for each level, with the entry points sent there. Its names end in /L0 to
/// /L4, which is how the emulated processors pick theirs. A level the processor lacks is skipped.
class LevelTest : public testing::TestWithParam<int> {
protected:
    static int Level() { return GetParam(); }

    /// This level's build of a kernel without an entry point: AtLevel(TINTORA_LEVELS(Kernel)). A
    /// shorter list, such as TINTORA_VECTOR_LEVELS, names the highest levels.
    template <typename... Builds>
    static auto AtLevel(Builds... builds) {
        return std::array{builds...}.at(Level() - (LevelCount - sizeof...(builds)));
    }

    void SetUp() override {
        if (!ProcessorHasLevel(Level())) GTEST_SKIP() << "This processor lacks level " << Level();
        selected_.emplace(Level());
    }

private:
    std::optional<ScopedLevel> selected_;
};

inline std::string LevelName(const testing::TestParamInfo<int>& info) {
    return {'L', static_cast<char>('0' + info.param)};
}

}  // namespace tintora::test

/// Declares a suite for TEST_P that runs at every level from `first` on.
#define TINTORA_LEVEL_SUITE(Suite, first)                                               \
    class Suite : public ::tintora::test::LevelTest {};                                 \
    INSTANTIATE_TEST_SUITE_P(, Suite, ::testing::Range((first), ::tintora::LevelCount), \
                             ::tintora::test::LevelName)
