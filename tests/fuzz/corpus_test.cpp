/*
 * Runs each fuzz target over its folder of stored inputs as ordinary tests, so a broken property
 * shows up without a fuzzer.
 */
#include <gtest/gtest.h>

#include "fuzz/targets.h"
#include "platform/files.h"

namespace dl::fuzz {
namespace {

using Corpus = testing::TestWithParam<Target>;

TEST_P(Corpus, BreaksNoProperty) {
  const std::string folder = std::string(CORPUS_FOLDER "/") + GetParam().name + "/";
  const std::vector<std::string> names = Files::List(folder);
  // An empty folder would otherwise pass without running anything.
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    EXPECT_NO_THROW(GetParam().run(Files::Read(folder + name).value())) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(, Corpus, testing::ValuesIn(kTargets),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace dl::fuzz
