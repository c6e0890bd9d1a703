/// Records with a field of every kind, for the tests of mapping, conversion and change.
#pragma once

#include <map>
#include <vector>

#include "data/json/json_data.h"
#include "data/json/record.h"

namespace dl::test {

enum class Mood { Calm, Eager };

struct Prize {
  int id = 0;
  int num = 1;
};
BOOST_DESCRIBE_STRUCT(Prize, (), (id, num))

struct Player {
  int lv = 1;
  std::int64_t time = 0;
  float luck = 0;
  double rate = 0;
  bool online = false;
  std::string name;
  Mood mood = Mood::Calm;
  int union_ = 0;
  std::vector<int> ws = {7, 8, 9};
  std::optional<Prize> prize;
  OrderedMap<std::string, int> votes;
  std::map<std::string, Prize> gifts;
  std::map<int, int> ranks;
  std::vector<std::optional<Prize>> boxes;
  JsonData power;
};
BOOST_DESCRIBE_STRUCT(Player, (),
                      (lv, time, luck, rate, online, name, mood, union_, ws, prize, votes, gifts,
                       ranks, boxes, power))

}  // namespace dl::test
