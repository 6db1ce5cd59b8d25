#include "library/utils/MemoryUse.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace MemoryUse {

void returnLargeBlocksToTheSystem()
{
#if defined(__GLIBC__)
    // The C library's own starting threshold, held there.
    constexpr int LARGE_BLOCK = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
#endif
}

} // namespace MemoryUse
