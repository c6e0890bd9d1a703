#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "app/drive/sight.h"
#include "app/game_fixture.h"
#include "data/localization/localization.h"
#include "data/localization/localization_text.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/templates/template.h"
#include "engine/widgets/text.h"
#include "ui/ui_engine.h"

namespace dl {
namespace {

/// The phone of the design, a tall phone and a wide window.
constexpr Vec2 kSizes[] = {{750, 1334}, {750, 1624}, {1920, 1080}};

/// What is wrong with the tree as it now shows: texts that the language lacks, and a clipped one.
std::vector<std::string> FaultsOf(SceneObject& tree) {
  std::vector<std::string> faults;
  for (const LocalizationText* const text : tree.GetComponentsInChildren<LocalizationText>()) {
    const std::string& key = text->KeyString();
    if (!key.empty() && Localization::Get(key) == key) {
      faults.push_back(fmt::format("{} has no text for {}", text->Object().Path(), key));
    }
  }
  if (const Text* const text = drive::FindClippedText(tree)) {
    faults.push_back(fmt::format("{} is clipped: {}", text->Object().Path(), text->GetText()));
  }
  return faults;
}

using EveryTemplate = test::GameFixture;

// Each template is shown as it stands, before any page fills it in: what code fills in is played
// by the journeys.
TEST_F(EveryTemplate, ShowsWholeInBothLanguagesAtEverySize) {
  SceneObject& layer = *UIEngine::Stuff().Top()->Object().Parent();
  for (const char* const language : {Localization::kEnglish, Localization::kHindi}) {
    Localization::SwitchLanguage(language);
    for (const Vec2 size : kSizes) {
      Scene::SetScreenSize(size);
      for (const char* const folder : {"Pages", "Floatings"}) {
        for (const std::string& path : Resources::List(folder)) {
          SCOPED_TRACE(fmt::format("{} in {} at {}x{}", path, language, size.x, size.y));
          SceneObject& tree = Template::Load(path).Instantiate(&layer);
          Play("wait 0.1");
          for (const std::string& fault : FaultsOf(tree)) ADD_FAILURE() << fault;
          tree.Destroy();
        }
      }
    }
  }
}

}  // namespace
}  // namespace dl
