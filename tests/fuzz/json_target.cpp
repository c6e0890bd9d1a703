#include <cmath>
#include <map>

#include "data/json/json_mapper.h"
#include "data/json/json_util.h"
#include "fuzz/targets.h"

namespace dl::fuzz {
namespace {

/// A field of every kind that the mapper reads.
struct Sample {
  bool b = false;
  int i = 0;
  std::int64_t l = 0;
  std::uint16_t u = 0;
  float f = 0;
  double d = 0;
  std::string s;
  JsonData any;
  std::optional<int> maybe;
  std::shared_ptr<Sample> next;
  std::vector<int> dice;
  std::vector<Sample> list;
  OrderedMap<std::string, double> byName;
  std::map<int, std::string> byNumber;
};
BOOST_DESCRIBE_STRUCT(Sample, (),
                      (b, i, l, u, f, d, s, any, maybe, next, dice, list, byName, byNumber))

/// Fractions are written with 15 digits, so they come back close and not equal.
bool Alike(const JsonData& a, const JsonData& b) {
  if (a.GetJsonType() != b.GetJsonType()) return false;
  if (a.IsDouble())
    return std::abs(a.GetDouble() - b.GetDouble()) <= std::abs(a.GetDouble()) / 1e14;
  if (!a.IsObject() && !a.IsArray()) return a.Equals(b);
  if (a.Count() != b.Count() || (a.IsObject() && a.Keys() != b.Keys())) return false;
  for (int index = 0; index < a.Count(); ++index) {
    if (!Alike(a[index], b[index])) return false;
  }
  return true;
}

}  // namespace

void JsonText(std::string_view input) {
  const auto value = Attempt([input] { return JsonMapper::ToObject(input); });
  const auto record = Attempt([input] { return JsonMapper::ToObject<Sample>(input); });
  if (value) {
    Require(Alike(*value, JsonMapper::ToObject(value->ToJson())), "a value reads back the same");
    Attempt([&value] { return JsonUtil::JsonDataToObject<Sample>(*value); });
  }
  if (!record) return;
  Require(value.has_value(), "the mapper takes nothing that is no JSON");

  // A field may hold what JSON cannot, such as the infinity that was read from "Infinity".
  const auto text = Attempt([&record] { return JsonMapper::ToJson(*record); });
  if (!text) return;
  Require(JsonMapper::ToJson(JsonMapper::ToObject<Sample>(*text)) == *text,
          "a record reads back the same");
}

}  // namespace dl::fuzz
