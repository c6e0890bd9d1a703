/// Regular expressions over UTF-8 in RE2's syntax, matched in linear time whatever the input.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace re2 {
class RE2;
}

namespace dl {

/// `\w` and `\d` know only ASCII; `\pL` and `\pN` are the letters and digits of every script.
class Regex {
 public:
  /// Throws when the pattern is malformed.
  explicit Regex(std::string_view pattern);
  ~Regex();

  /// Whether the pattern matches anywhere in the text.
  bool IsMatch(std::string_view text) const;

  /// The text with every match replaced; `\1` in the replacement stands for the first group.
  std::string Replace(std::string text, std::string_view replacement) const;

 private:
  std::unique_ptr<re2::RE2> compiled_;
};

}  // namespace dl
