/// The first page, and the road from it to role creation or the lobby.
#pragma once

#include <string>

#include "engine/task.h"
#include "engine/widgets/button.h"
#include "net/http/login_records.h"
#include "ui/page.h"

namespace dl {

class Text;

class LoginPage : public Page {
 public:
  void OnCreate() override { RefreshVersion(); }
  void OnActive() override { InitAsync(); }
  /// Nothing lies behind this page.
  bool OnGlobleBack() override { return true; }

  void RefreshVersion();
  /// Five quick "version" messages open the developer page.
  void OnButton(const std::string& msg);

  /// Starts the music, and logs in unasked when that is on record; otherwise shows the buttons.
  Task<> InitAsync();
  /// Completes once role creation or the lobby has opened. While one runs, another does nothing.
  Task<> Login(std::string branch);

  void onFbLoginClick();
  void onGuestLoginCllick();
  /// Takes the branch that the environment names.
  void onPlayCllick();

  static Task<std::string> GetThirdLoginAccessTokenAsync(std::string branch);
  static Task<UserGameServerInfo> RequestLoginGameServerAsync(std::string access);

  /// For a developer: plays the next ad and logs how it went. No button leads here.
  static Task<> TestAD();

 protected:
  void Start() override;

 private:
  Text& Label_version();
  void AnimateLogo();
  void LoginByButton(const std::string& branch);
  Task<> LoginSteps(std::string branch);

  Ref<Text> labelVersion_;
  Ref<Button> btnFbLogin_;
  Ref<Button> btnGusetLogin_;
  Ref<Button> btnPlay_;
  Ref<SceneObject> loginButtonGroup_;
  Ref<SceneObject> logo_;
  double lastClickVersionTime_ = 0;
  int versionClickCount_ = 0;
  bool loggingIn_ = false;

  DL_COMPONENT(LoginPage, Page, btnFbLogin_, btnGusetLogin_, btnPlay_, loginButtonGroup_, logo_,
               OnButton)
};

}  // namespace dl
