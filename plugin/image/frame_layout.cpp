/*
 * Turns the host's frame properties into a row count, a row step and a byte total, which all stay
 * 0 if a check fails, so that loops over them do nothing.
 */
#include "plugin/image/frame_layout.h"

namespace tintora::plugin {
namespace {

/// The host counts a frame's bytes in an int.
constexpr uint64_t LargestFrameBytes = INT32_MAX;

}  // namespace

FrameLayout::FrameLayout(const Q_VID_PROPS& props) : desc_(MakeImageDesc(props)) {
    if (props.nWidth <= 0 || props.nRowBytes < 0) return;
    if (props.nRowBytes != 0 && desc_.pitch < desc_.width) return;

    const int64_t step = props.nRowBytes != 0 ? props.nRowBytes : ImageRowBytes(&desc_);
    // A planar total must include chroma, which step times rows would miss.
    const uint64_t bytes =
        IsPlanarFourcc(desc_.fcc) || props.nRowBytes == 0 ? ImageBufferSize(&desc_) : step * desc_.Rows();
    if (bytes == 0 || bytes > LargestFrameBytes) return;

    rows_ = static_cast<int32_t>(desc_.Rows());
    rowStep_ = static_cast<int32_t>(step);
    bytes_ = static_cast<int64_t>(bytes);
}

}  // namespace tintora::plugin
