/*
 * Builds the store's product table and finds a product again from the amount of a payment. Each
 * product carries an identity amount, toIndexDiamondCount; all_items refuses to build a table in
 * which two are equal, and product_by_amount relies on that to name one slot.
 */
#include "config/local_cfg/table_manual_common/diamondStore.h"

#include <set>
#include <stdexcept>
#include <string>

#include "config/shared/activity.h"

namespace gc::cfg {

namespace {

enum Kind { kDiamonds = 1, kFund = 2, kCard = 3, kSmall = 4, kDirect = 5 };

// A product priced in yuan; the client shows it under CNY at `show`.
struct Product {
  // The identity differs from vipExp where a price repeats: slot 11 costs 30.00 like slot 3, which
  // holds 300, so it takes 301 and keeps a vipExp of 300.
  int slot, index, kind;
  double cost;
  int diamonds, extraBangyuan, identity, vipExp, show;
};

Value price_cny(double cost, int show) {
  // The label shows whole yuan, cutting off any fraction, while price keeps the exact cost: 12.00
  // gives "12 元".
  std::string label = std::to_string(static_cast<long long>(cost)) + " 元";
  return rec({{"CNY", rec({{"unit", "RMB"}, {"price", cost}, {"showPrice", label}, {"clientShowIdx", show}})}});
}

Value product(const Product& p) {
  return rec({{"itemIndex", p.index},
              {"itemType", p.kind},
              {"cost", p.cost},
              {"diamondCount", p.diamonds},
              {"extraBangyuan", p.extraBangyuan},
              {"toIndexDiamondCount", p.identity},
              {"vipExp", p.vipExp},
              {"prices", price_cny(p.cost, p.show)}});
}

// Identity amounts are ten times the price; products of a price already taken add one, so no two
// products share an amount.
constexpr Product kProducts[] = {
    // slot index kind       cost   diamonds bonus identity vipExp show
    {2, 2, kDiamonds, 6.00, 60, 6, 60, 60, 2},
    {3, 3, kDiamonds, 30.00, 300, 30, 300, 300, 3},
    {4, 4, kDiamonds, 68.00, 680, 68, 680, 680, 4},
    {5, 5, kDiamonds, 128.00, 1280, 128, 1280, 1280, 5},
    {6, 6, kDiamonds, 198.00, 1980, 198, 1980, 1980, 6},
    {7, 7, kDiamonds, 328.00, 3280, 328, 3280, 3280, 7},
    {8, 8, kDiamonds, 648.00, 6480, 648, 6480, 6480, 8},
    {11, 11, kCard, 30.00, 0, 0, 301, 300, 9},
    {12, 12, kCard, 68.00, 0, 0, 681, 680, 10},
    {21, 21, kSmall, 1.00, 0, 0, 10, 10, 11},
    {22, 22, kSmall, 3.00, 0, 0, 30, 30, 12},
    {23, 23, kSmall, 6.00, 0, 0, 61, 60, 13},
};

Value gift_pack() {
  // product() does not store the slot; all_items puts this pack under key 1 itself.
  Value p = product({1, 101, kDirect, 12.00, 0, 0, 120, 120, 1});
  p.set("dayLimit", 1);
  p.set("mailID", 1001003);
  p.set("items",
        list(item(203002026, 1, 1254), item(203002025, 1, 1254), item(203002049, 2, 1254), item(203002050, 2, 1254)));
  p.set("textIndex", 4);
  return p;
}

Value all_items() {
  Value out = rec({{1, gift_pack()}});
  for (const Product& p : kProducts) out.set(p.slot, product(p));
  // The check runs on the finished table so that the gift pack's 120 is compared too. It covers
  // identity amounts only; slots must be kept distinct by hand.
  std::set<double> seen;
  for (const auto& [slot, p] : out.table()->sorted_pairs())
    if (!seen.insert(p.get("toIndexDiamondCount").number()).second)
      throw std::logic_error("recharge product in slot " + std::to_string(slot.number()) +
                             " repeats an identity amount");
  return out;
}

}  // namespace

Values TableCommon_LoadDiamondStore() {
  return rec({{"default", rec({{"allItemList", all_items()}, {"channelToProductID", rec({})}})}});
}

std::optional<double> product_by_amount(const Value& allItemList, double amount) {
  std::optional<double> found;
  // The scan does not stop at the first match, because a second one makes the answer ambiguous.
  // 301 finds slot 11, while 65 finds nothing.
  int matches = 0;
  if (const Table* t = allItemList.table())
    t->each([&](const Value& slot, const Value& p) {
      // Keys that are not numbers are skipped, since the key itself is the result.
      if (!slot.is_number() || p.get("toIndexDiamondCount") != Value(amount)) return;
      found = slot.number();
      ++matches;
    });
  if (matches != 1) return std::nullopt;
  return found;
}

}  // namespace gc::cfg
