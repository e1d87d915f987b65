// The bytes that the process has allocated and not yet freed, with or without the address
// sanitizer, which keeps freed memory back for a while and so makes the resident size say little.
#pragma once

#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HEAP_IN_USE_FROM_SANITIZER 1
#endif
#endif

#ifdef HEAP_IN_USE_FROM_SANITIZER
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

inline size_t heapInUse() {
#ifdef HEAP_IN_USE_FROM_SANITIZER
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}
