#pragma once
// Memory for the engine's many small objects of a short life: game objects, components, tweens,
// routine frames. A play makes and frees thousands of them (pooled effects, falling blocks' tweens,
// a board's cells), and the C++ library's allocator spends a few hundred instructions on each
// pair once its per-size caches overflow. Freed blocks are kept here by size (in steps of 16
// bytes, up to 2 KiB) for the next object of that size; larger ones go to the library. The lists
// belong to the thread that frees, so a block never moves between threads under another's use.
//
// Under AddressSanitizer every block goes straight to the library, so that a use after free is
// still seen at once.

#include <cstddef>
#include <new>

namespace engine::object_memory {

inline constexpr std::size_t kGrain = 16;
inline constexpr std::size_t kLargest = 2048;

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kKeepsFreedBlocks = false;
#else
inline constexpr bool kKeepsFreedBlocks = true;
#endif

namespace detail {
struct FreeBlock {
  FreeBlock* next;
};
inline thread_local constinit FreeBlock* freeBlocks[kLargest / kGrain] = {};
constexpr std::size_t ClassOf(std::size_t size) {
  return size == 0 ? 0 : (size - 1) / kGrain;
}
}  // namespace detail

inline void* Allocate(std::size_t size) {
  if (!kKeepsFreedBlocks || size > kLargest) return ::operator new(size);
  const std::size_t sizeClass = detail::ClassOf(size);
  if (detail::FreeBlock* block = detail::freeBlocks[sizeClass]) {
    detail::freeBlocks[sizeClass] = block->next;
    return block;
  }
  return ::operator new((sizeClass + 1) * kGrain);
}

// `size` is the size the block was asked for with.
inline void Release(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (!kKeepsFreedBlocks || size > kLargest) {
    ::operator delete(block, size);
    return;
  }
  const std::size_t sizeClass = detail::ClassOf(size);
  auto* freed = static_cast<detail::FreeBlock*>(block);
  freed->next = detail::freeBlocks[sizeClass];
  detail::freeBlocks[sizeClass] = freed;
}

// A base whose derived classes are allocated from these lists by `new` and `delete`. Deleting
// through a base pointer needs the base's destructor to be virtual (it passes the whole size).
struct Pooled {
  static void* operator new(std::size_t size) { return Allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { Release(block, size); }
};

// The same for the small lists an object keeps (its components, its children).
template <class T>
struct Allocator {
  using value_type = T;
  Allocator() = default;
  template <class U>
  Allocator(const Allocator<U>&) noexcept {}  // NOLINT: converts like std::allocator
  T* allocate(std::size_t n) { return static_cast<T*>(Allocate(n * sizeof(T))); }
  void deallocate(T* block, std::size_t n) noexcept { Release(block, n * sizeof(T)); }
  template <class U>
  bool operator==(const Allocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace engine::object_memory
