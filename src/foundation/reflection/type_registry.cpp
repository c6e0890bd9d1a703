/*
 * Holds the class records in one shared deque. Appending to a deque leaves its elements in place,
 * so pointers from `Find` and references from `Add` outlast later registrations.
 */
#include "foundation/reflection/type_registry.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/immortal.h"
#include "foundation/argument_exceptions.h"

namespace dl {
namespace {

struct Registry {
  std::deque<ClassInfo> types;
};

}  // namespace

void MethodInfo::Invoke(Reflected& target, std::span<const std::string> args) const {
  // The `call` built by `ClassInfo::Method` indexes `args` once per parameter without a bounds
  // check, so the count has to be right before it runs.
  if (args.size() != parameterCount) {
    throw ArgumentException(
        fmt::format("{} takes {} argument(s), not {}", name, parameterCount, args.size()));
  }
  call(target, args);
}

const std::deque<ClassInfo>& TypeRegistry::All() {
  return Immortal<Registry>().types;
}

const ClassInfo* TypeRegistry::Find(std::type_index id) {
  const auto type = std::ranges::find(All(), id, &ClassInfo::id);
  return type == All().end() ? nullptr : &*type;
}

ClassInfo& TypeRegistry::Add(ClassInfo type) {
  if (Find(type.id)) throw ArgumentException(type.name + " is registered already");
  return Immortal<Registry>().types.emplace_back(std::move(type));
}

}  // namespace dl
