// Creating the class through COM, and calling it from other apartments.
#include <cstring>
#include <functional>
#include <thread>

#include "examples/host/plain_frame.h"
#include "tests/server/server_test.h"

namespace tintora::test {
namespace {

using ActivationTest = RegisteredServerTest;

TEST_F(ActivationTest, BothProgIdsLeadToAnObjectThatAdjustsFrames) {
    for (const wchar_t* progId : {L"TintoraPlugin.CoTintora", L"TintoraPlugin.CoTintora.1"}) {
        CLSID clsid = {};
        ASSERT_EQ(CLSIDFromProgID(progId, &clsid), S_OK);
        EXPECT_EQ(clsid, CLSID_CoTintora);
    }
    const auto settings = CreateTintora<ITintora>(IID_ITintora);
    ASSERT_TRUE(settings);
    // The object offers no IDispatch, so it cannot be called by name from automation clients.
    EXPECT_FALSE(Query<IUnknown>(settings.get(), IID_IDispatch));
    QG_COLOR_PARAM bluer = {0, 0.25, 0, 1, 1};
    ASSERT_EQ(settings->SetColorParam(&bluer, TRUE, -2), S_OK);

    Q_VID_PROPS props{};
    props.fccType = eQFCC_UYVY;
    props.nWidth = 2;
    props.nHeight = 1;
    props.nRowBytes = 4;
    // The change arrives over two frames: U gains 16 in each and then stays at 160. The pixels are
    // new every time, so the progress must be kept in the object.
    for (const uint8_t u : {128, 144, 160, 160}) {
        std::vector<uint8_t> pixels = {128, 16, 128, 235};
        ASSERT_EQ(example::RunThroughPlugin(*Query<IQPlugin>(settings.get(), IID_IQPlugin), props, pixels),
                  S_OK);
        EXPECT_EQ(pixels, (std::vector<uint8_t>{u, 16, 128, 235}));
    }
}

TEST_F(ActivationTest, TheDllStaysWhileAnythingOfItIsInUse) {
    const auto classObject = [&](const CLSID& clsid, const IID& iid, HRESULT expected = S_OK) {
        void* object = nullptr;
        EXPECT_EQ(dll_.Call("DllGetClassObject", &clsid, &iid, &object), expected);
        return ComPtr<IUnknown>(static_cast<IUnknown*>(object));
    };
    // The factory is released at the end of the statement, so afterwards only the lock can hold
    // the DLL.
    const auto lockServer = [&](BOOL lock) {
        static_cast<IClassFactory*>(classObject(CLSID_CoTintora, IID_IClassFactory).get())->LockServer(lock);
    };
    // An object, its class factory and the factory for proxies and stubs, whose class ID is the
    // interface's own ID. Each must hold the DLL by itself; the S_OK at the start of each round
    // shows that the one before let go.
    const std::function<ComPtr<IUnknown>()> holders[] = {
        [&] { return CreateTintora<IUnknown>(IID_IUnknown); },
        [&] { return classObject(CLSID_CoTintora, IID_IClassFactory); },
        [&] { return classObject(IID_ITintora, IID_IPSFactoryBuffer); },
    };
    for (const auto& hold : holders) {
        ASSERT_EQ(dll_.Call("DllCanUnloadNow"), S_OK);
        const ComPtr<IUnknown> held = hold();
        EXPECT_EQ(dll_.Call("DllCanUnloadNow"), S_FALSE);
    }
    lockServer(TRUE);
    EXPECT_EQ(dll_.Call("DllCanUnloadNow"), S_FALSE);
    lockServer(FALSE);

    EXPECT_FALSE(classObject(IID_IQFrame, IID_IClassFactory, CLASS_E_CLASSNOTAVAILABLE));
    EXPECT_FALSE(classObject(CLSID_CoTintora, IID_ITintora, E_NOINTERFACE));
}

/// Calls `use` in a single-threaded apartment, with the interface as COM delivers it there.
void InAnotherApartment(ITintora* settings, const std::function<void(ITintora*)>& use) {
    IStream* stream = nullptr;
    ASSERT_EQ(CoMarshalInterThreadInterfaceInStream(IID_ITintora, settings, &stream), S_OK);
    // The caller blocks in join without handling messages, so calls through a proxy need it to be
    // in the multithreaded apartment.
    std::thread([&] {
        ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
        void* delivered = nullptr;
        EXPECT_EQ(CoGetInterfaceAndReleaseStream(stream, IID_ITintora, &delivered), S_OK);
        // The pointer lives only as long as this statement, so it is released before COM is shut
        // down on the thread.
        if (const ComPtr<ITintora> there{static_cast<ITintora*>(delivered)}) use(there.get());
        CoUninitialize();
    }).join();
}

TEST_F(ActivationTest, AnotherApartmentGetsTheObjectItself) {
    const auto settings = CreateTintora<ITintora>(IID_ITintora);
    // An equal pointer means that COM delivered no proxy, so calls run directly on the calling
    // thread.
    InAnotherApartment(settings.get(), [&](ITintora* there) { EXPECT_EQ(there, settings.get()); });
}

/// Aggregates the plug-in and shows only ITintora of it. Without IMarshal, COM needs the proxy.
class Outer final : public IUnknown {
public:
    HRESULT QueryInterface(REFIID iid, void** object) override {
        if (iid == IID_ITintora) return inner->QueryInterface(iid, object);
        *object = iid == IID_IUnknown ? this : nullptr;
        return *object != nullptr ? S_OK : E_NOINTERFACE;
    }
    // The object lives on the test's stack, so no Release may destroy it and the counts mean
    // nothing.
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }

    // Aggregation requires asking for IUnknown. This is the inner object's own one, while the
    // other interfaces it hands out pass QueryInterface on to Outer.
    const ComPtr<IUnknown> inner = CreateTintora<IUnknown>(IID_IUnknown, this);
};

TEST_F(ActivationTest, AnAggregatedObjectIsCalledThroughTheProxy) {
    Outer outer;
    ASSERT_TRUE(outer.inner);
    const auto settings = Query<ITintora>(&outer, IID_ITintora);
    // COM identity: the IUnknown reached through the inner interface must be the outer one.
    EXPECT_EQ(Query<IUnknown>(settings.get(), IID_IUnknown).get(), &outer);

    InAnotherApartment(settings.get(), [&](ITintora* proxy) {
        EXPECT_NE(proxy, settings.get());
        // Five different values, so fields swapped on the way through the proxy would show.
        QG_BRIGHT_CONT_PARAM sent = {1.5, 0.25, -0.5, 0.125, 0.75};
        QG_BRIGHT_CONT_PARAM received = {};
        LONG enabled = 0;
        EXPECT_EQ(proxy->SetBrightContParam(&sent, TRUE, 0), S_OK);
        EXPECT_EQ(proxy->GetBrightContParam(&received, &enabled), S_OK);
        EXPECT_EQ(std::memcmp(&received, &sent, sizeof sent), 0);
        EXPECT_EQ(enabled, 1);

        // Null pointers must cross the proxy as nulls, and so must the result, which changes from
        // S_FALSE to S_OK once the adjustment is enabled.
        EXPECT_EQ(proxy->GetColorParam(nullptr, nullptr), S_FALSE);
        EXPECT_EQ(proxy->SetColorParam(nullptr, TRUE, 0), S_OK);
        EXPECT_EQ(proxy->GetColorParam(nullptr, nullptr), S_OK);
    });
    // COM's stub may still refer to `outer`, whose counts cannot keep it alive, so the connection
    // is cut before the stack frame goes.
    CoDisconnectObject(&outer, 0);
}

}  // namespace
}  // namespace tintora::test
