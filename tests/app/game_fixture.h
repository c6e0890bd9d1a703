/// The whole game under the driver, for what a journey's script cannot arrange or see.
#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "app/drive/steps.h"

namespace dl::test {

/// Begins on the login page, with the tutorial off.
struct DrivenGame {
  DrivenGame() { Play("pref guide false; until LoginPage"); }

  /// Steps of the driver, separated by semicolons.
  void Play(std::string_view steps) { drive::RunSteps(driver, steps); }

  drive::Driver driver{{}};
};

class GameFixture : public testing::Test, protected DrivenGame {};

}  // namespace dl::test
