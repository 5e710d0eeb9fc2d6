#pragma once

#include <string>

#include "examples/host/host.h"

namespace tintora::example {

/// Fades both sets in and out over a test picture, and saves some of the frames side by side.
void DrawDemo(const Tintora& tintora, const std::wstring& pngFile);

}  // namespace tintora::example
