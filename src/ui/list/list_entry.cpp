/*
 * Checks an entry before `As` casts its untyped pointer.
 */
#include "ui/list/list_entry.h"

#include <fmt/core.h>

#include "engine/exception.h"
#include "engine/type_name.h"

namespace dl {

void ListEntry::Require(const std::type_info& type) const {
  // This comes first because an entry made by default has no type to compare.
  if (!row_) throw NullReferenceException("there is no list entry");
  if (*type_ != type) {
    throw Exception(fmt::format("the list holds {}, not {}", TypeName(*type_), TypeName(type)));
  }
}

}  // namespace dl
