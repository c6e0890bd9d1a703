/// Applies one change, such as "add 5 to ws.0", to a live record at a dotted path.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/json/json_data.h"
#include "data/json/record.h"

namespace dl {

enum class DataTreeOperator { Add, Sub, Set };

struct DataTreeChangeLog {
  std::string path;  ///< Starts with a dot when the path had one segment.
  const TypeInfo* type = nullptr;
  JsonData before;  ///< None when a dictionary had no entry.
  JsonData after;
  double delta = 0;  ///< Zero unless the member is an `int`, a `float` or a `double`.

  std::string ToString() const;
  static std::string ToStirng(const JsonData& value);
};

namespace DataTree {

/// Walks fields, dictionary keys and list indices, making the records and entries that are missing
/// on the way, and stores the strictly converted value at the end. `Add` and `Sub` take only `int`
/// members. Gives none when the last segment names no field of its record: the server may know
/// fields that this client does not.
std::optional<DataTreeChangeLog> Update(ValueRef root, std::string_view path, DataTreeOperator op,
                                        const JsonData& value);

template <class Root>
std::optional<DataTreeChangeLog> Update(Root& root, std::string_view path, DataTreeOperator op,
                                        const JsonData& value) {
  return Update(ValueRef::To(root), path, op, value);
}

}  // namespace DataTree
}  // namespace dl
