#pragma once

// Under AddressSanitizer any single allocation above 256 MiB ends the test that includes this
// header with an error, so a size read from outside that would size an allocation unchecked fails
// the test instead of being attempted. Include it in exactly one source of a test program.
#if defined(__SANITIZE_ADDRESS__)
#define LUMIVEX_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMIVEX_ASAN 1
#endif
#endif
#ifdef LUMIVEX_ASAN
extern "C" const char *__asan_default_options()
{
    return "max_allocation_size=268435456:allocator_may_return_null=0";
}
#endif
