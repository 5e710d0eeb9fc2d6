/*
 * Draws a strip of pictures that shows the plug-in's fades. A synthetic picture is computed once,
 * and a fresh copy of it goes through the plug-in for each frame, while both parameter sets are
 * switched on at the start and off halfway. Every tenth result is copied into one wide sheet,
 * which is written as a PNG at the end.
 */
#include "examples/host/demo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "examples/host/plain_frame.h"
#include "examples/host/png_file.h"

namespace tintora::example {
namespace {

constexpr int Width = 196;
constexpr int Height = 196;
constexpr int PixelBytes = 3;
constexpr int RowBytes = Width * PixelBytes;

constexpr double FramesPerSecond = 25;
constexpr int FadeMilliseconds = 1200;
// 1200 ms at 25 frames per second, so this must change along with the two values above.
constexpr int FadeFrames = 30;
constexpr int FramesPerTile = 10;
// 60 / 10 + 1 = 7; the extra tile is for frame 0.
constexpr int Tiles = 2 * FadeFrames / FramesPerTile + 1;
constexpr int GapPixels = 8;

/// Blue, green and red from 0 to 1: colour bars, a wheel of hues and a grey scale.
std::array<double, 3> TestColour(double x, double y) {
    if (y < 0.45) {
        // x stays below 1, so bar runs from 0 to 6. Bar 0 has all three channels at 0.75, and bar
        // 3 has green alone.
        const int bar = static_cast<int>(x * 7);
        return {bar % 2 == 0 ? 0.75 : 0, bar < 4 ? 0.75 : 0, bar % 4 < 2 ? 0.75 : 0};
    }
    if (y < 0.75) {
        const auto wave = [x](double phase) {
            // Stays between 0.25 and 0.75. The phases put the peak of red at x = 0, of green at
            // 1/3 and of blue at 2/3.
            return 0.5 + 0.25 * std::cos(2 * std::numbers::pi * (x - phase));
        };
        return {wave(2.0 / 3), wave(1.0 / 3), wave(0)};
    }
    // A smooth ramp above, seven even steps from 0 to 1 below.
    const double grey = y < 0.875 ? x : std::floor(x * 7) / 6;
    return {grey, grey, grey};
}

std::vector<uint8_t> TestPicture() {
    std::vector<uint8_t> pixels;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // Samples at pixel centres, which keeps both coordinates strictly between 0 and 1.
            for (const double channel : TestColour((x + 0.5) / Width, (y + 0.5) / Height)) {
                pixels.push_back(static_cast<uint8_t>(std::lround(255 * channel)));
            }
        }
    }
    return pixels;
}

/// A warm, faded look, or the way back from it.
void Fade(ITintora& settings, bool on) {
    QG_BRIGHT_CONT_PARAM brightCont = {.dblColorGain = 1,
                                       .dblBrightness = 0.06,
                                       .dblContrast = -0.15,
                                       .dblBlackLevel = 0,
                                       .dblWhiteLevel = 1};
    QG_COLOR_PARAM color = {
        .dblYlevel = 0, .dblUlevel = -0.2, .dblVlevel = 0.15, .dblUVGain = 0.1, .dblYGain = 0.95};
    settings.SetBrightContParam(&brightCont, on, FadeMilliseconds);
    settings.SetColorParam(&color, on, FadeMilliseconds);
}

}  // namespace

void DrawDemo(const Tintora& tintora, const std::wstring& pngFile) {
    Q_VID_PROPS props{};
    props.fccType = eQFCC_RGB24;
    props.nWidth = Width;
    props.nHeight = -Height;  // Top row first.
    props.nRowBytes = RowBytes;
    props.dblRate = FramesPerSecond;

    // 7 * 204 - 8 = 1420 pixels, as no gap follows the last tile.
    constexpr int SheetWidth = Tiles * (Width + GapPixels) - GapPixels;
    // Filled with white, which remains visible in the gaps.
    std::vector<uint8_t> sheet(size_t{SheetWidth} * Height * PixelBytes, 255);
    const std::vector<uint8_t> picture = TestPicture();

    for (int frame = 0; frame <= 2 * FadeFrames; ++frame) {
        if (frame == 0 || frame == FadeFrames) Fade(*tintora.settings, frame == 0);
        // RunThroughPlugin replaces its pixels, so without a new copy the adjustments would pile
        // up.
        std::vector<uint8_t> pixels = picture;
        Check(RunThroughPlugin(*tintora.frames, props, pixels), "the plug-in refused a frame");
        // Skipped only after the call, so the plug-in still receives all 61 frames.
        if (frame % FramesPerTile != 0) continue;

        const int left = frame / FramesPerTile * (Width + GapPixels);
        for (int y = 0; y < Height; ++y) {
            std::copy_n(&pixels[y * RowBytes], RowBytes, &sheet[(y * SheetWidth + left) * PixelBytes]);
        }
    }
    WritePngFile(pngFile, SheetWidth, Height, sheet);
}

}  // namespace tintora::example
