/*
 * Pumps raw video from standard input through a plug-in to standard output, one frame at a time.
 * PaddedFrame works out once, from the stream's format and size, the properties given to the
 * plug-in and the place of each tightly packed row in the padded buffer. The loop scatters the
 * input into that buffer, runs the plug-in on it and gathers the same rows for output, so the
 * padding stays out of the stream.
 */
#include "examples/host/raw_filter.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <vector>

#include "examples/host/host.h"
#include "examples/host/plain_frame.h"

namespace tintora::example {
namespace {

/// Where each row of the stream goes in a frame. Unlike the stream's, a frame's rows are padded.
struct PaddedFrame {
    struct Row {
        size_t offset;
        size_t bytes;
    };

    Q_VID_PROPS props{};
    std::vector<Row> rows;
    size_t bytes = 0;
    size_t streamBytes = 0;

    explicit PaddedFrame(const RawStream& stream) {
        const RawFormat& format = *stream.format;
        const auto roundUp = [](int value, int multiple) {
            return (value + multiple - 1) / multiple * multiple;
        };
        props.fccType = format.fcc;
        props.nWidth = stream.width;
        props.nHeight = format.chroma == Chroma::None ? -stream.height : stream.height;  // Top row first.
        // Rounds up to a multiple of 4: 5 pixels of 3 bytes take 15, padded to 16.
        props.nRowBytes = roundUp(props.nWidth * format.pixelBytes, 4);
        props.dblRate = stream.rate;

        AddRows(stream.height, stream.width * format.pixelBytes, props.nRowBytes);
        if (format.chroma == Chroma::OnePlane) AddRows(stream.height / 2, stream.width, props.nRowBytes);
        // Both half-height planes at once. At 6x4 with 1-byte pixels, luma takes 4 rows of 6 at
        // step 8 and chroma 4 rows of 3 at step 4: 48 bytes in the frame, 36 in the stream.
        if (format.chroma == Chroma::TwoPlanes) AddRows(stream.height, stream.width / 2, props.nRowBytes / 2);
    }

    void AddRows(int count, size_t rowBytes, size_t step) {
        for (int y = 0; y < count; ++y, bytes += step) rows.push_back({bytes, rowBytes});
        streamBytes += count * rowBytes;
    }
};

void UseForFrames(FILE* file) {
    // Text mode would translate line endings and so corrupt pixel bytes.
    _setmode(_fileno(file), _O_BINARY);
    std::setvbuf(file, nullptr, _IOFBF, size_t{1} << 20);
}

}  // namespace

void FilterRawFrames(IQPlugin& plugin, const RawStream& stream) {
    UseForFrames(stdin);
    UseForFrames(stdout);
    const PaddedFrame frame(stream);
    std::vector<uint8_t> pixels(frame.bytes);

    for (int64_t number = 1;; ++number) {
        size_t read = 0;
        for (const auto& row : frame.rows) read += std::fread(&pixels[row.offset], 1, row.bytes, stdin);
        if (std::ferror(stdin)) throw std::runtime_error("cannot read the input");
        // Nothing read at a frame boundary is the normal end. Read errors were ruled out just
        // before.
        if (read == 0) return;
        if (read < frame.streamBytes) {
            throw std::runtime_error("frame " + std::to_string(number) + " is cut off after " +
                                     std::to_string(read) + " of " + std::to_string(frame.streamBytes) +
                                     " bytes");
        }

        Check(RunThroughPlugin(plugin, frame.props, pixels), "the plug-in refused a frame");
        for (const auto& row : frame.rows) std::fwrite(&pixels[row.offset], 1, row.bytes, stdout);
        // Flushing each frame brings write errors out here, before the next frame is read.
        if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
            throw std::runtime_error("cannot write the output");
        }
    }
}

}  // namespace tintora::example
