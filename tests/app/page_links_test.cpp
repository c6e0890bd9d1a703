/*
 * Gathers page names from three tables into one set, so that a name used by many rows is loaded
 * once, and expects a prefab for each.
 */
#include <set>
#include <string>

#include "app/game_fixture.h"
#include "data/tables/static_data.h"
#include "ui/ui_engine.h"

namespace dl {
namespace {

using PageLinks = test::GameFixture;

TEST_F(PageLinks, EveryPageThatATableNamesExists) {
  StaticData& data = StaticData::Stuff();
  std::set<std::string> names;
  for (const auto& step : data.GuideStepTable().RowList()) {
    names.insert({step.triggerPage, step.usePage});
  }
  for (const auto& task : data.CarnivalTaskTable().RowList()) {
    // Cuts at the first dot, so 'Shop.coins' gives 'Shop'. Without a dot, find gives npos and the
    // whole text stays.
    names.insert(task.page.substr(0, task.page.find('.')));
  }
  for (const auto& chance : data.RandomADTable().RowList()) names.insert(chance.id);
  names.erase("");

  for (const std::string& name : names) EXPECT_TRUE(UIEngine::LoadPagePrefab(name)) << name;
}

}  // namespace
}  // namespace dl
