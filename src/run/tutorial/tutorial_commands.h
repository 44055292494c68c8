#pragma once

#include <optional>
#include <string>

#include "board/effect_widgets/area_tip_frame.h"
#include "engine/core/callback.h"
#include "run/tutorial/guidance_manager.h"

namespace lanternfall {

// The square of cells that a hint points at.
struct TutorialHighlight {
  GridPosition Center;
  AreaTipFrameSize AreaSize = AreaTipFrameSize::Size1x1;
};

// One line of the tutorial's script.
class GuidanceCommand : public ICommand {
 public:
  GuidanceManager& GetOwner() const final { return GuidanceManager::Instance(); }

 protected:
  explicit GuidanceCommand(std::string hintText) : _hintText(std::move(hintText)) {}

  std::string _hintText;
};

// Shows a hint until the continue button is pressed.
class WaitForContinueCommand final : public GuidanceCommand {
 public:
  WaitForContinueCommand(std::string hintText, std::optional<TutorialHighlight> highlight)
      : GuidanceCommand(std::move(hintText)), _highlight(highlight) {}

  Task<> ExecuteAsync(CancellationToken cancellationToken) override;

 private:
  std::optional<TutorialHighlight> _highlight;
};

// Shows a hint until the player does one thing to one cell.
class WaitForGridInputCommand final : public GuidanceCommand {
 public:
  WaitForGridInputCommand(std::string hintText, GridPosition target, TutorialActionType actionType)
      : GuidanceCommand(std::move(hintText)), _target(target), _actionType(actionType) {}

  Task<> ExecuteAsync(CancellationToken cancellationToken) override;

 private:
  GridPosition _target;
  TutorialActionType _actionType;
};

// Stops the tutorial and leaves a parting word.
class EndGuidanceCommand final : public GuidanceCommand {
 public:
  EndGuidanceCommand(std::string hintText, Action onCompleted)
      : GuidanceCommand(std::move(hintText)), _onCompleted(std::move(onCompleted)) {}

  Task<> ExecuteAsync(CancellationToken cancellationToken) override;

 private:
  Action _onCompleted;
};

}  // namespace lanternfall
