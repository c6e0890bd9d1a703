/*
 * Fixes the main thread's id on the first call, in a static that is set once, and compares every
 * caller with it.
 */
#include "data/json/json_mapper_helper.h"

#include <thread>

namespace dl::JsonMapperHelper {

bool IsMainThread() {
  static const std::thread::id mainThreadId = std::this_thread::get_id();
  return std::this_thread::get_id() == mainThreadId;
}

}  // namespace dl::JsonMapperHelper
