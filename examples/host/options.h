/*
 * Declares the settings that the parser fills and the host reads; an empty optional means that its
 * option was not given.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "examples/host/raw_filter.h"

namespace tintora::example {

extern const char* const Usage;

struct Options {
    bool help = false;
    std::optional<std::wstring> demoFile;
    RawStream stream;
    std::optional<QG_BRIGHT_CONT_PARAM> brightCont;
    std::optional<QG_COLOR_PARAM> color;
};

/// Throws std::runtime_error with what is wrong.
Options ParseOptions(const std::vector<std::wstring>& arguments);

}  // namespace tintora::example
