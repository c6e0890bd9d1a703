/*
 * Counts a thread's heap allocations through the sanitizer's malloc hook, as the difference of a
 * running counter before and after an action.
 */
#include "support/allocations.h"

#include <cstddef>

#include "engine/exception.h"

// Weak, so that it is null in a build without the sanitizer.
extern "C" [[gnu::weak]] int __sanitizer_install_malloc_and_free_hooks(
    void (*onMalloc)(const volatile void*, std::size_t), void (*onFree)(const volatile void*));

namespace dl::test {
namespace {

// The hook runs on the thread that allocates, so other threads' allocations stay out of a
// measurement.
thread_local int allocations = 0;

}  // namespace

bool CanCountAllocations() {
  // Static, so the hooks are installed once however often this is asked.
  static const bool installed =
      __sanitizer_install_malloc_and_free_hooks &&
      __sanitizer_install_malloc_and_free_hooks(
          [](const volatile void*, std::size_t) { ++allocations; }, [](const volatile void*) {});
  return installed;
}

int AllocationsOf(const std::function<void()>& action) {
  if (!CanCountAllocations()) throw Exception("this build cannot count allocations");
  const int before = allocations;
  action();
  return allocations - before;
}

}  // namespace dl::test
