/// A plainer top bar, with three item counts and nothing else. No page has one.
#pragma once

#include "engine/component.h"

namespace dl {

class Text;

class TopBarUnitl : public Component {
 public:
  void refresh();

 private:
  Ref<Text> textGoldNum_;
  Ref<Text> textTicketNum_;
  Ref<Text> textChipNum_;

  DL_COMPONENT(TopBarUnitl, Component, textGoldNum_, textTicketNum_, textChipNum_)
};

}  // namespace dl
