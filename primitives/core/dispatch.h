// How an entry point finds the implementation of the current level.
//
// A family's kernels/ folder is compiled once for each level, into the namespaces L0 to L4. The
// family declares those builds with the macros below, and its entry points jump through a table:
//
//     TINTORA_IMPLEMENTATIONS(Copy8uC4)
//
//     Status Copy8uC4(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
//         return Dispatch<TINTORA_LEVELS(Copy8uC4)>(src, srcStep, dst, dstStep, roi);
//     }
#pragma once

#include <array>
#include <cstdint>

/// Repeats declarations in the namespaces of the vector levels, or of all levels.
#define TINTORA_AT_VECTOR_LEVELS(...) \
    namespace L1 {                    \
    __VA_ARGS__                       \
    }                                 \
    namespace L2 {                    \
    __VA_ARGS__                       \
    }                                 \
    namespace L3 {                    \
    __VA_ARGS__                       \
    }                                 \
    namespace L4 {                    \
    __VA_ARGS__                       \
    }
#define TINTORA_AT_ALL_LEVELS(...) \
    namespace L0 {                 \
    __VA_ARGS__                    \
    }                              \
    TINTORA_AT_VECTOR_LEVELS(__VA_ARGS__)

/// Declares the five implementations of an entry point, with the entry point's own signature.
#define TINTORA_IMPLEMENTATIONS(Name) TINTORA_AT_ALL_LEVELS(decltype(tintora::Name) Name;)

/// The builds of one function, in level order.
#define TINTORA_VECTOR_LEVELS(...) L1::__VA_ARGS__, L2::__VA_ARGS__, L3::__VA_ARGS__, L4::__VA_ARGS__
#define TINTORA_LEVELS(...) L0::__VA_ARGS__, TINTORA_VECTOR_LEVELS(__VA_ARGS__)

namespace tintora {

inline constexpr int LevelCount = 5;

/// The level that every entry point runs, 0 to 4. Only SetDispatchLevelFromCpuType writes it.
extern int32_t DispatchLevel;

/// What else a processor-type code says. Both are recorded, and neither changes a result.
extern int32_t DispatchVariantFlag;
extern uint64_t CpuFeatureMask;
int StoreCpuFeatureMask(uint64_t mask);

template <auto... Implementations>
requires(sizeof...(Implementations) ==
         LevelCount) inline constexpr std::array DispatchTable{Implementations...};

/// Hands the arguments to the current level's implementation: one load and one jump.
template <auto... Implementations, typename... Args>
[[gnu::always_inline]] inline auto Dispatch(Args... args) {
    return DispatchTable<Implementations...>[DispatchLevel](args...);
}

}  // namespace tintora
