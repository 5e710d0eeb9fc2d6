/*
 * Provides a reference-counted frame that owns its pixels, and the round trip of one frame through
 * the plug-in. RunThroughPlugin wraps a copy of the caller's pixels in such a frame, passes it on,
 * and reads the returned frame through the general frame interface. Raw addresses handed out by a
 * frame are good only while that frame is alive, so the result is copied before the references go.
 */
#pragma once

#include <atomic>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

#include "plugin/api/frame_access.h"

namespace tintora::example {

/// The least a host's frame must be for the plug-in: pixels that can be cloned and reached.
class PlainFrame : public IQFrame, public IQFrameAccess {
public:
    /// The new frame has one reference, which is the caller's.
    PlainFrame(const Q_VID_PROPS& props, std::vector<uint8_t> pixels)
        : props_(props), pixels_(std::move(pixels)) {}

    HRESULT QueryInterface(REFIID iid, void** object) override {
        *object = nullptr;
        // The two bases lie at different addresses, so each interface needs its own cast. IUnknown
        // must give the same pointer every time, as COM compares objects by it; here it is the
        // IQFrame one.
        if (iid == IID_IUnknown || iid == IID_IQFrame) *object = static_cast<IQFrame*>(this);
        if (iid == IID_IQFrameAccess) *object = static_cast<IQFrameAccess*>(this);
        if (*object == nullptr) return E_NOINTERFACE;
        // The pointer handed out carries a reference of its own, which the caller has to release.
        AddRef();
        return S_OK;
    }

    ULONG AddRef() override { return ++references_; }

    ULONG Release() override {
        // The count is kept in a local, because after the delete the member is gone. The atomic
        // decrement lets just one thread see 0.
        const ULONG remaining = --references_;
        if (remaining == 0) delete this;
        return remaining;
    }

    HRESULT FrameClone(IQFrame** clone, eQFrameClone cloneType, eQFCC pixelFormat) override {
        // Only a full copy in the same format is supported.
        if (cloneType != eQFC_Full || pixelFormat != eQFCC_Default) return E_NOTIMPL;
        try {
            *clone = new PlainFrame(props_, pixels_);
            // The clone has its own pixels and starts with one reference, which passes to the
            // caller.
            return S_OK;
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;  // The caller is the plug-in, and no exception may pass through it.
        }
    }

    HRESULT FrameGetPropsAndVideo(Record*, Q_AV_PROPS* props, void*, void*, int* videoBytes,
                                  uint8_t** video) override {
        *props = {};
        // Size and address describe this frame's own buffer, not a copy. The parameters without
        // names are left unfilled.
        props->vidProps = props_;
        *videoBytes = static_cast<int>(pixels_.size());
        *video = pixels_.data();
        return S_OK;
    }

    HRESULT FrameVideoGetBytes(LONG* size, LONGLONG* video) override {
        *size = static_cast<LONG>(pixels_.size());
        *video = reinterpret_cast<LONGLONG>(pixels_.data());
        // The address travels as an integer, which the reader casts back to a pointer.
        return S_OK;
    }

    // The plug-in needs none of the rest.
    HRESULT FrameAVPropsGet(Q_AV_PROPS*) override { return E_NOTIMPL; }
    HRESULT FrameAVPropsSet(Q_AV_PROPS*) override { return E_NOTIMPL; }
    HRESULT FrameTimeGet(Q_TIME*) override { return E_NOTIMPL; }
    HRESULT FrameTimeSet(Q_TIME*) override { return E_NOTIMPL; }
    HRESULT FrameAudioGetBytes(LONG*, LONGLONG*) override { return E_NOTIMPL; }
    HRESULT FrameVideoGetHbitmap(LONGLONG*) override { return E_NOTIMPL; }
    HRESULT FrameVideoSaveToFile(BSTR) override { return E_NOTIMPL; }
    HRESULT FrameAudioSaveToFile(BSTR, LONG) override { return E_NOTIMPL; }
    HRESULT FrameDataGetByIndex(int, LONG*, LONG*, LONGLONG*) override { return E_NOTIMPL; }
    HRESULT FrameDataGet(LONG, LONG*, LONGLONG*) override { return E_NOTIMPL; }
    HRESULT FrameDataSet(LONG, LONG, LONGLONG) override { return E_NOTIMPL; }
    HRESULT FrameCut(int, RECT*, IQFrame**) override { return E_NOTIMPL; }
    HRESULT FrameConvert(Q_VID_PROPS*, IQFrame**, BSTR) override { return E_NOTIMPL; }
    HRESULT FrameOverlay(IQFrame*, int, int, double, BSTR) override { return E_NOTIMPL; }
    HRESULT FrameRelease() override { return E_NOTIMPL; }

protected:
    // Protected, so that outside code cannot delete a frame or put one on the stack; Release is
    // the way to end it.
    virtual ~PlainFrame() = default;

private:
    // Starts at 1 for the creator, who must not call AddRef for that first reference.
    std::atomic<ULONG> references_ = 1;
    Q_VID_PROPS props_;
    std::vector<uint8_t> pixels_;
};

/// Hands the plug-in one frame and replaces `pixels` by those of the frame that comes back.
inline HRESULT RunThroughPlugin(IQPlugin& plugin, const Q_VID_PROPS& props, std::vector<uint8_t>& pixels) {
    // Adopts the first reference. The pixels are copied into the frame, so the caller's stay
    // unchanged if a call below fails.
    const platform::ComPtr<IQFrame> frame(new PlainFrame(props, pixels));
    IQFrame* received = nullptr;
    if (const HRESULT result = plugin.OnMediaReceive(0, nullptr, frame.get(), &received); FAILED(result)) {
        return result;
    }
    // Takes over the reference that came with the returned frame and releases it on each way out.
    const platform::ComPtr<IQFrame> adjusted(received);

    LONG size = 0;
    LONGLONG address = 0;
    if (const HRESULT result = adjusted->FrameVideoGetBytes(&size, &address); FAILED(result)) return result;
    const auto* bytes = reinterpret_cast<const uint8_t*>(address);
    // Has to happen before returning, because `bytes` points into the frame that `adjusted` is
    // about to release.
    pixels.assign(bytes, bytes + size);
    return S_OK;
}

}  // namespace tintora::example
