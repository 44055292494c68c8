#pragma once

#include "framework/pools/widgets.h"

namespace lanternfall {

class Text;
struct BombExplodedArgs;

enum class NumTipListenType { None = 0, Row = 1, Column = 2 };

struct NumTipData : GameObjData {
  int AdjacentMineCount = 0;  // The number shown at first.
  NumTipListenType ListenType = NumTipListenType::None;
  int ListenIndex = 0;
};

// Stands beside the board until it is recycled, and counts the unexploded mines of a row or a column.
class NumTip final : public Widgets<NumTipData> {
 public:
  static constexpr const char* Path = "Prefabs/Widgets/NumTip";

  static NumTip& Show(Vector2 worldPosition, int mineCount, NumTipListenType listenType, int listenIndex);

  void Init() override;
  void Clear() override;
  void Describe(Properties& properties) override;

 private:
  void PlayShowAnim();
  void RefreshText(int count);
  void OnBombExploded(const BombExplodedArgs& args);
  bool IsInLine(int col, int row) const;
  int CountRemainingMines() const;

  Handle<Text> _numText;
};

}  // namespace lanternfall
