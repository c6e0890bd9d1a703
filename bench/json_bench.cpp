/// A page of battle history mapped straight into records, beside two general parsers that only
/// build their documents from the same text. The aim is at most twice RapidJSON's time.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <rapidjson/document.h>

#include "data/json/json_mapper.h"

namespace dl {
namespace {

constexpr int kRows = 50;
constexpr int kDicePerRow = 48;

// The member names are the keys in the JSON text, so renaming one changes the text that all the
// parsers read.
struct HistoryRow {
  std::string id;
  int bt = 0;
  std::vector<std::string> uid;
  std::vector<int> dice;
  std::vector<int> sc;
  std::vector<std::int64_t> st;
  std::vector<std::int64_t> et;
  std::string win;
  std::int64_t time = 0;
};
BOOST_DESCRIBE_STRUCT(HistoryRow, (), (id, bt, uid, dice, sc, st, et, win, time))

struct HistoryReply {
  std::string err;
  std::int64_t time = 0;
  std::vector<JsonData> cache;
  std::vector<HistoryRow> ret;
};
BOOST_DESCRIBE_STRUCT(HistoryReply, (), (err, time, cache, ret))

std::string HistoryText() {
  constexpr std::int64_t kNow = 1'750'000'000'000;
  HistoryReply reply{.time = kNow};
  for (int index = 0; index < kRows; ++index) {
    // Each battle starts 200 seconds before the previous row's, so the rows run from newest to
    // oldest.
    const std::int64_t start = kNow - index * 200'000;
    // Ids are padded to 24 hexadecimal digits. The factor gives the opponent an id unlike the
    // row's own, and the product still fits easily in 64 bits.
    const std::string opponent = fmt::format("{:024x}", start * 31);
    HistoryRow row = {.id = fmt::format("{:024x}", start),
                      .bt = 1 + index % 6,
                      .uid = {fmt::format("{:024x}", kNow), opponent},
                      .sc = {1200 + index * 17, 2100 - index * 13},
                      .st = {start, start + 4'000},
                      .et = {start + 90'000, start + 110'000},
                      .win = opponent,
                      .time = start};
    // Gives values from 0 to 6 that vary between rows: die 3 is 9 % 7 = 2 in row 0 and 10 % 7 = 3
    // in row 1.
    for (int die = 0; die < kDicePerRow; ++die) row.dice.push_back((index + die * die) % 7);
    reply.ret.push_back(std::move(row));
  }
  return JsonMapper::ToJson(reply);
}

// Runs one parser over the same text in every round. `parse` returns the number of rows it found,
// which gives each parser a result that has to be computed and catches one that drops rows.
template <class Parse>
void Measure(benchmark::State& state, Parse parse) {
  // Built before the loop, so that writing the text is not timed.
  const std::string text = HistoryText();
  for ([[maybe_unused]] auto round : state) {
    if (parse(text) != kRows) state.SkipWithError("rows were lost");
  }
  // Turns the time into bytes per second, which stays comparable when the size of the text
  // changes.
  state.SetBytesProcessed(state.iterations() * text.size());
  state.counters["text_bytes"] = text.size();
}

void MapHistoryReply(benchmark::State& state) {
  Measure(state, [](const std::string& text) {
    return JsonMapper::ToObject<HistoryReply>(text).ret.size();
  });
}
BENCHMARK(MapHistoryReply);

// The document lives inside the lambda, so freeing it counts towards the time, as it does for the
// other two parsers.
void RapidJsonParse(benchmark::State& state) {
  Measure(state, [](const std::string& text) {
    rapidjson::Document document;
    return document.Parse(text.c_str())["ret"].Size();
  });
}
BENCHMARK(RapidJsonParse);

void NlohmannParse(benchmark::State& state) {
  Measure(state, [](const std::string& text) { return nlohmann::json::parse(text)["ret"].size(); });
}
BENCHMARK(NlohmannParse);

}  // namespace
}  // namespace dl
