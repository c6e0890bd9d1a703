/*
 * Searches text for banned words held in a trie. Words and text are both converted to UTF-16, with
 * one node for each unit, so they can be compared unit by unit. A search starts again from the
 * root at each position of the text, so a word is also found in the middle of a name.
 */
#include "data/key_word_filter.h"

#include "data/tables/static_data.h"
#include "engine/strings.h"
#include "engine/utf8.h"

namespace dl {

void KeyWordNode::Add(std::u16string_view rest) {
  KeyWordNode* node = this;
  for (const char16_t unit : rest) node = &node->dict[unit];
  node->isEnded = true;
}

bool KeyWordNode::Find(std::u16string_view rest) const {
  // This comes before the test for empty text, so a word that ends exactly where the text ends
  // still counts. With "ab" banned, "xab" matches from its second unit: a, b, then an ended node
  // with nothing left to read.
  if (isEnded) return true;
  if (rest.empty()) return false;
  const auto next = dict.find(rest.front());
  return next != dict.end() && next->second.Find(rest.substr(1));
}

KeyWordFilter& KeyWordFilter::Instance() {
  static KeyWordFilter instance = [] {
    KeyWordFilter filter;
    for (const KeyWordRow& row : StaticData::Stuff().KeyWordTable().RowList()) {
      for (const std::string_view word : Split(row.str, "&")) filter.Add(word);
    }
    return filter;
  }();
  return instance;
}

void KeyWordFilter::Add(std::string_view word) {
  // An empty word would mark the root as ended, and then every text that is not empty would match.
  if (!word.empty()) root_.Add(Utf8::ToUtf16(word));
}

bool KeyWordFilter::Find(std::string_view text) const {
  const std::u16string units = Utf8::ToUtf16(text);
  for (std::u16string_view rest = units; !rest.empty(); rest.remove_prefix(1)) {
    if (root_.Find(rest)) return true;
  }
  return false;
}

}  // namespace dl
