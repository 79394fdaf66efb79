#include "config/table_manual_client/itemEntrance.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "config/shared/enums.h"
#include "config/strings.h"
#include "core/bind.h"
#include "core/build.h"
#include "runtime/env.h"
#include "runtime/strings.h"

namespace gc::cfg {

namespace {

// Entrance ids run from 1 to here without a gap. The records 14-18, 22-31 and 62-92 are ours.
constexpr int kLastEntrance = 186;

// Display data: a described source has a name, a description and an icon; a name-only source its
// name alone. A record without a row here is a pure jump, no source row.
struct Display {
  int id;
  ItemEntrance name;
  ItemEntrance desc = ItemEntrance_none_;
  std::string_view icon = {};
};
constexpr Display kDisplay[] = {
    {1, ITEM_ENTRANCE_LAIYUAN_FENGSHENTA_NAME, ITEM_ENTRANCE_LAIYUAN_FENGSHENTA_FROMDESC, "gui/icon/item/fengshenta.png"},
    {2, ITEM_ENTRANCE_LAIYUAN_HUSONGRENWU_NAME, ITEM_ENTRANCE_LAIYUAN_HUSONGRENWU_FROMDESC, "gui/icon/item/husongrenwu.png"},
    {3, ITEM_ENTRANCE_LAIYUAN_SHOUWEIXIANMENG_NAME, ITEM_ENTRANCE_LAIYUAN_SHOUWEIXIANMENG_FROMDESC, "gui/icon/item/shouweixianmeng.png"},
    {4, ITEM_ENTRANCE_LAIYUAN_YAOMORUQIN_NAME, ITEM_ENTRANCE_LAIYUAN_YAOMORUQIN_FROMDESC, "gui/icon/item/yaomoruqin.png"},
    {5, ITEM_ENTRANCE_LAIYUAN_BINGJINGMOXUE_NAME, ITEM_ENTRANCE_LAIYUAN_BINGJINGMOXUE_FROMDESC, "gui/icon/item/bingjingmoxue.png"},
    {6, ITEM_ENTRANCE_LAIYUAN_TIANSHUSHILIAN_NAME, ITEM_ENTRANCE_LAIYUAN_TIANSHUSHILIAN_FROMDESC, "gui/icon/item/tianshushilian.png"},
    {7, ITEM_ENTRANCE_LAIYUAN_TAIYINMIJING_NAME, ITEM_ENTRANCE_LAIYUAN_TAIYINMIJING_FROMDESC, "gui/icon/item/taiyinmijing.png"},
    {8, ITEM_ENTRANCE_LAIYUAN_LIANHUNSHENYUAN_NAME, ITEM_ENTRANCE_LAIYUAN_LIANHUNSHENYUAN_FROMDESC, "gui/icon/item/lianhunshenyuan.png"},
    {9, ITEM_ENTRANCE_LAIYUAN_LILIANRENWU_NAME, ITEM_ENTRANCE_LAIYUAN_LIANHUNSHENYUAN_FROMDESC, "gui/icon/item/lilianrenwu.png"},
    {10, ITEM_ENTRANCE_LAIYUAN_XUYUMENGJING_NAME, ITEM_ENTRANCE_LAIYUAN_XUYUMENGJING_FROMDESC, "gui/icon/item/xuyumengjing.png"},
    {11, ITEM_ENTRANCE_LAIYUAN_XUNXIANWENDAO_NAME, ITEM_ENTRANCE_LAIYUAN_XUNXIANWENDAO_FROMDESC, "gui/icon/item/xunxianwendao.png"},
    {12, ITEM_ENTRANCE_LAIYUAN_DOUFAJIUXIAO_NAME, ITEM_ENTRANCE_LAIYUAN_DOUFAJIUXIAO_FROMDESC, "gui/icon/item/doufajiuxiao.png"},
    {13, ITEM_ENTRANCE_LAIYUAN_XIANMENGSHENSHOU_NAME, ITEM_ENTRANCE_LAIYUAN_XIANMENGSHENSHOU_FROMDESC, "gui/icon/item/xianmengshenshou.png"},
    {14, ITEM_ENTRANCE_LAIYUAN_ZHUXIANRENWU_NAME},
    {15, ITEM_ENTRANCE_LAIYUAN_ZHIXIANRENWU_NAME},
    {16, ITEM_ENTRANCE_LAIYUAN_XUNXIANRENWU_NAME, ITEM_ENTRANCE_LAIYUAN_XUNXIANRENWU_FROMDESC, "gui/icon/item/xunxianrenwu.png"},
    {17, ITEM_ENTRANCE_LAIYUAN_FENGMORENWU_NAME, ITEM_ENTRANCE_LAIYUAN_FENGMORENWU_FROMDESC, "gui/icon/item/fengmorenwu.png"},
    {18, ITEM_ENTRANCE_LAIYUAN_SHENGJILIBAO_NAME},
    {19, ITEM_ENTRANCE_LAIYUAN_CHONGZHI_NAME, ITEM_ENTRANCE_LAIYUAN_CHONGZHI_FROMDESC, "gui/icon/item/chongzhi.png"},
    {20, ITEM_ENTRANCE_LAIYUAN_MEIZHOUXIANGOU_NAME, ITEM_ENTRANCE_LAIYUAN_MEIZHOUXIANGOU_FROMDESC, "gui/icon/item/meizhouxiangou.png"},
    {21, ITEM_ENTRANCE_LAIYUAN_XIANYUSHANGCHENG_NAME, ITEM_ENTRANCE_LAIYUAN_XIANYUSHANGCHENG_FROMDESC, "gui/icon/item/xianyushangcheng.png"},
    {22, ITEM_ENTRANCE_LAIYUAN_CHENGJIUJIANGLI_NAME},
    {23, ITEM_ENTRANCE_LAIYUAN_SHOULINGDIAOLUO_NAME},
    {24, ITEM_ENTRANCE_LAIYUAN_XIANMENGFULI_NAME},
    {30, ITEM_ENTRANCE_LAIYUAN_ZHUAGUIRENWU_NAME, ITEM_ENTRANCE_LAIYUAN_ZHUAGUIRENWU_FROMDESC, "gui/icon/item/zhuaguirenwu.png"},
    {31, ITEM_ENTRANCE_LAIYUAN_JINGJIEJIANGLI_NAME},
    {32, ITEM_ENTRANCE_LAIYUAN_TUPOJINGJIE_NAME, ITEM_ENTRANCE_LAIYUAN_TUPOJINGJIE_FROMDESC, "gui/icon/item/tupojingjie.png"},
    {33, ITEM_ENTRANCE_LAIYUAN_MEIRIXIANGOU_NAME, ITEM_ENTRANCE_LAIYUAN_MEIRIXIANGOU_FROMDESC, "gui/icon/item/meirixiangou.png"},
    {34, ITEM_ENTRANCE_LAIYUAN_ZAIXIANGUAJI_NAME, ITEM_ENTRANCE_LAIYUAN_GUAJI_FROMDESC, "gui/icon/item/zaixianguaji.png"},
    {35, ITEM_ENTRANCE_LAIYUAN_MEIRISHOUCHONG_NAME, ITEM_ENTRANCE_LAIYUAN_MEIRISHOUCHONG_FROMDESC, "gui/icon/item/meirishouchong.png"},
    {36, ITEM_ENTRANCE_LAIYUAN_CHAOZHISHOUHU_NAME, ITEM_ENTRANCE_LAIYUAN_CHAOZHISHOUHU_FROMDESC, "gui/icon/item/chaozhishouhu.png"},
    {37, ITEM_ENTRANCE_LAIYUAN_XIANYUSHANGCHENG_NAME, ITEM_ENTRANCE_LAIYUAN_XIANYUSHANGCHENG_FROMDESC, "gui/icon/item/xianyushangcheng.png"},
    {38, ITEM_ENTRANCE_LAIYUAN_BAOSHIHECHENG_NAME},
    {39, ITEM_ENTRANCE_LAIYUAN_BAOZANG_NAME, ITEM_ENTRANCE_LAIYUAN_BAOZANG_FROMDESC, "gui/icon/item/baozang.png"},
    {40, ITEM_ENTRANCE_LAIYUAN_VIPZENGSONG_NAME},
    {41, ITEM_ENTRANCE_LAIYUAN_YUNYINGHUODONG_NAME},
    {42, ITEM_ENTRANCE_LAIYUAN_CANGJIANGU_NAME},
    {43, ITEM_ENTRANCE_LAIYUAN_YEWAICAIJI_NAME},
    {44, ITEM_ENTRANCE_LAIYUAN_TILI_NAME},
    {45, ITEM_ENTRANCE_LAIYUAN_QINGYUASNHANGDIAN_NAME},
    {46, ITEM_ENTRANCE_LAIYUAN_KAIFUHUODONG_NAME},
    {47, ITEM_ENTRANCE_LAIYUAN_FUMOFU_NAME},
    {48, ITEM_ENTRANCE_LAIYUAN_JIEHUNZENGSONG_NAME},
    {49, ITEM_ENTRANCE_LAIYUAN_CHONGBANG_NAME},
    {50, ITEM_ENTRANCE_LAIYUAN_LIANDAN_NAME, ITEM_ENTRANCE_LAIYUAN_LIANDANSHENGCHAN_FROMDESC, "gui/icon/item/liandan.png"},
    {51, ITEM_ENTRANCE_LAIYUAN_XIUENAI_NAME},
    {52, ITEM_ENTRANCE_LAIYUAN_QIANGHUASHIHECHENG_NAME, ITEM_ENTRANCE_LAIYUAN_QIANGHUASHIHECHENG_FROMDESC, "gui/icon/item/qianghuashihecheng.png"},
    {53, ITEM_ENTRANCE_LAIYUAN_XINYUNZHANBU_NAME, ITEM_ENTRANCE_LAIYUAN_XINGYUNZHANBU_FROMDESC, "gui/icon/item/xinyunzhanbu.png"},
    {54, ITEM_ENTRANCE_LAIYUAN_HUOSHOUWAIGUAN_NAME},
    {55, ITEM_ENTRANCE_LAIYUAN_QINGYUANXINWU_NAME, ITEM_ENTRANCE_LAIYUAN_QINGYUANXINWU_FROMDESC, "gui/icon/item/qingyuanxinwu.png"},
    {56, ITEM_ENTRANCE_LAIYUAN_XYZHAOPIANQIANG_NAME},
    {57, ITEM_ENTRANCE_LAIYUAN_VIPMEIRILIBAO},
    {58, ITEM_ENTRANCE_LAIYUAN_XIANYUSHANGCHENG_NAME, ITEM_ENTRANCE_LAIYUAN_XIANYUSHANGCHENG_FROMDESC, "gui/icon/item/xianyushangcheng.png"},
    {59, ITEM_ENTRANCE_LAIYUAN_FENGYAOHUANJING_NAME, ITEM_ENTRANCE_LAIYUAN_DOUFAJIUXIAO_FROMDESC, "gui/icon/item/fengyaohuanjing.png"},
    {60, ITEM_ENTRANCE_LAIYUAN_DOUFAJIUXIAO_NAME, ITEM_ENTRANCE_LAIYUAN_DOUFAJIUXIAO_FROMDESC, "gui/icon/item/doufajiuxiao.png"},
    {61, ITEM_ENTRANCE_LAIYUAN_HUNYAN},
    {81, ITEM_ENTRANCE_LAIYUAN_XIANMENGSHANGDIAN_NAME},
    {82, ITEM_ENTRANCE_LAIYUAN_JIERIHUODONG_NAME},
    {83, ITEM_ENTRANCE_LAIYUAN_HAOYOUZENGSONG_NAME},
    {84, ITEM_ENTRANCE_LAIYUAN_LEIJIDENGLU_NAME},
    {85, ITEM_ENTRANCE_LAIYUAN_PAIHANGJIANGLI_NAME},
    {86, ITEM_ENTRANCE_LAIYUAN_LINGZHUDUANZAO_NAME, ITEM_ENTRANCE_LAIYUAN_LINGZHUDUANZAO_FROMDESC, "gui/icon/item/lingzhuduanzao.png"},
    {87, ITEM_ENTRANCE_LAIYUAN_YILINGSHENGHUA_NAME, ITEM_ENTRANCE_LAIYUAN_YILINGSHENGHUA_FROMDESC, "gui/icon/item/yilingshenghua.png"},
    {88, ITEM_ENTRANCE_LAIYUAN_HUNKAXILIAN_NAME, ITEM_ENTRANCE_LAIYUAN_HUNKAXILIAN_FROMDESC, "gui/icon/item/hunkaxilian.png"},
    {89, ITEM_ENTRANCE_LAIYUAN_XIANSHIQIANGHUA_NAME, ITEM_ENTRANCE_LAIYUAN_XIANSHIQIANGHUA_FROMDESC, "gui/icon/item/xianshiqianghua.png"},
    {90, ITEM_ENTRANCE_LAIYUAN_XIANMENGJUANXIAN_NAME, ITEM_ENTRANCE_LAIYUAN_XIANMENGJUANXIAN_FROMDESC, "gui/icon/item/xianmengjuanxian.png"},
    {91, ITEM_ENTRANCE_LAIYUAN_BAOSHIXIANGQIAN_NAME, ITEM_ENTRANCE_LAIYUAN_BAOSHIXIANGQIAN_FROMDESC, "gui/icon/item/baoshixiangqian.png"},
    {92, ITEM_ENTRANCE_LAIYUAN_ZHUANGBEIDAZAO_NAME, ITEM_ENTRANCE_LAIYUAN_ZHUANGBEIDAZAO_FROMDESC, "gui/icon/item/zhuangbeidazao.png"},
    {96, ITEM_ENTRANCE_LAIYUAN_XINGYUNDUIHUAN_1, ITEM_ENTRANCE_LAIYUAN_XINGYUNDUIHUAN_2, "gui/icon/item/xingyunduihuan.png"},
    {98, ITEM_ENTRANCE_LAIYUAN_JISHAYEGUAI_NAME, ITEM_ENTRANCE_LAIYUAN_JISHAYEGUAI_FROMDESC, "gui/icon/item/jishayeguai.png"},
    {99, ITEM_ENTRANCE_LAIYUAN_LIANYAOMIJING_NAME, ITEM_ENTRANCE_LAIYUAN_LIANYAOMIJING_FROMDESC, "gui/icon/item/lianyaomijing.png"},
    {110, ITEM_ENTRANCE_LAIYUAN_FUMOJINDI_NAME, ITEM_ENTRANCE_LAIYUAN_FUMOJINDI_FROMDESC, "gui/icon/item/fumojindi.png"},
    {112, ITEM_ENTRANCE_LAIYUAN_LIANQINGTA_NAME, ITEM_ENTRANCE_LAIYUAN_LIANQINGTA_FROMDESC, "gui/icon/item/lianqingta.png"},
    {114, ITEM_ENTRANCE_LAIYUAN_BAOZANGSHANGDIAN_NAME, ITEM_ENTRANCE_LAIYUAN_BAOZANGSHANGDIAN_FROMDESC, "gui/icon/item/baozangshangdian.png"},
    {115, ITEM_ENTRANCE_LAIYUAN_BIAOQINGCHENGJIU_NAME, ITEM_ENTRANCE_LAIYUAN_BIAOQINGCHENGJIU_FROMDESC, "gui/icon/item/biaoqingchengjiu.png"},
    {116, ITEM_ENTRANCE_LAIYUAN_YUNLANGLUANDOU_NAME, ITEM_ENTRANCE_LAIYUAN_YUNLANGLUANDOU_FROMDESC, "gui/sgamenewdaily/icon/yunlangluandou.png"},
    {117, ITEM_ENTRANCE_LAIYUAN_LINGXUMENGHUN_NAME, ITEM_ENTRANCE_LAIYUAN_LINGXUMENGHUN_FROMDESC, "gui/icon/item/lingxumenghun.png"},
    {118, ITEM_ENTRANCE_LAIYUAN_YOUDANGBOSS, ITEM_ENTRANCE_LAIYUAN_YOUDANGBOSS_FROMDESC, "gui/sgamenewdaily/icon/youdangboss.png"},
    {120, ITEM_ENTRANCE_LAIYUAN_TAYUNZHUYUE_NAME, ITEM_ENTRANCE_LAIYUAN_TAYUNZHUYUE_FROMDESC, "gui/sgamenewdaily/icon/tayunzhuyue.png"},
    {121, ITEM_ENTRANCE_LAIYUAN_XIUWEIHECHENG_NAME, ITEM_ENTRANCE_LAIYUAN_XIUWEIHECHENG_FROMDESC, "gui/icon/item/xiuweihecheng.png"},
    {129, ITEM_ENTRANCE_LAIYUAN_XIUWEIHECHENG_NAME},
    {130, ITEM_ENTRANCE_LAIYUAN_XIANFU_NAME, ITEM_ENTRANCE_LAIYUAN_XIANFU_FROMDESC, "gui/icon/item/xianfu.png"},
    {131, ITEM_ENTRANCE_LAIYUAN_XIANFUPEIYANG_NAME, ITEM_ENTRANCE_LAIYUAN_XIANFUPEIYANG_FROMDESC, "gui/icon/item/xianfupeiyang.png"},
    {153, ITEM_ENTRANCE_LAIYUAN_QIANDAO_NAME, ITEM_ENTRANCE_LAIYUAN_QIANDAO_FROMDESC, "gui/icon/item/qiandao.png"},
    {154, ITEM_ENTRANCE_LAIYUAN_ZAIXIAN_NAME, ITEM_ENTRANCE_LAIYUAN_ZAIXIAN_FROMDESC, "gui/icon/item/zaixian.png"},
    {155, ITEM_ENTRANCE_LAIYUAN_TOUZI_NAME, ITEM_ENTRANCE_LAIYUAN_TOUZI_FROMDESC, "gui/icon/item/touzi.png"},
    {156, ITEM_ENTRANCE_LAIYUAN_ZHANDUISAI_NAME, ITEM_ENTRANCE_LAIYUAN_ZHANDUISAI_FROMDESC, "gui/icon/item/zhanduisai.png"},
    {157, ITEM_ENTRANCE_LAIYUAN_ZHANDUISAI_NAME, ITEM_ENTRANCE_LAIYUAN_ZHANDUISAI_FROMDESC, "gui/icon/item/zhanduisai.png"},
    {160, ITEM_ENTRANCE_LAIYUAN_TONGXINGZHENG_NAME},
    {163, ITEM_ENTRANCE_LAIYUAN_YILINGFENJIE_NAME},
    {164, ITEM_ENTRANCE_LAIYUAN_YAOWANGRUQIN_NAME},
    {165, ITEM_ENTRANCE_LAIYUAN_FIRSTRECHARGE_NAME},
    {166, ITEM_ENTRANCE_LAIYUAN_XIANXIAHUODONG_NAME},
    {169, ITEM_ENTRANCE_LAIYUAN_CHIZHABAFANG_NAME, ITEM_ENTRANCE_LAIYUAN_CHIZHABAFANG_FROMDESC, "gui/sgamenewhome/yugao/chizhabafang.png"},
    {170, ITEM_ENTRANCE_LAIYUAN_KAPAIBAOZANG_NAME, ITEM_ENTRANCE_LAIYUAN_KAPAIBAOZANG_FROMDESC, "gui/icon/item/kapaibaozang.png"},
    {171, ITEM_ENTRANCE_LAIYUAN_LUNHUIHUNJING_NAME, ITEM_ENTRANCE_LAIYUAN_LUNHUIHUNJING_FROMDESC, "gui/sgamenewhome/yugao/lunhuihunjing.png"},
    {172, ITEM_ENTRANCE_LAIYUAN_KAPAIFENJIE_NAME, ITEM_ENTRANCE_LAIYUAN_KAPAIFENJIE_FROMDESC, "gui/icon/item/kapaifenjie.png"},
    {173, ITEM_ENTRANCE_LAIYUAN_KAPAICUIQU_NAME, ITEM_ENTRANCE_LAIYUAN_KAPAICUIQU_FROMDESC, "gui/icon/item/kapaicuiqu.png"},
    {178, ITEM_ENTRANCE_LAIYUAN_XIANMENG_JIUZHOUFENGHUO},
    {179, ITEM_ENTRANCE_LAIYUAN_XIUWEIHECHENG_XIAN_NAME, ITEM_ENTRANCE_LAIYUAN_XIUWEIHECHENG_XIAN_FROMDESC, "gui/icon/item/xiuweihecheng_xian.png"},
    {180, ITEM_ENTRANCE_LAIYUAN_XIUWEIHECHENG_MO_NAME, ITEM_ENTRANCE_LAIYUAN_XIUWEIHECHENG_MO_FROMDESC, "gui/icon/item/xiuweihecheng_mo.png"},
};

// Activity sort classes (activityType); every other record counts as class 0, highest priority.
constexpr int kTimeLimited[] = {2, 3, 4, 11, 12, 13, 60, 110};
constexpr int kDaily[] = {1, 5, 6, 7, 8, 9, 10, 16, 17, 30, 32, 153, 154, 155, 156, 157, 169, 171};
constexpr int kLowPriority[] = {39};

// The activity a source is (actType): the runtime knows its opening times and unlock conditions.
constexpr std::pair<int, int> kActivities[] = {
    {1, ENTRANCE_TYPES::KONGJIANZHITA}, {2, ENTRANCE_TYPES::YAYUN}, {3, ENTRANCE_TYPES::SHOUWEINVSHEN},
    {4, ENTRANCE_TYPES::WUSHUANGZHANZHEN}, {5, ENTRANCE_TYPES::DUZHUCHAOXUE}, {6, ENTRANCE_TYPES::YUANSHURUQING},
    {7, ENTRANCE_TYPES::BAOKUFUBEN}, {8, ENTRANCE_TYPES::JUQINGFUBEN}, {9, ENTRANCE_TYPES::SHILIANRENWU},
    {10, ENTRANCE_TYPES::ZHENYAOTA}, {11, ENTRANCE_TYPES::DATI}, {13, ENTRANCE_TYPES::XMSHENSHOU},
    {34, ENTRANCE_TYPES::TUIJIANGUAJI}, {59, ENTRANCE_TYPES::MOLONGMIBAO}, {99, ENTRANCE_TYPES::TILI_LIANYAO},
    {110, ENTRANCE_TYPES::FORBIDDENAREA}, {117, ENTRANCE_TYPES::LINGXUMENGHUN}, {169, ENTRANCE_TYPES::CENTER_SERVER_INTRUSION},
    {171, ENTRANCE_TYPES::SOUL_CARD_RAID},
};

// Destinations: the screen the go opens, its first- and second-level pages, and the unlock name.
// 34 and 169 open no screen: they go by their activity alone.
struct Destination {
  int id;
  std::string_view layer;
  std::optional<int> page, sec;
  std::string_view unlock;
};
constexpr Destination kDestinations[] = {
    {1, "RaidActivity", RaidActivity::DANRENFUBEN, RaidActivity::SPACETOWER, "SpaceTower"},
    {2, "NewDaily", LAYER_NEWDAILY_PAGE_DEFINE::XIANSHIRENWU, {}, "YAYUN"},
    {3, "FactionInfo", FactionInfo::ACTIVITY, FactionInfo_Activity::DEFEND, "SHOUWEINVSHEN"},
    {4, "NewDaily", {}, {}, "WuShuangZhanZhen"},
    {5, "RaidActivity", RaidActivity::ZUDUIFUBEN, RaidActivity::BINGJINGMOXUE, "BINGJINGMOXUE"},
    {6, "RaidActivity", RaidActivity::DANRENFUBEN, RaidActivity::TIANSHUSHILIAN, "TIANSHUSHILIAN"},
    {7, "RaidActivity", RaidActivity::DANRENFUBEN, RaidActivity::BAOKUFUBEN, "TaiYinMiJing"},
    {8, "RaidActivity", RaidActivity::DANRENFUBEN, RaidActivity::JUQINGFUBEN, "JuQingFuBen"},
    {9, "NewDaily", LAYER_NEWDAILY_PAGE_DEFINE::MEIRIBIZUO, {}, "LILIAN"},
    {10, "RaidActivity", RaidActivity::ZUDUIFUBEN, ENTRANCE_TYPES::ZHENYAOTA, "XUYUMENGJING"},
    {11, "NewDaily", LAYER_NEWDAILY_PAGE_DEFINE::XIANSHIRENWU, {}, "DATI"},
    {12, "NewDaily", LAYER_NEWDAILY_PAGE_DEFINE::XIANSHIRENWU, {}, {}},
    {13, "FactionInfo", FactionInfo::ACTIVITY, FactionInfo_Activity::THERION, "FactionInfo"},
    {16, "TiLi", TILI_TASK_TYPE::XUN_XIAN, {}, "XunXian"},
    {17, "TiLi", TILI_TASK_TYPE::FENG_MO, {}, "FengMo"},
    {20, "NewHuiKui", LAYER_NEWHUIKUI_PAGEDEFINE::MEIZHOUXIANGOU, {}, "NewHuiKui"},
    {21, "Mall", LAYER_MALL_PAGE_DEFINE::XIANYU, LAYER_MALL_XIANYU_PAGE::PEIYANGDAOJU, "Mall"},
    {25, "NewForge", NewForge::BAOSHI, NewForge_BaoShi::SHENLIAN, "XiangQian"},
    {26, "NewForge", NewForge::QIANGHUA, NewForge_QIANGHUA::CUILING, "StrongHeCheng"},
    {27, "NewForge", NewForge::QIANGHUA, NewForge_QIANGHUA::HECHENG, "StrongHeCheng"},
    {28, "Role", LAYER_ROLE_PAGE_DEFINE::JINENG, {}, "Role__1"},
    {29, "XianFu", LAYER_XIANFU_PAGE::YOULI, {}, "XianFu"},
    {30, "TiLi", TILI_TASK_TYPE::ZHUA_GUI, {}, "FengMo"},
    {33, "NewHuiKui", LAYER_NEWHUIKUI_PAGEDEFINE::MEIRIXIANGOU, {}, "NewHuiKui"},
    {34, {}, {}, {}, "TUIJIANGUAJI"},
    {35, "EverydayRecharge", {}, {}, "EverydayRecharge"},
    {37, "Mall", LAYER_MALL_PAGE_DEFINE::XIANYU, LAYER_MALL_XIANYU_PAGE::QIZHENYIBAO, "Mall"},
    {39, "BaoZang", {}, {}, "BaoZang"},
    {50, "LifeSkill", LAYER_LIFE_SKILL_DEFINE::LIANDAN, {}, "LifeSkill"},
    {58, "Mall", LAYER_MALL_PAGE_DEFINE::XIANYU, LAYER_MALL_XIANYU_PAGE::SHENGCHANCL, "Mall"},
    {59, "NewDaily", LAYER_NEWDAILY_PAGE_DEFINE::XIANSHIRENWU, {}, "FENGYAOHUANJING"},
    {60, "NewDaily", LAYER_NEWDAILY_PAGE_DEFINE::XIANSHIRENWU, {}, "YIJIEMOTA"},
    {62, "XianLianWings", LAYER_XIANLIAN_WING_PAGE::YILING, PAGE_YILING_INDEX::YIHUN, "XianLianWings"},
    {63, "SoulCard", LAYER_SOULCARD_PAGE::STRONG, {}, "SoulCard"},
    {64, "Horoscope", HOROSCOPE_PAGE::ZHANBU, {}, "Horoscope"},
    {65, "Horoscope", HOROSCOPE_PAGE::DUIHUAN, {}, "Horoscope"},
    {66, "QingYuan", LAYER_QINGYUAN_PAGE_DEFINE::XINWU, {}, "QingYuan"},
    {67, "QingYuan", LAYER_QINGYUAN_PAGE_DEFINE::TOWER, {}, "QingYuan"},
    {68, "NewHuiKui", LAYER_NEWHUIKUI_PAGEDEFINE::TOUZIJIHUA, {}, "NewHuiKui"},
    {69, "MilitaryRank", MilitaryRank::JINGJIE, {}, "MilitaryRank"},
    {70, "FactionInfo", FactionInfo::ACTIVITY, {}, "FactionInfo"},
    {71, "FactionInfo", FactionInfo::GONGNENG, {}, "FactionInfo"},
    {72, "RaidActivity", RaidActivity::DANRENFUBEN, RaidActivity::TIANSHUSHILIAN, "TIANSHUSHILIAN"},
    {73, "Sports", LAYER_SPORTS_PAGE::MATCH, {}, "WarBand"},
    {74, "XianZi", LAYER_XIANZI_PAGE::JEWELRY, {}, "XianZi"},
    {75, "LingZhu", LAYER_LINGZHU_PAGE::FORMATION, {}, "LingZhuFormation"},
    {76, "Mall", LAYER_MALL_PAGE_DEFINE::XIANYU, {}, "Mall"},
    {77, "NewFriend", LAYER_NEWFRIEND_PAGE_DEFINE::FRIEND, {}, "NewFriend"},
    {78, "XianFu", LAYER_XIANFU_PAGE::ASSIST, {}, "XianFuAssist"},
    {79, "XianWu", {}, {}, "XianWu"},
    {80, "MainElf", {}, {}, "MainElf"},
    {86, "LingZhu", LAYER_LINGZHU_PAGE::FORGE, {}, "LingZhu"},
    {87, "XianLianWings", LAYER_XIANLIAN_WING_PAGE::YILING, PAGE_YILING_INDEX::SHENGHUA, "XianLianWings"},
    {88, "SoulCard", LAYER_SOULCARD_PAGE::WASH, {}, "SoulCard"},
    {89, "XianZi", LAYER_XIANZI_PAGE::JEWELRY, PAGE_XIANSHI_INDEX::STRONG, "XianZi"},
    {90, "FactionInfo", FactionInfo::GONGNENG, FactionInfo_GongNeng::DONATE, "FactionInfo"},
    {91, "NewForge", NewForge::BAOSHI, NewForge_BaoShi::INLAY, "XiangQian"},
    {92, "NewForge", NewForge::DUANZAO, NewForge_DuanZao::DAZAO, "DaZao"},
    {97, "Horoscope", HOROSCOPE_PAGE::HECHENG, {}, "Horoscope"},
    {99, "TiLi", {}, {}, "LianYao"},
    {100, "NewForge", NewForge::BAOSHI, NewForge_BaoShi::INLAY, "XiangQian"},
    {101, "NewForge", NewForge::DUANZAO, NewForge_DuanZao::FUMO, "FuMo"},
    {102, "MilitaryRank", MilitaryRank::XIANDAN, {}, "MilitaryRankXiandan"},
    {103, "MilitaryRank", MilitaryRank::XIANDAN, {}, "MilitaryRankXiandan"},
    {105, "TiLi", TILI_TASK_TYPE::XUN_XIAN, {}, "XunXian"},
    {108, "NewFriend", LAYER_NEWFRIEND_PAGE_DEFINE::FRIEND, LAYER_NEWFRIEND_PAGEFRIEND_DEFINE::FRIENDLIST, "NewFriend"},
    {110, "ActivityBoss", ActivityBoss::KUAFU, ActivityBoss_KuaFu::FORBIDDENAREA, "FUMOJINDI"},
    {111, "SellWin", {}, {}, "ZhuHun"},
    {113, "QingYuan", LAYER_QINGYUAN_PAGE_DEFINE::TREE, {}, "QingYuan"},
    {116, "NewDaily", LAYER_NEWDAILY_PAGE_DEFINE::XIANSHIRENWU, {}, {}},
    {117, "RaidActivity", RaidActivity::ZUDUIFUBEN, ENTRANCE_TYPES::LINGXUMENGHUN, "LINGXUMENGHUN"},
    {118, "NewDaily", LAYER_NEWDAILY_PAGE_DEFINE::MEIRIBIZUO, {}, "NewDaily"},
    {119, "XianWu", {}, {}, "XianWu"},
    {120, "NewDaily", LAYER_NEWDAILY_PAGE_DEFINE::XIANSHIRENWU, {}, {}},
    {122, "NewForge", NewForge::DUANZAO, NewForge_DuanZao::CHONGZHU, "ChongZhu"},
    {123, "XianJian", {}, {}, "XianJian"},
    {124, "MainElf", {}, {}, "MainElf"},
    {125, "Achievement", LAYER_ACHIEVEMENT_PAGE_DEFINE::CHENGJIU, {}, "Achievement"},
    {126, "Achievement", LAYER_ACHIEVEMENT_PAGE_DEFINE::CHENGHAO, {}, "Achievement"},
    {127, "FactionInfo", FactionInfo::GONGNENG, FactionInfo_GongNeng::SKILL, "FactionInfo"},
    {128, "Role", LAYER_ROLE_PAGE_DEFINE::ROLE, {}, "Role__1"},
    {132, "LingZhu", LAYER_LINGZHU_PAGE::EQUIP, {}, "LingZhu"},
    {133, "LingZhu", LAYER_LINGZHU_PAGE::CORE, {}, "LingZhuCore"},
    {134, "Role", LAYER_ROLE_PAGE_DEFINE::BAG, {}, "Role__1"},
    {135, "Horoscope", HOROSCOPE_PAGE::XIANGQIAN, {}, "Horoscope"},
    {137, "Exchange", LAYER_EXCHANGE_PAGE_DEFINE::SALE, {}, "ExchangeSale"},
    {138, "FactionInfo", {}, {}, "FactionInfo"},
    {139, "RaidActivity", RaidActivity::ZUDUIFUBEN, ENTRANCE_TYPES::LINGXUMENGHUN, "LINGXUMENGHUN"},
    {140, "TiLi", TILI_TASK_TYPE::FENG_MO, {}, "FengMo"},
    {141, "TiLi", TILI_TASK_TYPE::ZHUA_GUI, {}, "FengMo"},
    {142, "TiLi", TILI_TASK_TYPE::ZHUA_GUI, {}, "FengMo"},
    {143, "NewForge", NewForge::DUANZAO, NewForge_DuanZao::DAZAO, "DaZao"},
    {144, "NewForge", NewForge::QIANGHUA, NewForge_QIANGHUA::STRONG, "StrongAwaken"},
    {146, "FactionInfo", FactionInfo::GONGNENG, FactionInfo_GongNeng::DONATE, "FactionInfo"},
    {149, "XianFu", LAYER_XIANFU_PAGE::ASSIST, {}, "XianFuAssist"},
    {150, "LingZhu", LAYER_LINGZHU_PAGE::FORGE, {}, "LingZhu"},
    {151, "LingZhu", LAYER_LINGZHU_PAGE::FORMATION, {}, "LingZhuFormation"},
    {152, "LingZhu", LAYER_LINGZHU_PAGE::CORE, {}, "LingZhuCore"},
    {153, "Welfare", LAYER_WELFARE_PAGE_DEFINE::SIGN_UP, {}, "Welfare"},
    {154, "Welfare", LAYER_WELFARE_PAGE_DEFINE::ONLINE_AWARD, {}, "Welfare"},
    {155, "NewHuiKui", LAYER_NEWHUIKUI_PAGEDEFINE::TOUZIJIHUA, {}, "NewHuiKui"},
    {156, "Sports", LAYER_SPORTS_PAGE::MATCH, WarBand_Match::QUNXIONG, "WarBand"},
    {157, "Sports", LAYER_SPORTS_PAGE::MATCH, WarBand_Match::BAQIANG, "WarBand"},
    {158, "Mirror", {}, {}, "Mirror"},
    {161, "XianLianWings", LAYER_XIANLIAN_WING_PAGE::YILING, PAGE_YILING_INDEX::SHENGHUA, "XianLianWings"},
    {162, "XianLianWings", LAYER_XIANLIAN_WING_PAGE::YILING, PAGE_YILING_INDEX::STRONG, "XianLianWings"},
    {169, {}, {}, {}, "CrossServerActivity"},
    {170, "BaoZang", LAYER_BAOZANG_PAGE::CARD, {}, "SoulCardBaoZang"},
    {171, "RaidActivity", RaidActivity::DANRENFUBEN, RaidActivity::SOULCARDRAID, "SOULCARDRAID"},
    {174, "SoulCard", LAYER_SOULCARD_PAGE::EQUIP, {}, "SoulCard"},
    {175, "SoulCard", LAYER_SOULCARD_PAGE::WASH, {}, "SoulCard"},
    {176, "SoulCard", LAYER_SOULCARD_PAGE::UNLOCK, {}, "SoulCard"},
    {177, "NewForge", NewForge::DUANZAO, NewForge_DuanZao::SHENZHUANG, "ShenZhuang"},
    {181, "XianZi", LAYER_XIANZI_PAGE::JEWELRY, PAGE_XIANSHI_INDEX::EQUIP, "XianZi"},
    {182, "XianZi", LAYER_XIANZI_PAGE::JEWELRY, PAGE_XIANSHI_INDEX::STRONG, "XianZi"},
    {183, "XianZi", LAYER_XIANZI_PAGE::JEWELRY, PAGE_XIANSHI_INDEX::WASH, "XianZiEquipWash"},
    {185, "SurfaceSuit", {}, {}, "SurfaceSuit"},
    {186, "WelfareBoss", {}, {}, "WelfareBoss"},
};

// Improvement rows: the resource key (a value id, an item type id or 7521), its stars and its text.
struct Improvement {
  int id;
  double key;
  int stars;
  UiText desc;
};
constexpr Improvement kImprovements[] = {
    {1, 3, 4, UI_TEXT_TISHENG_WOYAO10},
    {1, 203002041, 5, UI_TEXT_TISHENG_WOYAO25},
    {1, 203002042, 5, UI_TEXT_TISHENG_WOYAO33},
    {2, 3, 5, UI_TEXT_TISHENG_WOYAO6},
    {3, 3, 4, UI_TEXT_TISHENG_WOYAO11},
    {4, 3, 6, UI_TEXT_TISHENG_WOYAO2},
    {5, 203002043, 5, UI_TEXT_TISHENG_WOYAO35},
    {5, 203006106, 6, UI_TEXT_TISHENG_WOYAO41},
    {6, 3, 6, UI_TEXT_TISHENG_WOYAO4},
    {7, 203002041, 5, UI_TEXT_TISHENG_WOYAO24},
    {7, 203002001, 6, UI_TEXT_TISHENG_WOYAO26},
    {8, 203002050, 6, UI_TEXT_TISHENG_WOYAO45},
    {9, 3, 5, UI_TEXT_TISHENG_WOYAO5},
    {9, 203001001, 5, UI_TEXT_TISHENG_WOYAO51},
    {10, 203002049, 6, UI_TEXT_TISHENG_WOYAO42},
    {11, 12, 3, UI_TEXT_TISHENG_WOYAO16},
    {13, 203001001, 4, UI_TEXT_TISHENG_WOYAO56},
    {13, 203006105, 4, UI_TEXT_TISHENG_WOYAO74},
    {19, 12, 3, UI_TEXT_TISHENG_WOYAO14},
    {20, 203002041, 4, UI_TEXT_TISHENG_WOYAO23},
    {20, 203002042, 4, UI_TEXT_TISHENG_WOYAO32},
    {20, 203002043, 4, UI_TEXT_TISHENG_WOYAO40},
    {20, 203001001, 4, UI_TEXT_TISHENG_WOYAO53},
    {21, 203002041, 6, UI_TEXT_TISHENG_WOYAO21},
    {21, 203002042, 6, UI_TEXT_TISHENG_WOYAO30},
    {21, 203002043, 6, UI_TEXT_TISHENG_WOYAO38},
    {21, 203002076, 6, UI_TEXT_TISHENG_WOYAO62},
    {32, 3, 4, UI_TEXT_TISHENG_WOYAO1},
    {33, 203002041, 4, UI_TEXT_TISHENG_WOYAO22},
    {33, 203002042, 4, UI_TEXT_TISHENG_WOYAO31},
    {33, 203002043, 4, UI_TEXT_TISHENG_WOYAO39},
    {33, 203001001, 4, UI_TEXT_TISHENG_WOYAO52},
    {33, 27, 6, UI_TEXT_TISHENG_WOYAO59},
    {33, 203002080, 6, UI_TEXT_TISHENG_WOYAO61},
    {33, 203001097, 6, UI_TEXT_TISHENG_WOYAO104},
    {33, 33, 6, UI_TEXT_TISHENG_WOYAO105},
    {34, 12, 3, UI_TEXT_TISHENG_WOYAO77},
    {35, 12, 5, UI_TEXT_TISHENG_WOYAO18},
    {36, 203002049, 6, UI_TEXT_TISHENG_WOYAO43},
    {36, 203002050, 6, UI_TEXT_TISHENG_WOYAO46},
    {39, 203002041, 4, UI_TEXT_TISHENG_WOYAO19},
    {39, 203002042, 4, UI_TEXT_TISHENG_WOYAO28},
    {39, 203002043, 4, UI_TEXT_TISHENG_WOYAO36},
    {39, 203002049, 4, UI_TEXT_TISHENG_WOYAO44},
    {39, 203002050, 4, UI_TEXT_TISHENG_WOYAO47},
    {39, 203001001, 6, UI_TEXT_TISHENG_WOYAO55},
    {39, 203006105, 6, UI_TEXT_TISHENG_WOYAO76},
    {59, 203002053, 6, UI_TEXT_TISHENG_WOYAO48},
    {98, 3, 3, UI_TEXT_TISHENG_WOYAO13},
    {99, 3, 5, UI_TEXT_TISHENG_WOYAO7},
    {110, 203002101, 6, UI_TEXT_TISHENG_WOYAO66},
    {110, 203006105, 6, UI_TEXT_TISHENG_WOYAO72},
    {117, 203002056, 6, UI_TEXT_TISHENG_WOYAO49},
    {117, 203002081, 6, UI_TEXT_TISHENG_WOYAO50},
    {118, 203006105, 4, UI_TEXT_TISHENG_WOYAO75},
    {153, 12, 6, UI_TEXT_TISHENG_WOYAO80},
    {154, 12, 6, UI_TEXT_TISHENG_WOYAO81},
    {155, 12, 6, UI_TEXT_TISHENG_WOYAO82},
    {170, 120130120, 6, UI_TEXT_TISHENG_WOYAO91},
    {170, 203001087, 5, UI_TEXT_TISHENG_WOYAO92},
    {171, 203001089, 6, UI_TEXT_TISHENG_WOYAO93},
    {171, 203001088, 6, UI_TEXT_TISHENG_WOYAO94},
    {172, 7521, 5, UI_TEXT_TISHENG_WOYAO95},
    {173, 7521, 5, UI_TEXT_TISHENG_WOYAO96},
};
// One row icon per record.
constexpr std::pair<int, std::string_view> kImprovementIcons[] = {
    {1, "gui/sgamenewdaily/icon/doufajiuxiao.png"},
    {2, "gui/sgamenewdaily/icon/husongrenwu.png"},
    {3, "gui/sgamenewdaily/icon/shouweixianmeng.png"},
    {4, "gui/sgamenewdaily/icon/yaomoruqin.png"},
    {5, "gui/sgamenewdaily/icon/bingjingmoxue.png"},
    {6, "gui/sgamenewdaily/icon/tianshushilian.png"},
    {7, "gui/sgamenewdaily/icon/taiyinmijing.png"},
    {8, "gui/sgamenewdaily/icon/lianhunshenyuan.png"},
    {9, "gui/sgamenewdaily/icon/lilianrenwu.png"},
    {10, "gui/sgamenewdaily/icon/xuyumengjing.png"},
    {11, "gui/sgamenewdaily/icon/xunxianwendao.png"},
    {13, "gui/sgamenewdaily/icon/xianmengshenshou.png"},
    {19, "gui/sgamenewdaily/icon/chongzhi.png"},
    {20, "gui/sgamenewdaily/icon/xiangou.png"},
    {21, "gui/sgamenewdaily/icon/shangcheng.png"},
    {32, "gui/sgamenewdaily/icon/jingjie.png"},
    {33, "gui/sgamenewdaily/icon/xiangou.png"},
    {34, "gui/sgamenewdaily/icon/tuijianguajidian.png"},
    {35, "gui/sgamenewdaily/icon/shouchong.png"},
    {36, "gui/sgamenewdaily/icon/chongzhi.png"},
    {39, "gui/sgamenewdaily/icon/baozang.png"},
    {59, "gui/sgamenewdaily/icon/xiangyaofumo.png"},
    {98, "gui/sgamenewdaily/icon/tuijianguajidian.png"},
    {99, "gui/sgametili/icon_tili_4.png"},
    {110, "gui/sgamenewdaily/icon/fumojindi.png"},
    {117, "gui/sgamenewdaily/icon/lingxumenghun.png"},
    {118, "gui/sgamenewdaily/icon/youdangboss.png"},
    {153, "gui/sgamenewdaily/icon/fuli.png"},
    {154, "gui/sgamenewdaily/icon/fuli.png"},
    {155, "gui/sgamenewdaily/icon/xiangou.png"},
    {170, "gui/sgamenewdaily/icon/baozang.png"},
    {171, "gui/sgamenewdaily/icon/hunka.png"},
    {172, "gui/sgamenewdaily/icon/hunka.png"},
    {173, "gui/sgamenewdaily/icon/hunka.png"},
};

std::string_view improvement_icon(int id) {
  for (const auto& [record, icon] : kImprovementIcons)
    if (record == id) return icon;
  return {};
}

// ---- The runtime services the go actions use, reached when they run ----

Value activity_mgr() { return rt::g_global().get("m_activityMgr"); }
Value player() { return rt::g_global().get("m_role"); }

void open_screen(const Value& screen) { call_method(activity_mgr(), "showLayerByName", screen); }
void open_screen(const Value& screen, Value params) {
  call_method(activity_mgr(), "showLayerByName", screen, std::move(params));
}
void close_screen(std::string_view screen) { call_method(activity_mgr(), "closeLayerByName", screen); }
Value query_screen(std::string_view screen) {
  return call_method(rt::g_global().get("m_layerMgr"), "queryLayerByName", screen).first();
}
bool is_init(const Value& layer) { return call_method(layer, "isInit").first().truthy(); }
void activity_go(const Value& type) { call_method(activity_mgr(), "getActivityOpenFuncByType", type); }
void tip(int id) { call_method(rt::g_global(), "showMsgTip", id); }

// Walks the player to an NPC. An answer that is no NPC id walks nowhere.
void walk_to(const Value& npc) {
  if (npc.is_number() && std::isfinite(npc.number()))
    call_method(player().get("m_route"), "goToNpcByConvenientEntrance", npc);
}

Value pages(Value page, Value sec) { return rec({{"pageIndex", std::move(page)}, {"secPageIndex", std::move(sec)}}); }
Value player_id() { return call_method(player(), "id").first(); }

// ---- Go action families ----

// An open screen switches to the page in place, by its own methods.
void switch_in_place(std::string_view screen, const Value& layer, const Value& page, const Value& sec) {
  if (screen == "Role") {
    call_method(layer, "setRadioCheck", page);
    call_method(layer, "selectSkillRadio", sec);
  } else if (screen == "XianFu") {
    call_method(layer, "setRadioCheck", page);
  } else if (screen == "NewForge") {
    call_method(layer, "showQiangHuaSecPage", sec);
  } else {  // "Horoscope", "QingYuan"
    call_method(layer, "selectRadio", page);
  }
}

// Switch-or-open: in place when the screen is open, else open it on its pages. The romance records
// then close the skill tip either way.
Value switch_or_open(std::string_view screen, int page, std::optional<int> sec = {}, bool close_tip = false) {
  return fn([=] {
    Value second = sec ? Value(*sec) : Value();
    Value layer = query_screen(screen);
    if (is_init(layer)) {
      switch_in_place(screen, layer, page, second);
    } else {
      open_screen(screen, pages(page, second));
    }
    if (close_tip) close_screen("XianLianSkillTip");
  });
}

// Direct open; the parameters are copied on every go, so no screen shares the table's own.
Value direct_open(std::string_view screen, Value params) {
  return fn([=] { open_screen(screen, deep_copy(params)); });
}

Value activity(int type) { return fn([=] { activity_go(type); }); }

// Guarded go of an event screen: open while the event runs, else the not-open tip.
Value event_screen(std::string_view screen) {
  return fn([=] {
    if (call_method(activity_mgr(), "getActivityOpenStateByType", screen).first().truthy()) {
      open_screen(screen);
    } else {
      tip(MSG_TIP_CL_NOT_OPEN);
    }
  });
}

// NPC walk: away from the character screen, to the function NPC of the type.
Value npc_walk(int type) {
  return fn([=] {
    close_screen("Role");
    Value npcs = rt::g_global().get("m_tableMgr").get("m_tableNpcEntrance");
    walk_to(call_method(npcs, "getEntranceNpcByType", type).first());
  });
}

// The player's own personal space, dress-up page; the menu of a develop type opens on it.
Value dress_up(int develop_type) {
  return fn([=](Value params) {
    open_screen("PersonalSpace", rec({{"personalID", player_id()}, {"pageIndex", PERSONALSPACE_PAGE_TYPE::ZHUANGBAN}}));
    Value layer = query_screen("PersonalSpace");
    call_method(layer, "setzhuangBanMenuOpen", develop_type, std::move(params));
    call_method(layer, "updateZhuangBanMenu");
  });
}

struct GoAction {
  int id;
  std::string_view unlock;  // empty: the source has no unlock condition
  Value action;
};

std::vector<GoAction> go_actions() {
  return {
      {19, "ChongZhi", fn([] {
         open_screen("ChongZhi");
         call_method(query_screen("ChongZhi"), "changeToChongZhi");
       })},
      {32, "MilitaryRank",
       direct_open("MilitaryRank", rec({{"pageIndex", MilitaryRank::JINGJIE}, {"isOpenSecond", true}}))},
      {36, {}, fn([] {
         activity_go(ENTRANCE_TYPES::CHAOZHI_LIBAO12);
         open_screen("ChongZhi");
       })},
      {52, "StrongHeCheng", switch_or_open("NewForge", NewForge::QIANGHUA, NewForge_QIANGHUA::HECHENG)},
      {53, "Horoscope", switch_or_open("Horoscope", HOROSCOPE_PAGE::ZHANBU)},
      {55, "QingYuan", switch_or_open("QingYuan", LAYER_QINGYUAN_PAGE_DEFINE::XINWU, {}, true)},
      {93, "Xianlian__6", dress_up(DEVELOP_TYPE::chatBubble)},
      {94, "Xianlian__6", dress_up(DEVELOP_TYPE::chatBox)},
      {95, "Xianlian__6", dress_up(DEVELOP_TYPE::fashion)},
      {96, "Horoscope", switch_or_open("Horoscope", HOROSCOPE_PAGE::DUIHUAN)},
      {98, "TUIJIANGUAJI", activity(ENTRANCE_TYPES::TUIJIANGUAJI)},
      {104, "XunXian", direct_open("DuiHuan", rec({{"duihuanType", DuiHuanViewType::XUN_XIAN}}))},
      {106, {}, npc_walk(NPC_ENTRANCE::SEX_CHANGE)},
      {107, {}, npc_walk(NPC_ENTRANCE::CHANGEROLEPRO)},
      {109, "Dower", switch_or_open("Role", LAYER_ROLE_PAGE_DEFINE::JINENG, LAYER_SKILL_PAGE_DEFINE::TALENT)},
      {112, "QingYuan", switch_or_open("QingYuan", LAYER_QINGYUAN_PAGE_DEFINE::TOWER, {}, true)},
      {114, "BaoZang", direct_open("DuiHuan", rec({{"duihuanType", DuiHuanViewType::BAO_ZANG}}))},
      {115, "Achievement", fn([](Value params) {
         // An item without an emote entry opens the page with neither default.
         Value chat = call_method(rt::g_global(), "getTableConfig", "m_tableChat").first();
         Value entry = chat.get("emojiToEntrance").get(params.get("itemTypeID"));
         open_screen("Achievement", rec({{"pageIndex", LAYER_ACHIEVEMENT_PAGE_DEFINE::CHENGJIU},
                                         {"defaultOpen", entry.get("defaultOpen")},
                                         {"defaultClick", entry.get("defaultClick")}}));
       })},
      {121, "MilitaryRank", direct_open("XiuWeiCompose", rec({{"bleachType", BLEACH_ID_TYPE::human}}))},
      {130, "XianFu", switch_or_open("XianFu", LAYER_XIANFU_PAGE::YOULI)},
      {131, "XianFu", switch_or_open("XianFu", LAYER_XIANFU_PAGE::DETAILS)},
      {136, {}, fn([] { tip(MSG_TIP_CIRIDENGLUWANCHENRENWU); })},
      // Its destination has opened the forge already (the go opens a record's screen first).
      {144, "StrongAwaken", fn([] { call_method(query_screen("NewForge"), "showStrongActive"); })},
      {145, "ProSwitch", fn([] {
         Value level = call_method(player(), "getProLevel").first();
         if (level.is_number() && level.number() >= 4) {
           tip(MSG_TIP_YIWANCHENGZHUANZHI);
         } else {
           open_screen("ProSwitch");
         }
       })},
      {147, "LuckyWheel", event_screen("LuckyWheel")},
      {148, "DaSmashEgg", event_screen("DaSmashEgg")},
      {159, "Wedding", fn([] {
         if (!call_method(player().get("m_marry"), "hasMarried").first().truthy()) return open_screen("QingYuan");
         // Without the marriage rules table there is no feast NPC, and the player stays.
         Value marriage = rt::g_global().get("m_tableMgr").get("m_marriageConfig").get("m_table");
         walk_to(marriage.get("weddingFeastNpc"));
       })},
      {167, {}, npc_walk(NPC_ENTRANCE::WEDDINGFEAST)},
      {168, "Xianlian__6", fn([] {
         open_screen("PersonalSpace", rec({{"personalID", player_id()},
                                           {"pageIndex", PERSONALSPACE_PAGE_TYPE::ZHUANGBAN},
                                           {"subPageIndex", LAYER_HHLIEBIAO_PAGE::LEVEL}}));
       })},
      {172, "SoulCard", direct_open("SoulCardResolve", rec({{"pageType", "resolve"}}))},
      {173, "SoulCard", direct_open("SoulCardResolve", rec({{"pageType", "extract"}}))},
      {179, "MilitaryRank", direct_open("XiuWeiCompose", rec({{"bleachType", BLEACH_ID_TYPE::fairy}}))},
      {180, "MilitaryRank", direct_open("XiuWeiCompose", rec({{"bleachType", BLEACH_ID_TYPE::demon}}))},
      {184, "jewelryCompose", fn([] {
         open_screen("NewForge", pages(NewForge::DUANZAO, NewForge_DuanZao::DAZAO));
         open_screen("JewelryCompose");
       })},
  };
}

// The openTime of an activity's UI-entrance record, copied; nothing when the runtime has no record.
Value open_time(int type) {
  Value ui = rt::g_global().get("m_tableMgr").get("m_tableUIEntrance");
  return deep_copy(call_method(ui, "queryUIEntranceByEntranceName", type).first().get("openTime"));
}

Value level_source(int level, const Value& from, const Value& get_way) {
  return rec({{"level", level}, {"from", from}, {"getWay", get_way}});
}

double activity_class(const Value& record) {
  double c = record.get("activityType").number_or(0);
  return std::isfinite(c) ? c : 0;
}

}  // namespace

Values Table_LoadItemEntrance() {
  Value entrance = list_n(kLastEntrance, [](int) { return Table::make(); });
  auto record = [&](int id) { return entrance.get(id); };
  for (const Display& d : kDisplay) {
    Value r = record(d.id);
    r.set("name", text(d.name));
    if (d.desc != ItemEntrance_none_) r.set("fromDesc", text(d.desc));
    if (!d.icon.empty()) r.set("iconRes", d.icon);
  }
  for (int id : kTimeLimited) record(id).set("activityType", 1);
  for (int id : kDaily) record(id).set("activityType", 2);
  for (int id : kLowPriority) record(id).set("activityType", 3);
  record(7).set("isRecommend", true);
  record(4).set("openTime", open_time(ENTRANCE_TYPES::WUSHUANGZHANZHEN));
  record(11).set("openTime", open_time(ENTRANCE_TYPES::DATI));
  for (const auto& [id, type] : kActivities) record(id).set("actType", type);
  for (const Destination& d : kDestinations) {
    Value r = record(d.id);
    if (!d.layer.empty()) r.set("layer", d.layer);
    if (d.page) r.set("pageIndex", *d.page);
    if (d.sec) r.set("secPageIndex", *d.sec);
    if (!d.unlock.empty()) r.set("unlockName", d.unlock);
  }
  for (const GoAction& g : go_actions()) {
    Value r = record(g.id);
    r.set("specialGoFunc", g.action);
    if (!g.unlock.empty()) r.set("unlockName", g.unlock);
  }
  for (const Improvement& e : kImprovements) {
    Value r = record(e.id);
    if (r.get("improveCfg").is_nil()) r.set("improveCfg", Table::make());
    r.get("improveCfg").set(
        e.key, rec({{"iconPath", improvement_icon(e.id)}, {"starCount", e.stars}, {"desc1", text(e.desc)}}));
  }

  Value levels = list(level_source(1, list(32, 17, 16, 3, 14), list(32, 17, 16)),
                      level_source(107, list(9, 1, 17, 16, 14, 3, 32, 98), list(9, 17, 1)),
                      level_source(150, list(6, 30, 9, 2, 99, 17, 16, 1, 3, 14, 98, 32), list(9, 6, 1)),
                      level_source(210, list(4, 30, 6, 9, 2, 99, 17, 16, 1, 3, 14, 98, 32), list(9, 6, 1)));
  return rec({
      {"entrance", entrance},
      {"levelToFrom", rec({{valueIDList::exp, levels}})},
      {"onlyTipIDs", rec({{valueIDList::huoli, text(ITEM_ENTRANCE_LAIYUAN_DANGQIANHUOLIBUZU)}})},
      {"specialItem", rec({{valueIDList::yinbi, list(202002004, 202002003, 202002002, 202002001)}})},
      {"breadID", Table::make()},
  });
}

Value level_band(const Value& table, const Value& value_id, double level) {
  const Table* bands = table.get("levelToFrom").get(value_id).table();
  if (!bands) return Value();
  Value in_force;
  for (const Value& band : bands->sequence()) {
    Value from = band.get("level");
    if (from.is_number() && from.number() <= level) in_force = band;
  }
  return in_force;
}

std::vector<double> source_order(const Value& table, std::span<const double> ids) {
  Value entrance = table.get("entrance");
  std::vector<std::pair<double, double>> rows;  // class, id
  for (double id : ids) {
    Value r = entrance.get(id);
    if (!r.get("name").is_nil()) rows.emplace_back(activity_class(r), id);
  }
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<double> out;
  out.reserve(rows.size());
  for (const auto& row : rows) out.push_back(row.second);
  return out;
}

bool go_to_entrance(const Value& table, double id, const Value& go_params,
                    const std::function<bool(const Value& text)>& confirm) {
  Value r = table.get("entrance").get(id);
  if (!r.is_table()) return false;
  if (Value ask = r.get("alertBoxText"); !ask.is_nil() && !(confirm && confirm(ask))) return false;
  Value layer = r.get("layer"), go = r.get("specialGoFunc");
  if (layer.is_string()) {
    Value page = r.get("pageIndex"), sec = r.get("secPageIndex");
    if (page.is_nil() && sec.is_nil()) {
      open_screen(layer);
    } else {
      open_screen(layer, pages(page, sec));
    }
  }
  if (go.is_function()) go(go_params);
  if (layer.is_string() || go.is_function()) return true;
  Value type = r.get("actType");
  if (type.is_nil()) return false;
  activity_go(type);
  return true;
}

}  // namespace gc::cfg
