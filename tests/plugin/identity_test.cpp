// One object behind several interfaces, alone or as a part of another.
#include "tests/plugin/plugin_test.h"
#include "tests/plugin/scarce_memory.h"

namespace tintora::test {
namespace {

using namespace plugin;
using platform::Query;
using IdentityTest = PluginTest;

// COM tells objects apart by their IUnknown pointer, so asking through either interface must give
// the same address.
TEST_F(IdentityTest, EveryFaceLeadsToTheSameObject) {
    ITintora* const settings = plugin_;
    const auto frames = Query<IQPlugin>(settings, IID_IQPlugin);
    ASSERT_TRUE(frames);
    EXPECT_EQ(Query<ITintora>(frames.get(), IID_ITintora).get(), settings);
    EXPECT_EQ(Query<IUnknown>(frames.get(), IID_IUnknown).get(), settings);

    // Starts non-null, so that a refusal which forgot to clear the output would be seen.
    void* other = settings;
    EXPECT_EQ(frames->QueryInterface(IID_IQFrame, &other), E_NOINTERFACE);
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(frames->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
    // Several references are open here, but the module counts objects, and there is one.
    EXPECT_EQ(Module.GetLockCount(), 1);
}

TEST(Creation, LeavesNothingBehindWhenItFails) {
    // Its own address is a handy non-null start value.
    void* object = &object;
    EXPECT_EQ(CCoTintora::Create(nullptr, IID_IQFrame, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    // Request 0 is the object itself.
    EXPECT_EQ(WithFailedAllocation(0, [&] { return CCoTintora::Create(nullptr, IID_ITintora, &object); }),
              E_OUTOFMEMORY);
    EXPECT_EQ(CCoTintora::Create(nullptr, IID_ITintora, nullptr), E_POINTER);
    EXPECT_EQ(Module.GetLockCount(), 0);
}

TEST(Creation, AnAggregatedObjectAnswersThroughItsOwner) {
    const platform::ComPtr<IQFrame> outer(new example::PlainFrame({}, {}));
    void* object = nullptr;
    // An aggregated object may be created only as IUnknown, since the owner needs the inner,
    // undelegated one to control its lifetime.
    EXPECT_EQ(CCoTintora::Create(outer.get(), IID_ITintora, &object), CLASS_E_NOAGGREGATION);
    ASSERT_EQ(CCoTintora::Create(outer.get(), IID_IUnknown, &object), S_OK);
    platform::ComPtr<IUnknown> inner(static_cast<IUnknown*>(object));

    EXPECT_EQ(Query<IUnknown>(inner.get(), IID_IUnknown), inner);
    auto settings = Query<ITintora>(inner.get(), IID_ITintora);
    ASSERT_TRUE(settings);
    // Any other interface passes its queries on to the owner, which knows IQFrame. Only the inner
    // IUnknown answers for itself.
    EXPECT_EQ(Query<IQFrame>(settings.get(), IID_IQFrame), outer);
    // Released by hand to see the count: the 1 left is the test's own reference to the owner.
    EXPECT_EQ(settings.release()->Release(), 1U) << "The reference was one of the owner's";
    inner.reset();
    EXPECT_EQ(Module.GetLockCount(), 0);
}

}  // namespace
}  // namespace tintora::test
