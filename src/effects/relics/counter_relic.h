#pragma once

#include <string>

#include "effects/relics/relic_base.h"

namespace lanternfall {

// A relic that shows a number on its button.
class CounterRelic : public RelicBase {
 public:
  void Clear() override { SetCount(0); }

  bool HasCounterDisplay() const final { return true; }
  std::string CounterDisplayText() const override { return std::to_string(_count); }

 protected:
  int Count() const { return _count; }
  // Never below 0.
  void SetCount(int count);
  void SetAndSaveCount(int count);

  virtual void OnCountChanged() {}

 private:
  int _count = 0;
};

// Its count starts at 0 and lasts for the run, across a continue too.
class SavedCounterRelic : public CounterRelic {
 public:
  bool HasPersistentState() const final { return true; }
  void RestorePersistentState(const RelicPersistentState& state) final;
  void SavePersistentState(RelicPersistentState& state) const override;

 protected:
  // A saved count above this is cut.
  virtual int MaxCount() const = 0;
};

}  // namespace lanternfall
