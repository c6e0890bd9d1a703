/*
 * Turns the portrait table into a list of choices, and asks Facebook for the user's picture once
 * its initialisation has finished.
 */
#include "lobby/profile/role_head_icon.h"

#include "data/tables/static_data.h"
#include "shell/login/facebook_service.h"

namespace dl {

std::vector<RoleHeadIcon> PortraitChoices() {
  const auto& portraits = StaticData::Stuff().HeadPortraitTable();
  std::vector<RoleHeadIcon> choices;
  // A table of four rows gives rows 1, 2 and 3.
  for (int id = 1; id < portraits.Count(); ++id) {
    choices.push_back({portraits[id].id, portraits[id].logo});
  }
  return choices;
}

Task<std::string> FacebookPictureAddress() {
  co_await FacebookService::InitFBAsync();
  co_return co_await FacebookService::RequestPictureAsync();
}

}  // namespace dl
