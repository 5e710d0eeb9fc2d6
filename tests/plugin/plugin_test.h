/*
 * Gives plug-in tests a fresh object and short ways to set it up and feed it. Set changes a
 * parameter set; Receive sends a frame by the host's route, and Process goes straight to
 * ProcessFrame. Both routes run on the same object, so ramps move on from one call to the next.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "examples/host/plain_frame.h"
#include "plugin/co_tintora.h"
#include "tests/support/test_image.h"

namespace tintora::test {

// Takes the format as a plain number, so that tests can pass codes outside the enumeration. Fields
// not named here stay zero.
inline Q_VID_PROPS VideoProps(uint32_t fcc, int width, int height, int rowBytes, double rate = 25) {
    Q_VID_PROPS props{};
    props.fccType = static_cast<eQFCC>(fcc);
    props.nWidth = width;
    props.nHeight = height;
    props.nRowBytes = rowBytes;
    props.dblRate = rate;
    return props;
}

/// Settings with every value away from neutral.
inline constexpr QG_BRIGHT_CONT_PARAM SomeBrightCont = {1.2, 0.05, 0.15, 0.1, 0.9};
inline constexpr QG_COLOR_PARAM SomeColor = {0.04, -0.1, 0.2, 1.3, 0.9};

/// A fresh plug-in object for each test.
class PluginTest : public testing::Test {
protected:
    void SetUp() override {
        void* object = nullptr;
        ASSERT_EQ(plugin::CCoTintora::Create(nullptr, IID_ITintora, &object), S_OK);
        // The void pointer holds an ITintora pointer, so it must become that again before the step
        // down to the class.
        plugin_ = static_cast<plugin::CCoTintora*>(static_cast<ITintora*>(object));
    }

    // A result of 0 proves that the test gave back every reference it took.
    void TearDown() override { EXPECT_EQ(plugin_->Release(), 0U); }

    void Set(QG_BRIGHT_CONT_PARAM param, int msec = 0, bool enable = true) {
        EXPECT_EQ(plugin_->SetBrightContParam(&param, enable, msec), S_OK);
    }

    void Set(QG_COLOR_PARAM param, int msec = 0, bool enable = true) {
        EXPECT_EQ(plugin_->SetColorParam(&param, enable, msec), S_OK);
    }

    /// The host's way: through OnMediaReceive.
    Bytes Receive(const Q_VID_PROPS& props, Bytes pixels) {
        EXPECT_EQ(example::RunThroughPlugin(*plugin_, props, pixels), S_OK);
        return pixels;
    }

    HRESULT Process(const Q_VID_PROPS& video, uint8_t* src, uint8_t* dst) {
        Q_AV_PROPS props{};
        props.vidProps = video;
        return plugin_->ProcessFrame(src, dst, &props);
    }

    /// In place, in memory that ends where the pixels do.
    Bytes Process(const Q_VID_PROPS& video, const Bytes& pixels) {
        const TestImage frame(pixels, 1);
        EXPECT_EQ(Process(video, frame.data(), frame.data()), S_OK);
        return frame.Samples();
    }

    // Holds the one reference from SetUp until TearDown.
    plugin::CCoTintora* plugin_ = nullptr;
};

}  // namespace tintora::test
