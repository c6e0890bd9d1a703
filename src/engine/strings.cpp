/*
 * Cuts text into pieces without copying: the views returned point into the caller's text, which
 * must outlive them. Only ReplaceAll builds a new string.
 */
#include "engine/strings.h"

#include <algorithm>

namespace dl {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";

}  // namespace

// There is always at least one piece: "a//b" split at "/" gives "a", "" and "b", and an empty
// separator gives the whole text.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  while (!separator.empty()) {
    const std::size_t end = text.find(separator);
    if (end == std::string_view::npos) break;
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
    words.push_back(text.substr(0, text.find_first_of(kWhiteSpace)));
  }
  return words;
}

std::string_view Trim(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
  // For nothing but white space, npos + 1 wraps to 0 and the result is empty.
  return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  const auto pieces = Split(text, from);
  std::string result(pieces.front());
  for (std::size_t i = 1; i < pieces.size(); ++i) result.append(to).append(pieces[i]);
  return result;
}

}  // namespace dl
