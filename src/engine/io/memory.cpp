#include "engine/io/memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kestrow {
namespace {

/// The allocator's own starting figure, which it would otherwise raise to the largest block freed so far.
constexpr int kLargeBlock = 128 * 1024;

}  // namespace

void GiveLargeBlocksBack() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace kestrow
