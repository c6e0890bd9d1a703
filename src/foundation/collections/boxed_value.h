/// Values of any type in a `std::any`, and arithmetic on those that are numbers.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/exception.h"
#include "engine/type_name.h"

namespace dl::Boxed {

/// Turns a boxed literal into a `std::string`, so that text has one type and owns its bytes.
std::any Normalized(std::any value);

/// These convert from a bool, a number or a text, and throw for anything else or for a value that
/// does not fit. An empty box counts as zero, and fractions round to the nearest whole number.
int ToInt(const std::any& value);
std::int64_t ToLong(const std::any& value);
double ToDouble(const std::any& value);
std::string ToText(const std::any& value);

/// The value itself when it is a T, and otherwise its conversion.
template <class T>
T To(const std::any& value) {
  if (const T* const exact = std::any_cast<T>(&value)) return *exact;
  if constexpr (std::is_same_v<T, int>) {
    return ToInt(value);
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    return ToLong(value);
  } else if constexpr (std::is_floating_point_v<T> || std::is_same_v<T, bool>) {
    return static_cast<T>(ToDouble(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    return ToText(value);
  } else {
    throw Exception("the value is not a " + TypeName<T>());
  }
}

/// The result has the type of `amount`: int, 64-bit int or double. For any other it is empty.
std::any Sum(const std::any& value, const std::any& amount);
std::any Difference(const std::any& value, const std::any& amount);

}  // namespace dl::Boxed
