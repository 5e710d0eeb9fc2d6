/*
 * Turns the command line into an Options value or throws with a complaint. ParseOptions walks the
 * arguments in pairs of name and value, and ParseOption checks each value by itself. Rules that
 * involve several options, such as even sizes for some formats, wait until all pairs are read, so
 * the options may come in any order.
 */
#include "examples/host/options.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace tintora::example {

const char* const Usage = R"(usage: tintora-host --format NAME --size WIDTHxHEIGHT [OPTION...] <in >out
       tintora-host --demo FILE.png

Runs raw frames, top row first and without padding, through the registered plug-in.

  --format NAME     yuy2, yvyu, uyvy, hdyc, i420, yv12, nv12, or, blue first, rgb24, rgb32, argb32
  --size WxH        in pixels, at most 16384 each way
  --rate FPS        frames per second; 25 if not given
  --bright-cont GAIN,BRIGHTNESS,CONTRAST,BLACK,WHITE    neutral: 1,0,0,0,1
  --color Y,U,V,UVGAIN,YGAIN                            neutral: 0,0,0,1,1
  --demo FILE.png   instead, fade both sets in and out over a test picture, and save some frames
  --help            show this
)";

namespace {

constexpr int LargestSide = 16384;

// The parsed stream keeps a pointer into this table, which is valid for the whole run because the
// table is static.
constexpr RawFormat Formats[] = {
    {"yuy2", eQFCC_YUY2, 2, Chroma::Packed422}, {"yvyu", eQFCC_YVYU, 2, Chroma::Packed422},
    {"uyvy", eQFCC_UYVY, 2, Chroma::Packed422}, {"hdyc", eQFCC_HDYC, 2, Chroma::Packed422},
    {"i420", eQFCC_I420, 1, Chroma::TwoPlanes}, {"yv12", eQFCC_YV12, 1, Chroma::TwoPlanes},
    {"nv12", eQFCC_NV12, 1, Chroma::OnePlane},  {"rgb24", eQFCC_RGB24, 3, Chroma::None},
    {"rgb32", eQFCC_RGB32, 4, Chroma::None},    {"argb32", eQFCC_ARGB32, 4, Chroma::None},
};

void Require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint + "; try --help");
}

/// All but file names are printable ASCII.
std::string Narrow(const std::wstring& text) {
    std::string narrow;
    // Other characters become '?', so the text can still be shown in a complaint. File names must
    // be taken from the wide text instead.
    for (const wchar_t c : text) narrow += c >= ' ' && c <= '~' ? static_cast<char>(c) : '?';
    return narrow;
}

/// Exactly `Count` finite numbers with the separator between them, or nothing.
template <typename Number, size_t Count>
std::optional<std::array<Number, Count>> ParseNumbers(std::string text, char separator = ',') {
    // With a separator after the last number too, each number is checked alike, and *stop can be
    // read because a parsed number ends before the text does. "1280x720" becomes "1280x720x".
    text += separator;
    std::array<Number, Count> numbers{};
    const char* next = text.data();
    const char* const end = next + text.size();
    for (Number& number : numbers) {
        const auto [stop, error] = std::from_chars(next, end, number);
        // from_chars also accepts "inf" and "nan", which the last test turns away.
        if (error != std::errc() || *stop != separator || !std::isfinite(number)) return std::nullopt;
        next = stop + 1;
    }
    // Text left over means too many numbers: "1x2x3" read as two numbers stops before the 3 and
    // gives nothing.
    return next == end ? std::optional(numbers) : std::nullopt;
}

template <typename Param>
Param ParseSet(const std::string& option, const std::string& value) {
    const auto numbers = ParseNumbers<double, 5>(value);
    Require(numbers.has_value(), option + " takes five numbers with commas between them");
    // Copies the five doubles straight into the struct, so the option lists its values in the
    // order of the fields. The cast compiles only if both sizes agree.
    return std::bit_cast<Param>(*numbers);
}

void ParseOption(const std::string& option, const std::wstring& wideValue, Options& options) {
    const std::string value = Narrow(wideValue);
    RawStream& stream = options.stream;
    if (option == "--format") {
        stream.format =
            std::find_if(std::begin(Formats), std::end(Formats), [&](auto& f) { return f.name == value; });
        Require(stream.format != std::end(Formats), "unknown format '" + value + "'");
    } else if (option == "--size") {
        // Text that does not parse becomes 0 by 0, which the range check below refuses with the
        // same complaint.
        const auto [width, height] = ParseNumbers<int, 2>(value, 'x').value_or(std::array{0, 0});
        Require(std::min(width, height) > 0 && std::max(width, height) <= LargestSide,
                "bad size '" + value + "'");
        stream.width = width;
        stream.height = height;
    } else if (option == "--rate") {
        // The same approach: a failed parse gives 0, which is not a valid rate.
        stream.rate = ParseNumbers<double, 1>(value).value_or(std::array{0.0})[0];
        Require(stream.rate > 0, "bad rate '" + value + "'");
    } else if (option == "--bright-cont") {
        options.brightCont = ParseSet<QG_BRIGHT_CONT_PARAM>(option, value);
    } else if (option == "--color") {
        options.color = ParseSet<QG_COLOR_PARAM>(option, value);
    } else {
        Require(option == "--demo", "unknown option '" + option + "'");
        Require(!wideValue.empty(), "--demo takes a file name");
        // Takes the wide value, since narrowing would damage names outside ASCII.
        options.demoFile = wideValue;
    }
}

}  // namespace

Options ParseOptions(const std::vector<std::wstring>& arguments) {
    Options options;
    // Looked for in every position, before anything else is checked, so it works beside faulty
    // options as well.
    options.help = std::find(arguments.begin(), arguments.end(), L"--help") != arguments.end();
    if (options.help) return options;

    for (size_t i = 0; i < arguments.size(); i += 2) {
        // A name without a value gets an empty one, which every option refuses.
        ParseOption(Narrow(arguments[i]), i + 1 < arguments.size() ? arguments[i + 1] : L"", options);
    }
    if (options.demoFile) {
        // Two arguments are exactly --demo and its file name.
        Require(arguments.size() == 2, "--demo takes no other options");
        return options;
    }
    const RawStream& stream = options.stream;
    Require(stream.format != nullptr && stream.width != 0, "--format and --size are needed");
    // The subsampled formats share each chroma sample between two neighbouring columns, so an odd
    // width would leave half a pair.
    Require(stream.format->chroma == Chroma::None || stream.width % 2 == 0,
            "this format needs an even width");
    // The planar formats also share chroma between two rows.
    Require(!stream.format->IsPlanar() || stream.height % 2 == 0, "this format needs an even height");
    return options;
}

}  // namespace tintora::example
