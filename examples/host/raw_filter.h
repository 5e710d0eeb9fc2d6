#pragma once

#include <string_view>

#include "plugin/api/interfaces.h"

namespace tintora::example {

enum class Chroma { None, Packed422, OnePlane, TwoPlanes };

struct RawFormat {
    std::string_view name;
    eQFCC fcc;
    int pixelBytes;  ///< In the first plane.
    Chroma chroma;

    bool IsPlanar() const { return chroma == Chroma::OnePlane || chroma == Chroma::TwoPlanes; }
};

struct RawStream {
    const RawFormat* format = nullptr;
    int width = 0;
    int height = 0;
    double rate = 25;
};

/// Runs frames from standard input through the plug-in to standard output, until the input ends.
/// Throws std::runtime_error if it ends inside a frame; the frames before have been written.
void FilterRawFrames(IQPlugin& plugin, const RawStream& stream);

}  // namespace tintora::example
