/*
 * Checks that guest ids live in the credentials store and that ids found in the preferences are
 * moved out of them. The device's id and the developer's id have separate keys and must not be
 * mixed up.
 */
#include "shell/login/guest_credentials.h"

#include <gmock/gmock.h>

#include "platform/credentials.h"
#include "platform/preferences.h"
#include "shell/settings/develop_manager.h"

namespace dl {
namespace {

TEST(GuestCredentials, TheDeviceIdIsMadeOnceAndKeptOutOfThePreferences) {
  const std::string id = VarnothLoginUtil::LoadOrCreateGuestId();
  EXPECT_EQ(id.size(), 36u);
  EXPECT_EQ(VarnothLoginUtil::LoadOrCreateGuestId(), id);
  EXPECT_FALSE(Preferences::HasKey("guestId"));
}

TEST(GuestCredentials, AnEarlierInstallationsIdsAreMoved) {
  Preferences::SetString("guestId", "old-device");
  Preferences::SetString("guest_id", "old-developer");
  EXPECT_EQ(VarnothLoginUtil::LoadOrCreateGuestId(), "old-device");
  EXPECT_EQ(DevelopManager::CustomGuestId(), "old-developer");
  EXPECT_EQ(Credentials::Get("guestId"), "old-device");
  EXPECT_FALSE(Preferences::HasKey("guestId") || Preferences::HasKey("guest_id"));
}

TEST(GuestCredentials, AClearedDeveloperIdDoesNotComeBack) {
  // Setting an empty id must count as a choice; otherwise the next read would bring the old
  // preference back.
  Preferences::SetString("guest_id", "old-developer");
  DevelopManager::SetCustomGuestId("");
  EXPECT_EQ(DevelopManager::CustomGuestId(), "");
}

}  // namespace
}  // namespace dl
