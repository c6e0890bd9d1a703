#include "platform/url.h"

#include <charconv>
#include <optional>

#include <strings.h>

namespace dl::Url {
namespace {

bool StaysAsItIs(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' ||
         c == '-' || c == '.' || c == '_';
}

std::optional<char> EscapedByte(std::string_view text) {
  if (text.size() < 3 || text[0] != '%') return std::nullopt;
  unsigned char byte = 0;
  const char* end = text.data() + 3;
  if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
  return static_cast<char>(byte);
}

/// Takes the text before the first separator, and the separator, off the front of `rest`.
std::string_view TakePiece(std::string_view& rest, char separator) {
  const std::string_view piece = rest.substr(0, rest.find(separator));
  rest.remove_prefix(piece.size() < rest.size() ? piece.size() + 1 : piece.size());
  return piece;
}

}  // namespace

std::string Encode(std::string_view text) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(text.size());
  for (const char c : text) {
    if (StaysAsItIs(c)) {
      encoded += c;
    } else if (c == ' ') {
      encoded += '+';
    } else {
      const auto byte = static_cast<unsigned char>(c);
      encoded += {'%', kDigits[byte / 16], kDigits[byte % 16]};
    }
  }
  return encoded;
}

std::string Decode(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  while (!text.empty()) {
    const std::optional<char> byte = EscapedByte(text);
    decoded += byte.value_or(text[0] == '+' ? ' ' : text[0]);
    text.remove_prefix(byte ? 3 : 1);
  }
  return decoded;
}

std::string EncodeForm(const FormFields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    body += Encode(name) + '=' + Encode(value);
  }
  return body;
}

FormFields DecodeForm(std::string_view body) {
  FormFields fields;
  while (!body.empty()) {
    std::string_view piece = TakePiece(body, '&');
    if (piece.empty()) continue;
    const std::string_view name = TakePiece(piece, '=');
    fields.emplace_back(Decode(name), Decode(piece));
  }
  return fields;
}

FormFields QueryPairs(std::string_view url) {
  TakePiece(url, '?');
  std::string_view query = TakePiece(url, '?');
  FormFields pairs;
  while (!query.empty()) {
    std::string_view piece = TakePiece(query, '&');
    if (piece.empty()) continue;
    const std::string_view name = TakePiece(piece, '=');
    SetField(pairs, name, TakePiece(piece, '='));
  }
  return pairs;
}

void SetField(FormFields& fields, std::string_view name, std::string_view value) {
  for (auto& field : fields) {
    if (field.first == name) {
      field.second = value;
      return;
    }
  }
  fields.emplace_back(name, value);
}

bool IsWeb(std::string_view url) {
  const auto beginsWith = [url](std::string_view scheme) {
    return url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
  };
  return beginsWith("http://") || beginsWith("https://");
}

}  // namespace dl::Url
