// A small host: it creates the plug-in through COM and runs frames through it.

#include <cstdio>

#include "examples/host/demo.h"
#include "examples/host/options.h"
#include "examples/host/raw_filter.h"

using namespace tintora;
using namespace tintora::example;

namespace {

// If the constructor throws, the destructor does not run, so CoUninitialize is only called after a
// successful start.
struct ComApartment {
    ComApartment() { Check(CoInitializeEx(nullptr, COINIT_MULTITHREADED), "cannot start COM"); }
    ~ComApartment() { CoUninitialize(); }
};

void Run(const Options& options) {
    // Declared before the interface pointers and so destroyed after them: they must be released
    // while COM is still running.
    const ComApartment apartment;
    Tintora tintora;
    tintora.settings = CreateInstance<ITintora>(CLSID_CoTintora, IID_ITintora,
                                                "cannot create the plug-in; is it registered?");
    // A second interface of the same object, so the settings made through one apply to the frames
    // sent through the other.
    tintora.frames = platform::Query<IQPlugin>(tintora.settings.get(), IID_IQPlugin);

    if (options.demoFile) return DrawDemo(tintora, *options.demoFile);

    // The setter takes a pointer to non-const, hence the copy of the constant option.
    if (auto param = options.brightCont) tintora.settings->SetBrightContParam(&*param, TRUE, 0);
    if (auto param = options.color) tintora.settings->SetColorParam(&*param, TRUE, 0);
    FilterRawFrames(*tintora.frames, options.stream);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    try {
        const Options options = ParseOptions({argv + 1, argv + argc});
        if (options.help) {
            std::fputs(Usage, stdout);
        } else {
            Run(options);
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tintora-host: %s\n", error.what());
        return 1;
    }
}
