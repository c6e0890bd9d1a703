/*
 * Makes one object of each registered subclass of `Handler` that can be made by default, and finds
 * it again by its exact class. `CreateHandlers` stores all the new objects before it calls the
 * first `OnCreate`, so registration order does not limit which handlers can ask for each other. A
 * repeated call makes, and notifies, just those that were not there before.
 */
#include "foundation/reflection/handler_manager.h"

#include <fmt/core.h>

#include "engine/clock.h"
#include "engine/immortal.h"
#include "engine/log.h"
#include "foundation/collections/ordered_map.h"
#include "foundation/reflection/reflection_helper.h"

namespace dl::HandlerManager {
namespace {

struct Handlers {
  OrderedMap<std::type_index, std::unique_ptr<Reflected>> dic;
};

}  // namespace

void CreateHandlers() {
  const double begun = Clock::Seconds();
  auto& dic = Immortal<Handlers>().dic;
  std::vector<Handler*> created;
  for (const ClassInfo* const type : ReflectionHelper::GetSubClasses<Handler>()) {
    // A handler is never replaced, since others may hold on to it.
    if (!type->create || dic.contains(type->id)) continue;
    // The cast holds because `GetSubClasses<Handler>` yields only descendants of `Handler`.
    auto& handler = static_cast<Handler&>(*dic.insert_or_assign(type->id, type->create())->second);
    created.push_back(&handler);
    Log::Info("[HandlerManager]: " + type->name + " 已创建.");
    if (type->setInstance) type->setInstance(handler);
  }
  // The time logged covers construction, not the `OnCreate` calls that follow.
  Log::Info(fmt::format("[HandlerManager]: {} handler(s) created, use : {:.0f}ms", created.size(),
                        (Clock::Seconds() - begun) * 1000));
  for (Handler* const handler : created) handler->OnCreate();
}

Handler& Get(const std::type_info& type) {
  const auto& dic = Immortal<Handlers>().dic;
  const auto entry = dic.find(std::type_index(type));
  if (entry == dic.end()) throw Exception("there is no handler " + TypeName(type));
  return static_cast<Handler&>(*entry->second);
}

}  // namespace dl::HandlerManager
