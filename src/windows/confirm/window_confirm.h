/*
 * Declares a two-button question window and a helper that shows it in one call. The caller's texts
 * and actions travel in the window's data.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "ui_framework/window_manager/view_deck.h"

namespace lanternfall {

struct WindowConfirmData : UIData {
  std::string Title;
  std::string Content;
  Action OnConfirm;
  Action OnCancel;
  std::string ConfirmBtnText = "确认";
  std::string CancelBtnText = "取消";
  // When false, a click runs its action but leaves the window open with its buttons working, so
  // closing it is up to the caller.
  bool IsAutoClose = true;
};

// The game's yes-or-no question.
class WindowConfirm final : public UIComponent<WindowConfirmData, WindowLayer> {
 public:
  void Describe(Properties& properties) override;

 private:
  void DeclareButtons(ButtonBindings& buttons) override;
  void OnShow() override;

  // Both buttons share Answer, so they differ only in the action they run.
  void OnClickConfirmBtn() { Answer(Data().OnConfirm); }
  void OnClickCancelBtn() { Answer(Data().OnCancel); }
  void Answer(const Action& answer);
  void RefreshInfo();
  void HideBtnAnim();

  Handle<Text> _titile;
  Handle<Text> _content;
  Handle<Text> _confirmText;
  Handle<Text> _cancelText;
  Handle<Button> _confirmBtn;
  Handle<Button> _cancelBtn;
};

struct WindowConfirmUtils {
  // These default labels repeat the ones in WindowConfirmData and replace them on this path, so a
  // change of wording has to be made in both places.
  static void ShowConfirm(std::string title, std::string content, Action onConfirm, Action onCancel = {},
                          std::string confirmBtnText = "确认", std::string cancelBtnText = "取消",
                          bool isAutoClose = true) {
    // The empty braces initialise the UIData base and the rest is matched by position, so the
    // order must follow the fields of WindowConfirmData. Two swapped strings would still compile.
    ViewDeck::Show<WindowConfirm>({{},
                                   std::move(title),
                                   std::move(content),
                                   std::move(onConfirm),
                                   std::move(onCancel),
                                   std::move(confirmBtnText),
                                   std::move(cancelBtnText),
                                   isAutoClose});
  }
};

}  // namespace lanternfall
