#pragma once
// Marks arena memory that is not handed out as unusable in the sanitizer build, so a record or
// image used after it was freed stops the program there. In other builds these do nothing.
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define CARVIX_POISONING 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CARVIX_POISONING 1
#endif
#endif

#if defined(CARVIX_POISONING)
#include <sanitizer/asan_interface.h>
#endif

namespace toolkit {

inline constexpr bool poisoningEnabled =
#if defined(CARVIX_POISONING)
    true;
#else
    false;
#endif

inline void poisonBytes([[maybe_unused]] const void* p, [[maybe_unused]] std::size_t n)
{
#if defined(CARVIX_POISONING)
    if (n != 0)
        __asan_poison_memory_region(p, n);
#endif
}

inline void unpoisonBytes([[maybe_unused]] const void* p, [[maybe_unused]] std::size_t n)
{
#if defined(CARVIX_POISONING)
    if (n != 0)
        __asan_unpoison_memory_region(p, n);
#endif
}

} // namespace toolkit
