#pragma once

namespace tintora::test {

/// While it lives, allocations from the heap, of pages and through `new` are counted,
/// and the one numbered `failAt`, counting from 0, is refused.
class ScarceMemory {
public:
    static constexpr int Never = -1;

    explicit ScarceMemory(int failAt);
    ~ScarceMemory();
    ScarceMemory(const ScarceMemory&) = delete;
    ScarceMemory& operator=(const ScarceMemory&) = delete;

    int requests() const { return requests_; }
    bool Refuses() { return requests_++ == failAt_; }

private:
    int failAt_;
    int requests_ = 0;
};

/// Makes one call under those terms. Assertions allocate too, so they belong outside it.
template <typename Call>
auto WithFailedAllocation(int failAt, Call call) {
    const ScarceMemory scarce(failAt);
    return call();
}

}  // namespace tintora::test
