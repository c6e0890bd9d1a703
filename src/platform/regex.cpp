#include "platform/regex.h"

#include <fmt/core.h>
#include <re2/re2.h>

#include "engine/exception.h"

namespace dl {

namespace {

// Older RE2s take their own string piece, newer ones Abseil's string view, and neither of those
// need accept a std::string_view; both can be built from a pointer and a length.
re2::StringPiece Piece(std::string_view text) {
  return {text.data(), text.size()};
}

}  // namespace

Regex::Regex(std::string_view pattern)
    : compiled_(std::make_unique<RE2>(Piece(pattern), RE2::Quiet)) {
  if (!compiled_->ok()) {
    throw Exception(fmt::format("bad pattern '{}': {}", pattern, compiled_->error()));
  }
}

Regex::~Regex() = default;

bool Regex::IsMatch(std::string_view text) const {
  return RE2::PartialMatch(Piece(text), *compiled_);
}

std::string Regex::Replace(std::string text, std::string_view replacement) const {
  RE2::GlobalReplace(&text, *compiled_, Piece(replacement));
  return text;
}

}  // namespace dl
