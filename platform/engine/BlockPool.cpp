/*
 * Defines each thread's own free list heads, all null at first.
 */
#include "platform/engine/detail/BlockPool.h"

namespace engine::detail {

#if MATCH3_BLOCK_POOL
constinit thread_local FreeBlock* freeBlocks[kBlockClasses] = {};
#endif

}  // namespace engine::detail
