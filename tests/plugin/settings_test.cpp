// ITintora, and how a setting moves from frame to frame.
#include <bit>
#include <cmath>

#include "plugin/ramp/transition.h"
#include "tests/plugin/plugin_test.h"

namespace tintora::test {
namespace {

using namespace plugin;

// Watches a ramp through the luma of a dark frame. Every frame sent also moves the ramps one step,
// so the number of calls is part of each test.
class SettingsTest : public PluginTest {
protected:
    /// Sends one dark frame, and tells what became of its luma.
    int NextLuma(double rate = 25) {
        return Receive(VideoProps(eQFCC_YUY2, 2, 1, 4, rate), {16, 128, 16, 128})[0];
    }

    std::vector<int> NextLumas(int frames) {
        std::vector<int> lumas;
        while (frames-- > 0) lumas.push_back(NextLuma());
        return lumas;
    }

    RampValues BrightCont(LONG expectedEnable) {
        QG_BRIGHT_CONT_PARAM param;
        // Starts at -1, so that a call which never wrote it would fail the check. With this
        // pointer given, the result is S_OK even for a set that is off.
        LONG enable = -1;
        EXPECT_EQ(plugin_->GetBrightContParam(&param, &enable), S_OK);
        EXPECT_EQ(enable, expectedEnable);
        return std::bit_cast<RampValues>(param);
    }

    bool ColorIsOn() { return plugin_->GetColorParam(nullptr, nullptr) == S_OK; }

    // An offset of 1/256 is one step of luma, so the argument is the change expected in the pixel.
    static QG_BRIGHT_CONT_PARAM Brighter(int by) { return {1, by / 256.0, 0, 0, 1}; }
};

TEST_F(SettingsTest, BothSetsStartOffAndNeutral) {
    EXPECT_EQ(BrightCont(0), (RampValues{1, 0, 0, 0, 1}));
    QG_COLOR_PARAM color;
    EXPECT_EQ(plugin_->GetColorParam(&color, nullptr), S_FALSE);
    EXPECT_EQ(std::bit_cast<RampValues>(color), (RampValues{0, 0, 0, 1, 1}));
}

// The first frame after a change still shows the old value. From 0 to 64 over 4 frames the step is
// 16, hence 16, 32, 48, 64, then 80 for good. The fade-out from 32 steps by 8, and the set turns
// off with its fourth frame.
TEST_F(SettingsTest, FadesInOverAndOut) {
    Set(Brighter(200), 0, false);  // Stored, but a fade starts from neutral all the same.
    EXPECT_EQ(NextLuma(), 16);
    Set(Brighter(64), -4);
    EXPECT_EQ(NextLumas(6), (std::vector{16, 32, 48, 64, 80, 80}));

    Set(Brighter(32), -2);
    EXPECT_EQ(NextLumas(4), (std::vector{80, 64, 48, 48}));

    Set(Brighter(200), -4, false);  // A fade-out ignores the values.
    EXPECT_EQ(NextLumas(2), (std::vector{48, 40}));
    // The getter tells the value for the next frame: after 48 and 40 the offset left is 16, which
    // that frame shows as 32.
    EXPECT_EQ(BrightCont(1), std::bit_cast<RampValues>(Brighter(16)));
    EXPECT_EQ(NextLumas(2), (std::vector{32, 24}));
    EXPECT_EQ(BrightCont(0), BrightContNeutral);
}

// After two frames of the first fade the offset stands at 32, so the new one runs from luma 48
// down to 16 in steps of 16. A change without a time drops the running fade and shows in the very
// next frame.
TEST_F(SettingsTest, ANewSettingStartsFromWhereTheFadeHasGot) {
    Set(Brighter(64), -4);
    NextLumas(2);
    Set(Brighter(0), -2);
    EXPECT_EQ(NextLumas(3), (std::vector{48, 32, 16}));

    Set(Brighter(64), -4);
    NextLuma();
    Set(Brighter(100));
    EXPECT_EQ(NextLumas(2), (std::vector{116, 116}));
}

TEST_F(SettingsTest, ASetThatIsOffDoesNotMove) {
    Set(Brighter(64), -2, false);
    EXPECT_EQ(NextLumas(3), (std::vector{16, 16, 16}));
    EXPECT_EQ(BrightCont(0), BrightContNeutral);
}

TEST_F(SettingsTest, TimeIsCountedAtTheLastFramesRate) {
    // 160 ms at 25 a second make 4 frames, in steps of 16.
    Set(QG_COLOR_PARAM{0.25, 0, 0, 1, 1}, 160);  // No frame yet: 25 a second.
    EXPECT_EQ(NextLumas(5), (std::vector{16, 32, 48, 64, 80}));
    // One frame at 50 a second doubles the count for the next setting: 160 ms now make 8 frames,
    // in steps of 8. The count is fixed when the setting is made, so the frames at 25 that follow
    // do not alter it.
    NextLuma(50);
    Set(SomeColor, 160, false);
    EXPECT_EQ(NextLumas(7).back(), 32);
    EXPECT_TRUE(ColorIsOn());
    NextLuma();
    EXPECT_FALSE(ColorIsOn());
}

// A tenth of that difference is too small to move a double next to 1, so the values alone would
// never arrive. The end has to come from the count of frames.
TEST_F(SettingsTest, AFadeOutEndsEvenFromAHairAboveNeutral) {
    Set(QG_COLOR_PARAM{0, 0, 0, std::nextafter(1.0, 2.0), 1});
    Set(SomeColor, -10, false);
    NextLumas(10);
    EXPECT_FALSE(ColorIsOn());
}

// Part frames are dropped: 39 ms at 25 a second are 0.975, thus 0. Negative times are frame counts
// whatever the rate, and a rate that is zero, negative or not finite falls back to 25. A rate of
// 49.99 is taken as 50, while 49.98 is too far off.
TEST(Transition, CountsWholeFrames) {
    const struct {
        int msec;
        double rate;
        int frames;
    } cases[] = {
        {1000, 25, 25},         {1000, 29.97, 29},      {39, 25, 0},       {0, 25, 0},
        {-10, 60, 10},          {INT32_MIN, 25, 0},     {1000, 0, 25},     {1000, -50, 25},
        {1000, NAN, 25},        {1000, INFINITY, 25},   {1000, 1e-300, 0}, {INT32_MAX, 1e7, INT32_MAX},
        {100'000, 49.99, 5000}, {100'000, 49.98, 4998},
    };
    for (const auto& [msec, rate, frames] : cases) {
        EXPECT_EQ(TransitionFrames(msec, VideoProps(eQFCC_YUY2, 2, 2, 4, rate)), frames)
            << msec << ", " << rate;
    }
}

// A missing format, width, height or row size makes the rate of 50 count for nothing, and 25 is
// used. Naming a video format is enough to have it believed.
TEST(Transition, TrustsTheRateOnlyOfAUsableFrame) {
    for (Q_VID_PROPS props : {VideoProps(0, 2, 2, 4, 50), VideoProps(eQFCC_YUY2, -2, 2, 4, 50),
                              VideoProps(eQFCC_YUY2, 2, 0, 4, 50), VideoProps(eQFCC_YUY2, 2, 2, 0, 50)}) {
        EXPECT_EQ(TransitionFrames(1000, props), 25);
        props.eVideoFormat = eQVF_PAL;
        EXPECT_EQ(TransitionFrames(1000, props), 50);
    }
    EXPECT_FALSE(IsVideoPropsValid(nullptr));
}

// Durations are in units of 100 ns, so 25 a second is 400,000. Rates close to a broadcast one take
// its exact duration, and 15 is simply divided out.
TEST(Transition, SnapsToBroadcastRates) {
    const std::pair<double, int64_t> cases[] = {
        {60.01, 166'667},  {59.93, 166'833},  {50.01, 200'000}, {30.003, 333'333}, {29.972, 333'667},
        {25.002, 400'000}, {24.002, 416'667}, {23.98, 417'083}, {15, 666'667},
    };
    for (const auto& [rate, duration] : cases) EXPECT_EQ(FrameDurationFromRate(rate), duration) << rate;
}

}  // namespace
}  // namespace tintora::test
