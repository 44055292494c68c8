#pragma once

namespace lanternfall {

// Keeps the memory of all threads in one pool of the allocator. Pictures decode on a thread of their own and the GL
// driver draws on several; the C library would give each thread a pool and keep what each had once held, so the
// process would grow from run to run while the memory in use stayed the same. Call it before any thread starts.
void ShareOneHeap();

}  // namespace lanternfall
