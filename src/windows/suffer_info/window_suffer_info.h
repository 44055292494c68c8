/*
 * Declares a window that borrows its rows from a pool. The handles in its vector are the record of
 * what is on loan, so a row that is not entered there would not be given back.
 */
#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/ui/scroll_view.h"
#include "ui_framework/window_manager/ui_base.h"
#include "windows/suffer_info/suffer_info_com.h"

namespace lanternfall {

struct WindowSufferInfoData : UIData {};

// What all the sufferings and purifications of the endless run add up to.
class WindowSufferInfo final : public UIComponent<WindowSufferInfoData, WindowLayer> {
 public:
  void Describe(Properties& properties) override;

 private:
  Task<> OnCreate() override;
  void OnShow() override;
  void OnHide() override { ClearSufferInfo(); }
  // Clears here as well as in OnHide, so that either callback returns the rows.
  void OnDied() override { ClearSufferInfo(); }

  void OnClickMask();
  void RefreshSufferInfo();
  void ClearSufferInfo() { RecycleAll(_sufferInfoComs); }

  Handle<ScrollView> _infoList;
  Handle<Node> _emptyCom;
  Handle<ParticleSystem> _buffEffect;
  std::vector<Handle<SufferInfoCom>> _sufferInfoComs;
};

}  // namespace lanternfall
