/// The operation words of change records.
#pragma once

#include <optional>
#include <string_view>

#include "data/data_tree.h"

namespace dl {

/// The record brings a whole object instead of a change to one.
inline constexpr std::string_view kInsertOperation = "insert";

/// None for any word but "add", "sub" and "set".
inline std::optional<DataTreeOperator> ChangeOperator(std::string_view word) {
  if (word == "add") return DataTreeOperator::Add;
  if (word == "sub") return DataTreeOperator::Sub;
  if (word == "set") return DataTreeOperator::Set;
  return std::nullopt;
}

}  // namespace dl
