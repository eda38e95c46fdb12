#pragma once
// Whether this build runs under the address sanitizer (the tests and the programs they start are
// built alike). Some checks cannot be made there: a limited address space, for one.
namespace test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool addressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool addressSanitizer = true;
#else
inline constexpr bool addressSanitizer = false;
#endif
#else
inline constexpr bool addressSanitizer = false;
#endif

} // namespace test
