/*
 * Checks that the filter finds the words of the KeyWord table anywhere inside a text, by exact
 * bytes and case.
 */
#include "data/key_word_filter.h"

#include <gtest/gtest.h>

#include "engine/resources.h"

namespace dl {
namespace {

TEST(KeyWordFilter, FindsAnyWordOfTheTableAnywhere) {
  // Row 2 yields two words, split at the ampersands; the empty pieces around them must not count,
  // or every text would match.
  Resources::Provide("StaticData/KeyWord.txt",
                     "1`{'str':'badger'}|2`{'str':'&bad&&ugly&'}|3`{'str':'बुरा🎲'}|4`{}");
  const KeyWordFilter& filter = KeyWordFilter::Instance();
  for (const char* text : {"bad", "so bad!", "bbad", "very ugly", "xबुरा🎲"}) {
    EXPECT_TRUE(filter.Find(text)) << text;
  }
  for (const char* text : {"", "Bad", "b ad", "ugl", "&", "बुरा🎳", "\xFF"}) {
    EXPECT_FALSE(filter.Find(text)) << text;
  }
}

}  // namespace
}  // namespace dl
