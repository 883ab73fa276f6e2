// Whether the build runs under AddressSanitizer, which reserves far more
// address space than any limit of it: such limits are left out there.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
constexpr bool address_checker = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool address_checker = true;
#else
constexpr bool address_checker = false;
#endif
#else
constexpr bool address_checker = false;
#endif
