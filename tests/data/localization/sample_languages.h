/// Two small languages in place of the game's.
#pragma once

#include "engine/resources.h"

namespace dl::test {

inline void ProvideSampleLanguages() {
  Resources::Provide("Localization/Localization", "\nen\n\nKX_ID\n");
  Resources::Provide("Localization/en", "play = Play\nboth = File\nscore = {1} of {0}");
  Resources::Provide("Localization/KX_ID", "play = खेलें\nshort = File");
  Resources::Provide("StaticData/MsgList.txt",
                     R"(both`{"msg":["Table","तालिका"]}|short`{"msg":["One\\nTwo"]})");
}

}  // namespace dl::test
