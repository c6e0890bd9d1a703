/// A progress bar that fills by itself and then opens the login page. Nothing opens it.
#pragma once

#include "ui/page.h"

namespace dl {

class Slider;

class LoadingPage : public Page {
 public:
  void OnNavigatedTo() override;

 private:
  Routine Fill();

  Ref<Slider> loadingProc_;

  DL_COMPONENT(LoadingPage, Page, loadingProc_)
};

}  // namespace dl
