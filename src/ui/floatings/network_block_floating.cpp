/*
 * Adds a line of text to the shared wait overlay and delays its fade. The text is stored as a key
 * and outlasts hiding, so it belongs to the overlay and not to one request.
 */
#include "ui/floatings/network_block_floating.h"

#include "data/localization/localization_text.h"
#include "engine/log.h"
#include "foundation/code_linker_util.h"

namespace dl {
namespace {

constexpr float kUnseenSeconds = 1;

}  // namespace

void NetworkBlockFloating::Set(const std::string& text) {
  text_->SetKeyString(text.empty() ? "KX_LOADING_WAIT" : text);
  Log::Info(text_->GetText());
}

void NetworkBlockFloating::OnCreate() {
  // The base has to find the content first, as `FadeInAfter` uses it.
  BlockFloating::OnCreate();
  text_ =
      CodeLinkerUtil::FindByPath(Object(), "$VisibleContent/$Text")->Require<LocalizationText>();
}

void NetworkBlockFloating::OnActive() {
  FadeInAfter(kUnseenSeconds);
}

}  // namespace dl
