/*
 * Keeps closed pages in one queue for each name, first in, first out, for reuse.
 */
#include "ui/page_pool.h"

#include "engine/scene_object.h"

namespace dl {

void PagePool::Put(const std::string& name, Ref<Page> page) {
  dic_[name].push_back(page);
}

Ref<Page> PagePool::Take(std::string_view name) {
  const auto found = dic_.find(name);
  if (found == dic_.end()) return {};
  auto& queue = found->second;
  Ref<Page> page;
  // Refs that have become empty while waiting are dropped on the way, so the result is a page that
  // still exists or none.
  for (; !page && !queue.empty(); queue.pop_front()) page = queue.front();
  return page;
}

void PagePool::Destroy(std::string_view name) {
  while (const Ref<Page> page = Take(name)) page->Object().Destroy();
}

}  // namespace dl
