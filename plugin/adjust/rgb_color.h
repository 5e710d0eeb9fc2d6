// The colour adjustment of RGB frames, which have to become YUV for it.
#pragma once

#include <cstdint>

#include "plugin/adjust/row_passes.h"
#include "plugin/image/frame_layout.h"
#include "plugin/support/blob_holder.h"

namespace tintora::plugin {

/// Converts `src` to YUY2, runs `pass`, which must have been made for YUY2, and converts back into
/// `dst`, which may be `src`. A fourth byte comes back as 255.
/// S_FALSE: the frame has no way to YUY2. Then, and after E_OUTOFMEMORY, nothing has been written.
HRESULT AdjustColorThroughYuy2(uint8_t* src, uint8_t* dst, const FrameLayout& layout, const ColorPass& pass,
                               HeapBlob& intermediate);

}  // namespace tintora::plugin
