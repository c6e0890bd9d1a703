/// A loaded player and a scripted server, with the lobby's real templates.
#pragma once

#include <string>

#include "data/components.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "lobby/components.h"
#include "shell/server_fixture.h"
#include "ui/components.h"
#include "ui/ui_engine.h"

namespace dl::test {

class LobbyFixture : public ScriptedServerFixture {
 protected:
  LobbyFixture() {
    RegisterDataComponents();
    RegisterUiComponents();
    RegisterLobbyComponents();
  }

  /// The first object below `root` whose path ends so. Throws when there is none.
  SceneObject& Part(const std::string& pathEnd) const {
    Ref<SceneObject> found;
    root->ForEachObject([&](SceneObject& object) {
      if (!found && object.Path().ends_with("/" + pathEnd)) found = object;
    });
    return *found;
  }
  std::string TextOf(const std::string& pathEnd) const {
    return Part(pathEnd).Require<Text>().GetText();
  }
  void Click(const std::string& pathEnd) const { Part(pathEnd).Require<Button>().Click(); }

  Ref<SceneObject> root;  ///< What the test has opened.
};

}  // namespace dl::test
