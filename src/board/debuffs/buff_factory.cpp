/*
 * Keeps one table from debuff id to maker function and uses it both to build a debuff and to tell
 * whether an id can be built, so the two answers cannot drift apart. `BuffDraw` asks the second
 * question before it offers an id. A new debuff needs its include and its row here before it can
 * be drawn.
 */
#include "board/debuffs/buff_factory.h"

#include <map>

#include "board/debuffs/catalogue/buff_70001.h"
#include "board/debuffs/catalogue/buff_70002.h"
#include "board/debuffs/catalogue/buff_70003.h"
#include "board/debuffs/catalogue/buff_70004.h"
#include "board/debuffs/catalogue/buff_70005.h"
#include "board/debuffs/catalogue/buff_70006.h"
#include "board/debuffs/catalogue/buff_70007.h"
#include "board/debuffs/catalogue/buff_70008.h"
#include "board/debuffs/catalogue/buff_70009.h"
#include "board/debuffs/catalogue/buff_70010.h"
#include "board/debuffs/catalogue/buff_70011.h"
#include "board/debuffs/catalogue/buff_70012.h"
#include "board/debuffs/catalogue/buff_70013.h"
#include "board/debuffs/catalogue/buff_70014.h"
#include "engine/core/log.h"

namespace lanternfall {
namespace {

// Gives every class a maker of the same signature, so that plain function pointers fit in one map.
template <class Buff>
std::shared_ptr<BuffBase> MakeBuff() {
  return std::make_shared<Buff>();
}

// Built on the first call and shared by later ones.
const auto& BuffMakers() {
  // clang-format off
  static const std::map<int, std::shared_ptr<BuffBase> (*)()> makers{
      {70001, MakeBuff<Buff_70001>},
      {70002, MakeBuff<Buff_70002>},
      {70003, MakeBuff<Buff_70003>},
      {70004, MakeBuff<Buff_70004>},
      {70005, MakeBuff<Buff_70005>},
      {70006, MakeBuff<Buff_70006>},
      {70007, MakeBuff<Buff_70007>},
      {70008, MakeBuff<Buff_70008>},
      {70009, MakeBuff<Buff_70009>},
      {70010, MakeBuff<Buff_70010>},
      {70011, MakeBuff<Buff_70011>},
      {70012, MakeBuff<Buff_70012>},
      {70013, MakeBuff<Buff_70013>},
      {70014, MakeBuff<Buff_70014>},
  };
  // clang-format on
  return makers;
}

}  // namespace

// The test comes before `at`, which would throw for an unknown id.
std::shared_ptr<BuffBase> BuffFactory::Create(int buffId) {
  if (IsRegistered(buffId)) return BuffMakers().at(buffId)();
  Log::Warning("[BuffFactory] 未注册的 Buff ID: {}，请在 BuffFactory.Create 中添加映射。", buffId);
  return nullptr;
}

bool BuffFactory::IsRegistered(int buffId) { return BuffMakers().contains(buffId); }

}  // namespace lanternfall
