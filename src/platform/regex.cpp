#include "platform/regex.h"

#include <fmt/core.h>
#include <re2/re2.h>

#include "engine/exception.h"

namespace dl {

Regex::Regex(std::string_view pattern) : compiled_(std::make_unique<RE2>(pattern, RE2::Quiet)) {
  if (!compiled_->ok()) {
    throw Exception(fmt::format("bad pattern '{}': {}", pattern, compiled_->error()));
  }
}

Regex::~Regex() = default;

bool Regex::IsMatch(std::string_view text) const {
  return RE2::PartialMatch(text, *compiled_);
}

std::string Regex::Replace(std::string text, std::string_view replacement) const {
  RE2::GlobalReplace(&text, *compiled_, replacement);
  return text;
}

}  // namespace dl
