#include "shell/util.h"

#include <utility>

#include "foundation/value_exceptions.h"
#include "ui/dialog/game_dialog.h"
#include "ui/pages/multiple_prompt_item_page.h"
#include "ui/pages/single_prompt_item_page.h"
#include "ui/ui_engine.h"

namespace dl::Util {
namespace {

template <class Prompt>
Ref<Prompt> OpenAnew() {
  UIEngine::Stuff().RemoveFromStack<Prompt>();
  return UIEngine::Stuff().Forward<Prompt>();
}

}  // namespace

void Dialog(DialogStyle style, std::string title, std::string content, StringCallBack callback,
            bool hasAd, std::string left, std::string right, bool reverse) {
  DialogManager::AskAsync(GameDialogArg{style, std::move(title), std::move(content),
                                        std::move(callback), hasAd, std::move(left),
                                        std::move(right), reverse});
}

Task<std::string> DialogAsync(DialogStyle style, std::string title, std::string content, bool hasAd,
                              std::string left, std::string right, bool reverse) {
  const bool confirmed = co_await DialogManager::AskAsync(
      GameDialogArg{style, title, content, nullptr, hasAd, left, right, reverse});
  co_return confirmed ? kDialogOk : kDialogCancel;
}

void SinglePromptItem(const std::string& title, int itemID, int num) {
  OpenAnew<SinglePromptItemPage>()->SetInfo(title, itemID, num);
}

void MultiplePromptItem(const std::string& title, const std::vector<int>& ids,
                        const std::vector<int>& nums) {
  OpenAnew<MultiplePromptItemPage>()->SetInfo(title, ids, nums);
}

Color HexToColor(std::string_view hex) {
  if (const std::optional<Color> color = Color::FromHex(hex)) return *color;
  throw FormatException("'" + std::string(hex) + "' is not a colour");
}

}  // namespace dl::Util
