/*
 * Reads a request's fields as integers or lists, refusing the request when a number does not
 * parse.
 */
#include "localserver/command.h"

#include "engine/strings.h"
#include "foundation/parse.h"

namespace dl::server {

int Call::Number(const std::string& field) const {
  const std::optional<int> number = TryParseInt(Text(field));
  Require(number.has_value(), error::kBadRequest);
  return *number;
}

std::vector<std::string> Call::List(const std::string& field) const {
  const std::string text = Text(field);
  if (text.empty()) return {};
  const std::vector<std::string_view> pieces = Split(text, ",");
  // The pieces are views into the local `text`, so they are copied out before it goes.
  return {pieces.begin(), pieces.end()};
}

}  // namespace dl::server
