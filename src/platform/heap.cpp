/*
 * Limits glibc's allocator to one arena; elsewhere the call does nothing.
 */
#include "platform/heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace lanternfall {

void ShareOneHeap() {
#if defined(__GLIBC__)
  mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace lanternfall
