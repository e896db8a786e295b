#pragma once

// The engine's free lists of small blocks: routine frames, scene objects and components come from them, so that
// making one seldom reaches the heap. Blocks of up to 2 KiB come in size classes of 64 bytes; larger ones are
// the heap's. Under AddressSanitizer every block is its own allocation, so that the sanitizer sees a use after
// its end.

#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define MATCH3_BLOCK_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MATCH3_BLOCK_POOL 0
#endif
#endif
#ifndef MATCH3_BLOCK_POOL
#define MATCH3_BLOCK_POOL 1
#endif

namespace engine::detail {

#if MATCH3_BLOCK_POOL
constexpr std::size_t kBlockGrain = 64;
constexpr std::size_t kBlockClasses = 32;  // blocks up to 2 KiB

struct FreeBlock {
  FreeBlock* next;
};
// Per thread, so that no lock is needed; a block freed on another thread than the one that made it just joins
// that thread's list. The lists are never given back: they hold at most the peak of live blocks of each class.
extern constinit thread_local FreeBlock* freeBlocks[kBlockClasses];

inline std::size_t blockClass(std::size_t size) {
  return (size + kBlockGrain - 1) / kBlockGrain - 1;
}
#endif

// A block of at least size bytes; give it back with the same size.
inline void* takeBlock(std::size_t size) {
#if MATCH3_BLOCK_POOL
  const std::size_t c = blockClass(size);
  if (c < kBlockClasses) {
    if (FreeBlock* f = freeBlocks[c]) {
      freeBlocks[c] = f->next;
      return f;
    }
    return ::operator new((c + 1) * kBlockGrain);
  }
#endif
  return ::operator new(size);
}

inline void giveBlock(void* block, [[maybe_unused]] std::size_t size) noexcept {
#if MATCH3_BLOCK_POOL
  const std::size_t c = blockClass(size);
  if (c < kBlockClasses) {
    auto* f = static_cast<FreeBlock*>(block);
    f->next = freeBlocks[c];
    freeBlocks[c] = f;
    return;
  }
#endif
  ::operator delete(block);
}

}  // namespace engine::detail
