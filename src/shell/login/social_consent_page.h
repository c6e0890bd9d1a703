/// The sheet that the desktop shows where a phone would show the social network's own login. It
/// lies on the dialog layer, above the wait overlay.
#pragma once

#include <functional>

#include "ui/page.h"

namespace dl {

class SocialConsentPage : public Page {
 public:
  /// The page's parameter. If the page is taken away unanswered, it is never called.
  using Answer = std::function<void(bool consented)>;

  void OnPop() override { param.reset(); }
  bool OnGlobleBack() override;

 private:
  void OnContinue() { Finish(true); }
  void OnCancel() { Finish(false); }
  void Finish(bool consented);

  DL_COMPONENT(SocialConsentPage, Page, OnContinue, OnCancel)
};

}  // namespace dl
