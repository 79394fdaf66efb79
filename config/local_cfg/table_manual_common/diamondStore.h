// The products a player can buy with real money. The content is under "default"; a channel may add an
// entry of the same form.
#pragma once

#include <optional>

#include "core/build.h"

namespace gc::cfg {

// {"default" → {allItemList, channelToProductID}}; the load fails if two products share an
// identity amount (toIndexDiamondCount), since the recharge flow could not tell them apart.
Values TableCommon_LoadDiamondStore();

// The slot of the product a payment bought, by its identity amount; nothing when no product, or
// more than one, carries it.
std::optional<double> product_by_amount(const Value& allItemList, double amount);

}  // namespace gc::cfg
