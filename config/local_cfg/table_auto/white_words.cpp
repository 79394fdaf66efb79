#include "config/local_cfg/table_auto/white_words.h"

#include <iterator>
#include <string_view>

namespace gc::cfg {

namespace {

// clang-format off
constexpr std::string_view kWords[] = {
    // potions
    "回春药", "金疮药", "大还丹", "小还丹", "凝神丹", "聚灵丹", "清心散", "解毒丹", "护心丹", "培元丹",
    // crafting masters
    "炼丹大师", "铸剑大师", "制符大师",
    // lairs
    "黑风洞", "白骨窟",
    // equipment, items and a creature
    "玄铁剑", "紫金冠", "乾坤袋", "聚宝盆", "炼妖壶", "定海珠", "灵狐",
    // everyday words
    "你好", "谢谢", "加油", "大家好", "哈",
};
// clang-format on

}  // namespace

Values TableAuto_Loadwhite_words() {
  return list_n(static_cast<int>(std::size(kWords)), [](int i) { return rec({{"word", kWords[i - 1]}}); });
}

}  // namespace gc::cfg
