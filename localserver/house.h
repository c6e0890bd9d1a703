/// The house: the dealer of the dice and the opponents who play them.
#pragma once

#include <string_view>
#include <vector>

#include "engine/random.h"
#include "localserver/scorer.h"

namespace dl::server {

struct HousePlayer {
  std::string_view uid;
  std::string_view name;
  int portrait = 0;
  int alliance = 0;
};

/// The house player with this number; they go round in a circle.
const HousePlayer& HousePlayerAt(int number);
const HousePlayer& AnyHousePlayer(RandomSource& random);
const HousePlayer* FindHousePlayer(std::string_view uid);

/// The dice of "flyDice" (`num` of each face `type`), shuffled.
std::vector<int> DealDice(const Tables& tables, RandomSource& random);

/// The lane that a careful player picks for the next die, looking no further ahead than that.
int BestLane(const Board& board);

struct Performance {
  int score = 0;
  int secondsLeft = 0;
};

/// Plays the dice as a person might: mostly well, with the odd slip, and at a human pace.
Performance PlayForHouse(const ScoringRules& rules, const std::vector<int>& dice,
                         RandomSource& random);

}  // namespace dl::server
