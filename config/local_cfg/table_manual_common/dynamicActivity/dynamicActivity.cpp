#include "config/local_cfg/table_manual_common/dynamicActivity.h"

#include <map>
#include <utility>
#include <vector>

#include "config/shared/activity.h"
#include "config/shared/enums.h"
#include "core/build.h"

namespace gc::cfg {

namespace {

// ---- appendCfg ----

// The ancient shop shows an item with its own record by its picture and effect, any other item as
// the default chest.
struct ShopItem {
  int typeID;
  const char* image;
  double effectScale;
};
constexpr ShopItem kShopItems[] = {
    {203002806, "gui/sgamesynacts/partyshop/txk_203002806.png", 1.5},
    {203002807, "gui/sgamesynacts/partyshop/txk_203002807.png", 1.5},
    {203002804, "gui/sgamesynacts/partyshop/txk_203002804.png", 0.55},
    {203002805, "gui/sgamesynacts/partyshop/txk_203002805.png", 0.55},
};
constexpr const char* kEffectModel = "effect/ui/boss/boss.c3";
constexpr const char* kEffectAnimation = "effect/ui/boss/boss.a3";

Value party_shop() {
  Value out =
      rec({{"defaultCfg",
            rec({{"modelConfig", model_display("other/xiangzi/baoxianggaoji.c3", "other/xiangzi/baoxianggaoji-ljcz.a3",
                                               {-2.6, -1, 0}, 1.3, true)},
                 {"nodeEffect", node_effect(kEffectModel, kEffectAnimation, {-1, -92, 0}, 1.2)}})}});
  for (const ShopItem& s : kShopItems)
    out.set(s.typeID, rec({{"imageCfg", s.image},
                           {"nodeEffect2", node_effect(kEffectModel, kEffectAnimation, {-1, -90, 0}, s.effectScale)}}));
  return out;
}

// ---- itemCfg ----

// Runs of type ids that map to one number: the value ids one by one, then the item type ids by family.
struct Run {
  int first, last, number;
};
constexpr Run kRechargeItems[] = {
    // value ids
    {1, 1, 50000},
    {9, 9, 1000000},
    {10, 10, 200},
    {12, 12, 10000},
    {15, 15, 20000},
    {24, 24, 5000},
    {27, 27, 50000},
    // family 203: 173 ids
    {203002041, 203002041, 10000},
    {203002042, 203002048, 2000},
    {203002049, 203002049, 30000},
    {203002050, 203002059, 999},
    {203002101, 203002106, 10},
    {203002201, 203002260, 1},
    {203002401, 203002420, 5},
    {203002801, 203002831, 1},
    {203003201, 203003207, 100},
    {203005101, 203005130, 20},
    // family 206: 33 ids
    {206001001, 206001027, 100},
    {206001029, 206001029, 50},
    {206001030, 206001034, 20},
    // family 211: 27 ids
    {211000101, 211000101, 50},
    {211000102, 211000104, 1},
    {211000105, 211000127, 10},
    // family 202: 1 id
    {202000001, 202000001, 1},
};

// The table is made at every build with the same ids: the ids 1, 2, ... of its array part are
// pushed in order, and the others are laid out once in each environment (a Shape), so that each
// goes straight into its slot with no hash and no probe.
class RechargeTable {
 public:
  RechargeTable() : RechargeTable(split()) {}
  Value make() const {
    Value out = shape_.make(numbers_);
    for (const Value& n : array_) out.table()->push(n);
    return out;
  }

 private:
  struct Split {
    std::vector<Value> array, ids, numbers;
  };
  static Split split() {
    std::map<int, int> all;
    for (const Run& r : kRechargeItems)
      for (int id = r.first; id <= r.last; ++id) all[id] = r.number;
    Split s;
    for (const auto& [id, number] : all) {
      if (id == static_cast<int>(s.array.size()) + 1) {
        s.array.emplace_back(number);
      } else {
        s.ids.emplace_back(id);
        s.numbers.emplace_back(number);
      }
    }
    return s;
  }
  explicit RechargeTable(Split s) : array_(std::move(s.array)), numbers_(std::move(s.numbers)), shape_(s.ids) {}
  std::vector<Value> array_, numbers_;
  Shape shape_;
};

Value recharge_items() {
  static const RechargeTable table;
  return table.make();
}

}  // namespace

Values TableCommon_LoadDynamicActivity() {
  return {rec({{"default", da::entries()}}), rec({{DYNAMIC_ACTIVITY::partyShop2, party_shop()}}),
          rec({{DYNAMIC_ACTIVITY::totalRecharge, recharge_items()}})};
}

}  // namespace gc::cfg
