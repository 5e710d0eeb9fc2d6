// The frame road when things go wrong: hosts that fail, frames that lie, memory that runs out.
#include <atomic>
#include <thread>

#include "plugin/image/fourcc.h"
#include "primitives/core/plane.h"
#include "tests/plugin/plugin_test.h"
#include "tests/plugin/scarce_memory.h"

namespace tintora::test {
namespace {

using namespace plugin;
using FrameRoadTest = PluginTest;

// Each value breaks one step on the way to a clone's pixels and back: the clone itself, its
// IQFrameAccess interface, the result code, the video pointer, or the return to IQFrame. None is
// the control case.
enum class Fault { None, NoClone, NoAccess, PropsFail, NoPixels, NoWayBack };

// Two YUY2 pixels in byte order Y, U, Y, V: luma 16 with neutral chroma 128. Byte 0 is therefore a
// luma sample, and a brightness change shows up in it directly.
const Bytes TinyPixels = {16, 128, 16, 128};

/// A frame whose clones let the plug-in down in one way.
class FaultyFrame final : public example::PlainFrame {
public:
    // The counter belongs to the test and is shared by reference with every clone, so it must
    // outlive them all.
    FaultyFrame(Fault fault, int& alive)
        : PlainFrame(VideoProps(eQFCC_YUY2, 2, 1, 4), TinyPixels), fault_(fault), alive_(alive) {
        ++alive_;
    }
    ~FaultyFrame() override { --alive_; }

    // A clone inherits the fault and the counter, and starts again from TinyPixels. On refusal the
    // output pointer is left as it was.
    HRESULT FrameClone(IQFrame** clone, eQFrameClone, eQFCC) override {
        if (fault_ == Fault::NoClone) return E_OUTOFMEMORY;
        *clone = new FaultyFrame(fault_, alive_);
        return S_OK;
    }

    // The two refusals carry different codes on purpose: the test can then tell whether the
    // plug-in passes the frame's own error on or answers with one of its own.
    HRESULT QueryInterface(REFIID iid, void** object) override {
        if (fault_ == Fault::NoAccess && iid == IID_IQFrameAccess) return E_NOINTERFACE;
        if (fault_ == Fault::NoWayBack && iid == IID_IQFrame) return E_ACCESSDENIED;
        return PlainFrame::QueryInterface(iid, object);
    }

    HRESULT FrameGetPropsAndVideo(Record* record, Q_AV_PROPS* props, void* a, void* b, int* bytes,
                                  uint8_t** video) override {
        // The base class fills in everything first, so a PropsFail frame hands over usable values
        // along with its error code. The plug-in has to heed the code, not the values.
        PlainFrame::FrameGetPropsAndVideo(record, props, a, b, bytes, video);
        if (fault_ == Fault::NoPixels) *video = nullptr;
        return fault_ == Fault::PropsFail ? E_FAIL : S_OK;
    }

private:
    Fault fault_;
    int& alive_;
};

// The frame reports its pixel address as an integer, hence the cast. The frame must hold at least
// one byte.
int FirstByte(IQFrame& frame) {
    LONG size = 0;
    LONGLONG address = 0;
    frame.FrameVideoGetBytes(&size, &address);
    return *reinterpret_cast<const uint8_t*>(address);
}

// The colour offset 0.25 is worth 64 steps of 256, so a sound clone turns luma 16 into 80. When
// only the pixels are out of reach, the clone still goes out, with 16 in it. When no clone can be
// had or handed back, the call fails and there is no frame.
TEST_F(FrameRoadTest, CopesWithAFailingHostAndKeepsNoReference) {
    constexpr int NoFrame = -1;
    const struct {
        Fault fault;
        HRESULT result;
        int firstByte;
    } cases[] = {
        {Fault::None, S_OK, 80},
        {Fault::NoClone, E_NOINTERFACE, NoFrame},
        {Fault::NoAccess, E_NOINTERFACE, NoFrame},
        {Fault::PropsFail, S_OK, 16},
        {Fault::NoPixels, S_OK, 16},
        {Fault::NoWayBack, E_ACCESSDENIED, NoFrame},
    };
    Set(QG_COLOR_PARAM{0.25, 0, 0, 1, 1});
    for (const auto& [fault, result, firstByte] : cases) {
        SCOPED_TRACE(static_cast<int>(fault));
        // Declared outside the inner block, so that it is read only after both frame pointers have
        // let go.
        int alive = 0;
        {
            const platform::ComPtr<IQFrame> frame(new FaultyFrame(fault, alive));
            // Starts null, so a failing call that leaves it alone reads as NoFrame below.
            IQFrame* received = nullptr;
            EXPECT_EQ(plugin_->OnMediaReceive(0, nullptr, frame.get(), &received), result);
            // Takes over the reference that the plug-in handed out. Without this the clone would
            // stay alive and the count at the end would not be 0.
            const platform::ComPtr<IQFrame> adjusted(received);
            EXPECT_EQ(adjusted ? FirstByte(*adjusted) : NoFrame, firstByte);
            // The adjustment belongs in the clone; the host's own frame must keep its luma of 16,
            // even where the clone became 80.
            EXPECT_EQ(FirstByte(*frame), 16);
            EXPECT_EQ(plugin_->OnMediaReceive(0, nullptr, frame.get(), nullptr), E_INVALIDARG);
            EXPECT_EQ(plugin_->OnMediaReceive(0, nullptr, nullptr, &received), E_INVALIDARG);
        }
        // One for the source and one for each clone have been added and taken away again. A clone
        // dropped on an error path without a release would leave 1 here.
        EXPECT_EQ(alive, 0);
    }
    EXPECT_EQ(plugin_->OnMediaEnd(0, nullptr, 0), S_OK);
    EXPECT_EQ(plugin_->OnMediaFlush(0, nullptr, 0), S_OK);
}

// The first two refusals cost the host its frame, the last two only the colour change. Brightness
// is not set, so a frame that misses its colour pass still begins with 16.
TEST_F(FrameRoadTest, AFrameGoesOutUnlessThereIsNoMemoryForItsClone) {
    Set(SomeColor);
    const platform::ComPtr<IQFrame> frame(
        new example::PlainFrame(VideoProps(eQFCC_ARGB32, 2, 1, 8), Bytes(8, 16)));
    // The clone and its pixels, then the alpha plane and the intermediate.
    for (const int failAt : {0, 1, 2, 3}) {
        IQFrame* received = nullptr;
        EXPECT_EQ(WithFailedAllocation(
                      failAt, [&] { return plugin_->OnMediaReceive(0, nullptr, frame.get(), &received); }),
                  failAt < 2 ? E_NOINTERFACE : S_OK);
        const platform::ComPtr<IQFrame> adjusted(received);
        EXPECT_EQ(adjusted && FirstByte(*adjusted) == 16, failAt >= 2) << failAt;
    }
}

TEST(FrameAccess, ThePixelsAreBehindSlot27) {
    // In this ABI a pointer to a virtual member holds its offset in the table, plus one.
    const auto method = &IQFrameAccess::FrameGetPropsAndVideo;
    // Slots count from 0. With pointers of 8 bytes the expected value is 27 * 8 + 1 = 217. A
    // virtual member added or removed ahead of this one would shift it, and calls would land in
    // another function.
    EXPECT_EQ(Load<uintptr_t>(&method), 27 * sizeof(void*) + 1);
}

// After formats that are passed through come impossible shapes. A YUY2 row of 8 pixels needs 16
// bytes, so 14 is too short; 65536 by 65537 pixels of 4 bytes exceed 32 bits, as does a row of 1
// << 30 pixels; INT32_MIN has no positive counterpart in its type. Several claim far more than the
// 256 bytes supplied, so they must be refused before a pixel is touched.
TEST_F(FrameRoadTest, FramesItCannotAdjustPassThroughWhileTheRampsMoveOn) {
    const Q_VID_PROPS frames[] = {
        VideoProps(eQFCC_v210, 48, 2, 128),      VideoProps(eQFCC_r210, 64, 1, 256),
        VideoProps(FourccRgb555, 8, 2, 16),      VideoProps(FourccRgb565, 8, 2, 16),
        VideoProps(0x65FFAF79, 8, 2, 16),        VideoProps(eQFCC_Default, 8, 2, 16),
        VideoProps(eQFCC_YUY2, -8, 2, 16),       VideoProps(eQFCC_YUY2, 8, 2, -16),
        VideoProps(eQFCC_YUY2, 8, 2, -1),        VideoProps(eQFCC_YUY2, 8, 2, 14),
        VideoProps(eQFCC_YUY2, 8, 2, 1),         VideoProps(eQFCC_ARGB32, 8, 0, 32),
        VideoProps(eQFCC_ARGB32, 0, 2, 32),      VideoProps(eQFCC_ARGB32, 65536, 65537, 262144),
        VideoProps(eQFCC_ARGB32, 1 << 30, 1, 0), VideoProps(eQFCC_I420, 8, INT32_MIN, 8),
    };
    const Bytes pixels = Random().Noise(256);
    for (const Q_VID_PROPS& props : frames) {
        SCOPED_TRACE(&props - frames);
        // Both sets go on at once, then get a fade-out of one frame, as a negative time counts
        // frames. The single Process call below must use up that frame even though it changes no
        // pixel; S_FALSE then says that the set is off.
        Set(SomeBrightCont);
        Set(SomeColor);
        Set(SomeBrightCont, -1, false);
        Set(SomeColor, -1, false);
        EXPECT_EQ(Process(props, pixels), pixels);
        EXPECT_EQ(plugin_->GetBrightContParam(nullptr, nullptr), S_FALSE);
        EXPECT_EQ(plugin_->GetColorParam(nullptr, nullptr), S_FALSE);
    }
}

// An offset of 1 lifts every zero byte to 255, so a byte that the walk missed would stay 0. The
// sizes leave no slack: I420 takes 6 * 8 luma bytes and twice 3 * 4 chroma bytes, 72 in all, and
// RGB24 takes 20 rows of 15 bytes, not padded to a multiple of 4.
TEST_F(FrameRoadTest, TheWalkTakesAllOfATightFrameAndStopsAtItsEnd) {
    Set(QG_BRIGHT_CONT_PARAM{1, 1, 0, 0, 1});
    for (const auto& [props, bytes] : {std::pair{VideoProps(eQFCC_I420, 6, 8, 6), 72},
                                       std::pair{VideoProps(eQFCC_RGB24, 5, 20, 15), 300}}) {
        EXPECT_EQ(Process(props, Bytes(bytes)), Bytes(bytes, 255));
    }
}

// The in-place result serves as the reference. The setting took effect at once, so no ramp is
// moving and both runs apply the same values.
TEST_F(FrameRoadTest, CopiesTheResultIntoAnotherBuffer) {
    Set(SomeBrightCont);
    for (const auto& [props, bytes] :
         {std::pair{VideoProps(eQFCC_UYVY, 6, 3, 12), 36}, std::pair{VideoProps(eQFCC_YV12, 8, 4, 8), 48},
          std::pair{VideoProps(eQFCC_RGB24, 5, 3, 15), 45}}) {
        const Bytes pixels = Random().Noise(bytes);
        const TestImage src(pixels, 1);
        const TestImage dst(bytes, 1);
        ASSERT_EQ(Process(props, src.data(), dst.data()), S_OK);
        EXPECT_EQ(dst.Samples(), Process(props, pixels));
    }
}

// Collects byte 3 of each pixel of 4 bytes.
Bytes Alphas(const Bytes& pixels) {
    Bytes alphas;
    for (size_t i = 3; i < pixels.size(); i += 4) alphas.push_back(pixels[i]);
    return alphas;
}

TEST_F(FrameRoadTest, WithoutMemoryAFrameGetsItsBrightnessAndKeepsItsAlpha) {
    const Q_VID_PROPS props = VideoProps(eQFCC_ARGB32, 20, 3, 80);
    const Bytes pixels = Random().Noise(240);
    Set(SomeBrightCont);
    // Made before the colour set goes on, so it holds the brightness step alone. The source's
    // alpha is then put back by hand, because that is what a frame short of memory must still
    // keep.
    Bytes expected = Process(props, pixels);
    for (size_t i = 3; i < pixels.size(); i += 4) expected[i] = pixels[i];

    Set(SomeColor);
    for (const int failAt : {0, 1}) {  // The alpha plane, then the intermediate.
        Bytes src = pixels;
        Bytes dst(pixels.size());
        // The call reports the shortage, yet the destination must already hold a complete picture:
        // adjusted brightness, no colour change, original alpha.
        EXPECT_EQ(WithFailedAllocation(failAt, [&] { return Process(props, src.data(), dst.data()); }),
                  E_OUTOFMEMORY);
        EXPECT_TRUE(SameBytes(dst, expected)) << failAt;
    }
    // With memory available again the colour step takes part, so the same source no longer gives
    // the brightness-only picture.
    EXPECT_NE(Process(props, pixels), expected) << "It recovers";
}

// Each row is one pixel and a stray byte, 5 bytes in all, so the alpha position has to be counted
// from the start of its row. The three colour bytes saturate at 255; the alpha and the stray byte
// keep their 7.
TEST_F(FrameRoadTest, WithoutMemoryAlphaIsSparedInRowsOfAnyLength) {
    Set(QG_BRIGHT_CONT_PARAM{1, 1, 0, 0, 1});
    Set(SomeColor);
    Bytes pixels(10, 7);
    const Q_VID_PROPS props = VideoProps(eQFCC_ARGB32, 1, 2, 5);
    WithFailedAllocation(0, [&] { return Process(props, pixels.data(), pixels.data()); });
    EXPECT_EQ(pixels, (Bytes{255, 255, 255, 7, 7, 255, 255, 255, 7, 7}));
}

TEST_F(FrameRoadTest, AStreamAllocatesOnlyForAlpha) {
    Set(SomeBrightCont);
    Set(SomeColor);
    Bytes pixels(240);
    // The order matters, because memory obtained for one frame serves the next. YUY2 needs none,
    // the first RGB32 frame asks once and the second not at all, and ARGB32 then asks for one
    // block more.
    for (const auto& [fcc, expected] :
         {std::pair{eQFCC_YUY2, 0}, {eQFCC_RGB32, 1}, {eQFCC_RGB32, 0}, {eQFCC_ARGB32, 1}}) {
        // The lambda ends the counting before EXPECT_EQ runs, whose own allocations would
        // otherwise be able to join in. It uses the Process overload on raw pointers, as the other
        // one builds a TestImage.
        const int requests = [&, fcc = fcc] {
            const ScarceMemory counted(ScarceMemory::Never);
            Process(VideoProps(fcc, 20, 3, 80), pixels.data(), pixels.data());
            return counted.requests();
        }();
        EXPECT_EQ(requests, expected);
    }
}

// Two streams of different sizes share one plug-in while one thread reads the settings and this
// one changes them. Colours depend on timing and cannot be predicted, so the check is on alpha,
// which must survive whatever setting a frame meets.
TEST_F(FrameRoadTest, FramesAndSettingsMayComeFromAnyThread) {
    // Neutral brightness still makes a frame queue for that lock, between the two looks it takes at
    // the colour set.
    Set(QG_BRIGHT_CONT_PARAM{1, 0, 0, 0, 1});
    std::atomic<int> streams = 2;
    const auto stream = [&](int width, int height) {
        const Q_VID_PROPS props = VideoProps(eQFCC_ARGB32, width, height, 4 * width);
        const Bytes pixels = Random(width).Noise(4 * width * height);
        for (int frame = 0; frame < 2000 && !HasFailure(); ++frame) {
            EXPECT_EQ(Alphas(Receive(props, pixels)), Alphas(pixels));
            Bytes src = pixels;
            Bytes dst = pixels;
            EXPECT_EQ(Process(props, src.data(), dst.data()), S_OK);
        }
        --streams;
    };
    // The threads are declared after the counter and the lambda they use, so they are joined
    // before either is destroyed.
    const std::jthread first(stream, 6, 2);
    const std::jthread second(stream, 33, 17);
    const std::jthread reader([&] {
        QG_BRIGHT_CONT_PARAM brightCont;
        QG_COLOR_PARAM color;
        // The values read are not checked; the calls are there to overlap with the writers and the
        // frames.
        while (streams > 0) {
            plugin_->GetBrightContParam(&brightCont, nullptr);
            plugin_->GetColorParam(&color, nullptr);
            std::this_thread::yield();
        }
    });
    for (int i = 0; streams > 0; ++i) {
        // Every seventh change is a fade of 80 ms, 2 frames at 25 a second, and the others are
        // immediate. On and off alternate, so frames meet the colour set in both states and in
        // between.
        Set(SomeColor, i % 7 == 0 ? 80 : 0, i % 2 == 0);
        plugin_->SetBrightContParam(nullptr, 1, 40);
    }
}

}  // namespace
}  // namespace tintora::test
