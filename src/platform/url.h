/// Percent-encoding, forms and queries.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dl {

/// Names with their values, in the order in which they travel.
using FormFields = std::vector<std::pair<std::string, std::string>>;

namespace Url {

/// By the rules of a form: letters, digits and `*-._` stay, a space becomes "+", and every other
/// byte becomes "%" and two upper-case digits.
std::string Encode(std::string_view text);

/// The reverse of `Encode`. A "%" without two hexadecimal digits stays as it is.
std::string Decode(std::string_view text);

/// The body of an "application/x-www-form-urlencoded" request.
std::string EncodeForm(const FormFields& fields);

/// The reverse of `EncodeForm`. A piece without "=" has an empty value.
FormFields DecodeForm(std::string_view body);

/// The pairs between the URL's first "?" and the next, not decoded. A value ends at a second "=",
/// and is empty when the piece has none. A repeated name keeps its first place and last value.
FormFields QueryPairs(std::string_view url);

/// Replaces the value of `name`, or appends the pair.
void SetField(FormFields& fields, std::string_view name, std::string_view value);

/// Whether the URL begins with "http://" or "https://", in any case.
bool IsWeb(std::string_view url);

}  // namespace Url
}  // namespace dl
