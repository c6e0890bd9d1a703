/*
 * Checks what the role editor sends when the player saves, above all which icon. Each round opens
 * the page with a stored icon, clicks list items and reads the body of the last rename request the
 * scripted server received. The social SDK is replaced by one that holds its answers back, so a
 * test decides whether the picture's address comes before or after a click.
 */
#include "engine/resources.h"
#include "foundation/tasks/task_manager.h"
#include "lobby/lobby_fixture.h"
#include "platform/social_sdk.h"
#include "shell/login/login_info.h"
#include "ui/page_names.h"
#include "ui/url_text.h"

namespace dl {
namespace {

/// Gives the player's picture only when the test says so.
class SlowSocialSdk : public SocialSdk {
 public:
  void Initialise(std::function<void()> done) override { done(); }
  void FetchDeferredLink(TextAnswer) override {}
  void LogIn(const std::vector<std::string>&, LoginAnswer) override {}
  void LogOut() override {}
  std::optional<SocialToken> CurrentToken() const override { return {}; }
  void RecordEvent(const std::string&, float, const FormFields&) override {}
  void QueryGraph(const std::string&, const FormFields&, TextAnswer answer) override {
    waiting_.push_back(std::move(answer));
  }

  void GivePicture(const std::string& url) {
    // The list is emptied before any answer runs, so each is called once, and a query made from
    // within an answer waits for the next picture.
    for (const TextAnswer& answer : std::exchange(waiting_, {})) {
      answer(R"({"picture":{"data":{"url":")" + url + R"("}}})");
    }
  }

 private:
  std::vector<TextAnswer> waiting_;
};

class RoleEditor : public test::LobbyFixture {
 protected:
  RoleEditor() {
    SocialSdk::Install(std::make_unique<SlowSocialSdk>());
    server.On("/me.png", *Resources::LoadFile("LocalServer/social_portrait.png"));
    role.name = "Asha";
    role.union_ = 3;
  }

  void OpenWithIcon(std::string icon) {
    role.icon = std::move(icon);
    root = UIEngine::Stuff().Forward(PageName::kRoleInfoEditorPage)->Object();
  }

  /// The body of the request.
  std::string Save() {
    Click("btnOk");
    // The page closes only some frames after the click, and the request is read after that.
    EXPECT_TRUE(test::RunUntil([this] { return !root->ActiveSelf(); }));
    return server.Requests("/role/rename/rename").back().body;
  }

  RoleData& role = info.Role();
  const std::string picture = server.Url("/me.png");
  const TaskManager tasks{info};
};

TEST_F(RoleEditor, AnIconThatIsNotInTheListStaysUntilAnotherIsPicked) {
  // One icon is an encoded picture address, the other a number the list does not have.
  for (const std::string& icon : {Util::encodeUrl(picture), std::string("99")}) {
    OpenWithIcon(icon);
    // The name is the first field here, so the icon is at index 1.
    EXPECT_EQ(Url::DecodeForm(Save()).at(1).second, icon);
    OpenWithIcon(icon);
    Click("uiList/item6");
    EXPECT_EQ(Save(), "name=Asha&icon=7&union=3");
  }
}

TEST_F(RoleEditor, TheFacebookPictureCountsOnlyOnceItsAddressHasCome) {
  auto& sdk = static_cast<SlowSocialSdk&>(SocialSdk::Current());
  LoginInfo::Stuff().bindInfoList.push_back({.sdk = LoginBranch::kFacebook});
  // The name can no longer be changed, so the requests below carry none and the icon moves to
  // index 0.
  role.rn = 1;

  OpenWithIcon("7");
  Click("uiList/item0");
  // No address has come yet, so the old icon 7 is kept.
  EXPECT_EQ(Save(), "icon=7&union=3");

  OpenWithIcon("7");
  Click("uiList/item0");
  // With Facebook bound its picture takes item0, so item2 is icon 2; without it, item6 was icon 7.
  Click("uiList/item2");
  // The address comes after another icon was picked and must not replace that choice.
  sdk.GivePicture(picture);
  EXPECT_EQ(Save(), "icon=2&union=3");

  OpenWithIcon("7");
  Click("uiList/item0");
  sdk.GivePicture(picture);
  EXPECT_EQ(Url::DecodeForm(Save()).at(0).second, Util::encodeUrl(picture));
}

}  // namespace
}  // namespace dl
