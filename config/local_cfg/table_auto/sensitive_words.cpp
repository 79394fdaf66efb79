/*
 * Turns a constant array of words into table rows, one per entry and in array order, adding the
 * nopy key only where an entry's flag is set.
 */
#include "config/local_cfg/table_auto/sensitive_words.h"

#include <iterator>
#include <string_view>

namespace gc::cfg {

namespace {

// One sensitive word: its category and whether it is caught by its characters alone (no pinyin).
struct Word {
  std::string_view word;
  int type;
  bool nopy;
};

// All entries share type 3. Every entry with Latin letters sets nopy, and so do some purely
// Chinese ones, so the flag has to be chosen word by word.
constexpr Word kWords[] = {
    {"外挂", 3, false},     {"私服", 3, false},     {"代练", 3, false},     {"刷钻", 3, false},     {"赌博", 3, false},
    {"诈骗", 3, false},     {"色情", 3, false},     {"毒品", 3, false},     {"枪支", 3, false},     {"春药", 3, false},
    {"低价出售", 3, false}, {"免费领取", 3, false}, {"元宝交易", 3, false}, {"账号交易", 3, false}, {"黑客", 3, false},
    {"木马", 3, false},     {"钓鱼网站", 3, false}, {"返利", 3, false},     {"传销", 3, false},     {"裸聊", 3, false},
    {"援交", 3, false},     {"博彩", 3, false},     {"洗钱", 3, false},     {"办证", 3, false},     {"李大海", 3, true},
    {"赵铁柱", 3, true},    {"孙晓峰", 3, true},    {"周海涛", 3, true},    {"吴建国", 3, true},    {"郑美玲", 3, true},
    {"fuck", 3, true},      {"shit", 3, true},      {"bitch", 3, true},     {"asshole", 3, true},   {"dick", 3, true},
    {"hack", 3, true},      {"cheat", 3, true},     {"botting", 3, true},   {"v信", 3, true},       {"加q", 3, true},
    {"q群", 3, true},       {"vip代充", 3, true},   {"代充", 3, true},      {"充值返现", 3, true},  {"内部号", 3, true},
    {"送元宝", 3, true},
};

}  // namespace

Values TableAuto_Loadsensitive_words() {
  return list_n(static_cast<int>(std::size(kWords)), [](int i) {
    // list_n counts from 1, so i = 1 reads kWords[0].
    const Word& w = kWords[i - 1];
    Value row = rec({{"word", w.word}, {"type", w.type}});
    // The key is left out rather than stored as 0, so its presence alone marks the word.
    if (w.nopy) row.set("nopy", 1);
    return row;
  });
}

}  // namespace gc::cfg
