#pragma once

#include "effects/relics/counter_relic.h"

namespace lanternfall {

// A relic that acts on every so many of something.
class TallyRelic : public SavedCounterRelic {
 protected:
  virtual int Period() const = 0;

  // Gives the number of periods that this completes, and keeps the remainder.
  int Tally(int amount) {
    const int total = Count() + amount;
    SetAndSaveCount(total % Period());
    return total / Period();
  }

 private:
  int MaxCount() const final { return Period() - 1; }
};

}  // namespace lanternfall
