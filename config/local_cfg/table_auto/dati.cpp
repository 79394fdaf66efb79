/*
 * Turns a constant question bank into a list of numbered rows, built anew on each call.
 */
#include "config/local_cfg/table_auto/dati.h"

#include <array>
#include <span>
#include <string_view>

namespace gc::cfg {

namespace {

// A question and its answers, the right one first.
struct Question {
  std::string_view name;
  // Give all four: a shorter list still compiles and leaves empty answers at the end.
  std::array<std::string_view, 4> answers;
};

// The order carries meaning. A row's place becomes its index, so inserting in the middle renumbers
// the rows after it, and moving an answer to the front makes it the right one.
constexpr Question kBank[] = {
    {"“床前明月光”的作者是谁？", {"李白", "杜甫", "白居易", "王维"}},
    {"中国古代四大发明不包括下列哪一项？", {"地动仪", "造纸术", "指南针", "火药"}},
    {"《西游记》中唐僧的大徒弟是谁？", {"孙悟空", "猪八戒", "沙僧", "白龙马"}},
    {"围棋棋盘纵横各有多少条线？", {"十九条", "十七条", "十五条", "二十一条"}},
    {"围棋中执黑子的一方通常如何行棋？", {"先行", "后行", "猜子后决定", "双方同时"}},
    {"中国最长的河流是哪一条？", {"长江", "黄河", "珠江", "黑龙江"}},
    {"“三顾茅庐”说的是谁请诸葛亮出山？", {"刘备", "曹操", "孙权", "关羽"}},
    {"秦朝统一六国的君主是谁？", {"秦始皇", "秦二世", "秦孝公", "秦昭王"}},
    {"端午节纪念的是哪位历史人物？", {"屈原", "孔子", "岳飞", "苏轼"}},
    {"中国面积最大的省级行政区是哪个？", {"新疆", "西藏", "内蒙古", "青海"}},
    {"《红楼梦》的作者是谁？", {"曹雪芹", "罗贯中", "施耐庵", "吴承恩"}},
    {"“不到长城非好汉”中的长城主要修建于哪个朝代？", {"明朝", "唐朝", "宋朝", "元朝"}},
    {"中秋节是农历哪一天？", {"八月十五", "正月十五", "五月初五", "九月初九"}},
    {"五岳之中被称为“东岳”的是哪座山？", {"泰山", "华山", "衡山", "嵩山"}},
    {"“文房四宝”指的是笔、墨、纸和什么？", {"砚", "印", "扇", "琴"}},
    {"成语“卧薪尝胆”说的是哪位君王？", {"勾践", "夫差", "项羽", "刘邦"}},
};

}  // namespace

Values TableAuto_Loaddati() {
  // The count comes from the array, so a new question needs no other change.
  return list_n(static_cast<int>(std::size(kBank)), [](int index) {
    // Indexes start at 1: index 1 reads kBank[0] and index 16 reads kBank[15].
    const Question& q = kBank[index - 1];
    return rec({{"index", index},
                {"name", q.name},
                {"answers", list(q.answers[0], q.answers[1], q.answers[2], q.answers[3])}});
  });
}

}  // namespace gc::cfg
