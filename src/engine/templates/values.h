/// Reading the values of template attributes. Each function throws `Exception` on a bad text.
/// A type of your own becomes an attribute by an overload of `ParseValue` beside it.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/strings.h"
#include "engine/templates/template.h"

namespace dl {

void ParseValue(std::string_view text, std::string& value);
void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, float& value);
/// "x y", or one number for both.
void ParseValue(std::string_view text, Vec2& value);
/// "left top right bottom", "sideways vertical", or one number for all four.
void ParseValue(std::string_view text, Insets& value);
/// "x y width height".
void ParseValue(std::string_view text, Rect& value);
/// "#RRGGBB", "#RRGGBBAA" or a colour of the theme; "/40" after it is its alpha in percent.
void ParseValue(std::string_view text, Color& value);
/// A resource path.
void ParseValue(std::string_view text, Template& value);

/// Whether "top-left" is how a template writes the enumerator `TopLeft`.
bool SpellsEnumerator(std::string_view text, std::string_view enumerator);
[[noreturn]] void ThrowBadValue(std::string_view text, std::string_view expected);

template <class Enum>
  requires std::is_enum_v<Enum>
void ParseValue(std::string_view text, Enum& value) {
  std::string choices;
  bool found = false;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto enumerator) {
    choices.append(" ").append(enumerator.name);
    if (!SpellsEnumerator(text, enumerator.name)) return;
    value = enumerator.value;
    found = true;
  });
  if (!found) ThrowBadValue(text, "one of" + choices);
}

/// Items apart by white space.
template <class Item>
void ParseValue(std::string_view text, std::vector<Item>& value) {
  value.clear();
  for (const std::string_view word : Words(text)) ParseValue(word, value.emplace_back());
}

}  // namespace dl
