/*
 * Turns a relic id from the run record into a fresh object of the class that implements it. The
 * switch is the one link between the number and the class, and `RelicManager::Activate` asks it
 * whenever a held relic has no live object yet. Everything after construction belongs to that
 * caller: it runs `Init`, restores the record, gives the relic its place and applies its obtain
 * effect, in that order. Each relic header is included because `std::make_shared` needs the
 * complete class, while callers need only `RelicBase`.
 */
#include "effects/relics/relic_factory.h"

#include "effects/relics/catalogue/relic_11001.h"
#include "effects/relics/catalogue/relic_11002.h"
#include "effects/relics/catalogue/relic_11003.h"
#include "effects/relics/catalogue/relic_11004.h"
#include "effects/relics/catalogue/relic_11005.h"
#include "effects/relics/catalogue/relic_11006.h"
#include "effects/relics/catalogue/relic_11007.h"
#include "effects/relics/catalogue/relic_11008.h"
#include "effects/relics/catalogue/relic_11009.h"
#include "effects/relics/catalogue/relic_11010.h"
#include "effects/relics/catalogue/relic_11011.h"
#include "effects/relics/catalogue/relic_11012.h"
#include "effects/relics/catalogue/relic_11013.h"
#include "effects/relics/catalogue/relic_11014.h"
#include "effects/relics/catalogue/relic_11015.h"
#include "effects/relics/catalogue/relic_11016.h"
#include "effects/relics/catalogue/relic_11017.h"
#include "effects/relics/catalogue/relic_11018.h"
#include "effects/relics/catalogue/relic_11019.h"
#include "effects/relics/catalogue/relic_11020.h"
#include "effects/relics/catalogue/relic_11021.h"
#include "effects/relics/catalogue/relic_11022.h"
#include "effects/relics/catalogue/relic_11023.h"
#include "effects/relics/catalogue/relic_11024.h"
#include "effects/relics/catalogue/relic_11025.h"
#include "effects/relics/catalogue/relic_11026.h"
#include "effects/relics/catalogue/relic_11027.h"
#include "effects/relics/catalogue/relic_11028.h"
#include "effects/relics/catalogue/relic_11029.h"
#include "effects/relics/catalogue/relic_11030.h"
#include "effects/relics/catalogue/relic_11031.h"
#include "effects/relics/catalogue/relic_11032.h"
#include "effects/relics/catalogue/relic_11033.h"
#include "effects/relics/catalogue/relic_11034.h"
#include "effects/relics/catalogue/relic_11035.h"
#include "effects/relics/catalogue/relic_11036.h"
#include "effects/relics/catalogue/relic_11037.h"
#include "effects/relics/catalogue/relic_11038.h"
#include "effects/relics/catalogue/relic_11039.h"
#include "effects/relics/catalogue/relic_11040.h"
#include "effects/relics/catalogue/relic_11041.h"
#include "effects/relics/catalogue/relic_11042.h"
#include "effects/relics/catalogue/relic_11043.h"
#include "effects/relics/catalogue/relic_11044.h"
#include "effects/relics/catalogue/relic_11045.h"
#include "effects/relics/catalogue/relic_11046.h"
#include "effects/relics/catalogue/relic_11047.h"
#include "effects/relics/catalogue/relic_11048.h"
#include "effects/relics/catalogue/relic_11049.h"
#include "effects/relics/catalogue/relic_11050.h"
#include "effects/relics/catalogue/relic_14001.h"
#include "engine/core/log.h"

namespace lanternfall {

// Nothing is cached, so two calls with the same id give two separate objects with separate state.
// Keeping a single live object per id is the manager's task: `SyncRelics` calls `TryGetRelic`
// first and comes here only when that finds none. The returned pointer is the sole owner at first,
// and the relic lives for as long as the manager or a running hook holds a copy of it.
std::shared_ptr<RelicBase> RelicFactory::Create(int relicId) {
  // clang-format off
  switch (relicId) {
    // The label must equal what the class returns from `RelicId()`. The manager creates by the
    // label but searches, drops and saves by `RelicId()`. If the two differed, `TryGetRelic` would
    // not find the new relic under the id asked for, and the next sync would build it again. The
    // hooks a class implements need no mention here, as the manager finds them by `dynamic_cast`
    // on the object.
    case 11001: return std::make_shared<Relic_11001>();
    case 11002: return std::make_shared<Relic_11002>();
    case 11003: return std::make_shared<Relic_11003>();
    case 11004: return std::make_shared<Relic_11004>();
    case 11005: return std::make_shared<Relic_11005>();
    case 11006: return std::make_shared<Relic_11006>();
    case 11007: return std::make_shared<Relic_11007>();
    case 11008: return std::make_shared<Relic_11008>();
    case 11009: return std::make_shared<Relic_11009>();
    case 11010: return std::make_shared<Relic_11010>();
    case 11011: return std::make_shared<Relic_11011>();
    case 11012: return std::make_shared<Relic_11012>();
    case 11013: return std::make_shared<Relic_11013>();
    case 11014: return std::make_shared<Relic_11014>();
    case 11015: return std::make_shared<Relic_11015>();
    case 11016: return std::make_shared<Relic_11016>();
    case 11017: return std::make_shared<Relic_11017>();
    case 11018: return std::make_shared<Relic_11018>();
    case 11019: return std::make_shared<Relic_11019>();
    case 11020: return std::make_shared<Relic_11020>();
    case 11021: return std::make_shared<Relic_11021>();
    case 11022: return std::make_shared<Relic_11022>();
    case 11023: return std::make_shared<Relic_11023>();
    case 11024: return std::make_shared<Relic_11024>();
    case 11025: return std::make_shared<Relic_11025>();
    case 11026: return std::make_shared<Relic_11026>();
    case 11027: return std::make_shared<Relic_11027>();
    case 11028: return std::make_shared<Relic_11028>();
    case 11029: return std::make_shared<Relic_11029>();
    case 11030: return std::make_shared<Relic_11030>();
    case 11031: return std::make_shared<Relic_11031>();
    case 11032: return std::make_shared<Relic_11032>();
    case 11033: return std::make_shared<Relic_11033>();
    case 11034: return std::make_shared<Relic_11034>();
    case 11035: return std::make_shared<Relic_11035>();
    case 11036: return std::make_shared<Relic_11036>();
    case 11037: return std::make_shared<Relic_11037>();
    case 11038: return std::make_shared<Relic_11038>();
    case 11039: return std::make_shared<Relic_11039>();
    case 11040: return std::make_shared<Relic_11040>();
    case 11041: return std::make_shared<Relic_11041>();
    case 11042: return std::make_shared<Relic_11042>();
    case 11043: return std::make_shared<Relic_11043>();
    case 11044: return std::make_shared<Relic_11044>();
    case 11045: return std::make_shared<Relic_11045>();
    case 11046: return std::make_shared<Relic_11046>();
    case 11047: return std::make_shared<Relic_11047>();
    case 11048: return std::make_shared<Relic_11048>();
    case 11049: return std::make_shared<Relic_11049>();
    case 11050: return std::make_shared<Relic_11050>();
    // The ids are not one unbroken run: after 11050 comes 14001, and an id between them, such as
    // 11051, goes to the default branch.
    case 14001: return std::make_shared<Relic_14001>();
    // Leaves the switch instead of returning, so that an unknown id reaches the warning below
    // before null is returned.
    default: break;
  }
  // clang-format on
  Log::Warning("[RelicFactory] 未注册的遗物 ID: {}，请在 RelicFactory.Create 中添加映射。", relicId);
  // Callers must test for null. `Activate` then returns before the relic takes a place, so the id
  // stays in the run record without a live object, and the next sync tries it and warns again.
  return nullptr;
}

}  // namespace lanternfall
