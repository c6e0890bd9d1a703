/// Screens player names for banned words.
#pragma once

#include <map>
#include <string_view>

namespace dl {

/// A node of the trie of banned words, which branches on UTF-16 units.
struct KeyWordNode {
  void Add(std::u16string_view rest);
  /// Whether the text begins with a word that passes through this node.
  bool Find(std::u16string_view rest) const;

  std::map<char16_t, KeyWordNode> dict;
  bool isEnded = false;
};

class KeyWordFilter {
 public:
  /// Built once, from the "KeyWord" table as it is at the first call.
  static KeyWordFilter& Instance();

  /// An empty word bans nothing.
  void Add(std::string_view word);
  /// Whether a banned word occurs anywhere in the text, letter for letter and case for case.
  bool Find(std::string_view text) const;

 private:
  KeyWordNode root_;
};

}  // namespace dl
