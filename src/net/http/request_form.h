/// The fields of a request, written in place: `{{"id", battleId}, {"page", 1}}`.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/collections/ordered_map.h"

namespace dl {

/// A text, a whole number in decimal, or none. A field whose value is none is not posted.
class FormValue {
 public:
  FormValue() = default;
  FormValue(std::nullopt_t) {}
  FormValue(std::optional<std::string> text) : text_(std::move(text)) {}
  FormValue(std::string text) : text_(std::move(text)) {}
  FormValue(std::string_view text) : text_(text) {}
  FormValue(const char* text) : text_(text) {}
  template <std::integral Number>
    requires(!std::same_as<Number, bool> && !std::same_as<Number, char>)
  FormValue(Number number) : text_(std::to_string(number)) {}

  bool IsNone() const { return !text_; }
  /// Empty for none.
  std::string Text() const { return text_.value_or(""); }

  bool operator==(const FormValue&) const = default;

 private:
  std::optional<std::string> text_;
};

/// The fields travel in the order in which they were added.
using RequestForm = OrderedMap<std::string, FormValue>;

}  // namespace dl
