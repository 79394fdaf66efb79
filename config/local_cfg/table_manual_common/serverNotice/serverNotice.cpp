/*
 * Builds the login notices as marked-up records and sorts them into one list per channel. Small
 * helpers wrap text in styled divs, the record builders join those pieces, and `server_notice`
 * makes every record, checks its markup and only then places it in the lists. `tabs` and `privacy`
 * later split a list by one flag on its records. Nothing here keeps state: each call to
 * `server_notice` builds the whole map again.
 */
#include "config/local_cfg/table_manual_common/serverNotice.h"

#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "config/local_cfg/table_manual_common/serverNotice/markup.h"
#include "core/build.h"
#include "runtime/env.h"

namespace gc::cfg {

namespace {

using Lines = std::initializer_list<std::string_view>;

// ---- Styles as the notices write them ----

std::string div(std::string_view attrs, std::string_view text) {
  // Both parts go in unescaped. That is what lets a highlight nest inside a body line, and it also
  // means a "<" in plain notice text would be read as a tag.
  return "<div " + std::string(attrs) + ">" + std::string(text) + "</div>";
}
constexpr std::string_view kIndent = "      ";  // six blanks lead every body line
std::string title(std::string_view t) { return div("fontsize=18 fontcolor=#904719", std::string(t) + "\n"); }
// The line feed sits inside the div, so each body line ends itself. A nested `hl` changes the
// colour alone and inherits size 18 from here.
std::string line(std::string_view t) {
  return div("fontsize=18 fontcolor=#503704", std::string(kIndent) + std::string(t) + "\n");
}
std::string red(std::string_view t) { return div("fontsize=18 fontcolor=#ff2f2f", std::string(t) + "\n"); }
std::string sub(std::string_view t) { return div("fontsize=18 fontcolor=#0066cc", std::string(t) + "\n"); }
std::string gap() { return line(""); }  // six blanks and a line feed: an empty line at size 18
// An inline highlight inside a body line: a date or an item's name.
std::string hl(std::string_view t) { return div("fontcolor=#3CB371", t); }

// The views may point at strings built inside the caller's argument list, as with `hl`. Those live
// until the caller's full expression ends, so the text is copied here and the list must not be
// kept.
std::string lines(Lines ls) {
  std::string out;
  for (std::string_view l : ls) out += line(l);
  return out;
}

// ---- The records ----

Value record(std::string_view radio, const std::string& titleName, const std::string& content) {
  return rec({{"radioName", radio}, {"titleName", titleName}, {"content", content}});
}

// `date` carries the opening hour as well and is repeated for each server: two names give two red
// lines, such as "12月29日 10:00  仙缘99服".
Value new_server(std::string_view radio, std::string_view date, std::initializer_list<std::string_view> servers) {
  std::string c = line("亲爱的道友，新服即将开启，欢迎各位前来结伴修仙：");
  for (std::string_view s : servers) c += red(std::string(date) + "  " + std::string(s));
  c += gap() + line("新服开启后将同步开放开服七日活动、每日累充、开服冲榜等福利活动，") +
       line("活动期间登录即可领取丰厚奖励，先到先得，莫要错过！");
  return record(radio, title("新服开启公告"), c);
}

Value maintenance() {
  std::string c =
      line("为了给各位道友带来更好的游戏体验，我们将于" + hl("12月28日 07:00") + "进行停服维护，") +
      line("预计维护时长2小时，维护期间将无法登录游戏，请提前做好下线准备。") + gap() + red("【新增内容】") +
      lines({"1. 新增限时活动“仙缘礼盒”，活动期间可获得珍稀坐骑。", "2. 新增第21个VIP特权礼包，可在充值界面查看。"}) +
      red("【优化调整】") + lines({"1. 优化组队副本的匹配速度。", "2. 调整部分技能的特效表现。"}) + gap() +
      line("维护结束后将通过邮件发放补偿，感谢各位道友的理解与支持！");
  Value r = record("维护公告", title("停服维护公告"), c);
  r.set("announcements", true);
  return r;
}

// Here `date` is the day alone, because the hours 10:00-14:00 are fixed in the sentence below. A
// merge at other hours needs that text changed.
Value merge(std::string_view radio, std::string_view date, std::initializer_list<std::string_view> pairs) {
  std::string c = line("为了让各位道友拥有更热闹的修仙环境，我们将于" + hl(date) + " 10:00-14:00进行合服：");
  for (std::string_view p : pairs) c += red(p);
  c += gap() + sub("合服活动") + lines({"合服后将开启合服登录、合服累充、合服冲榜等活动，奖励丰厚。"}) +
       sub("合服规则") +
       lines({"1. 合服后角色、物品、货币全部保留。", "2. 重名的角色将在名字后加上原服务器编号。",
              "3. 重名的仙盟将获得一次免费改名机会。", "4. 竞技场排名将重新计算。", "5. 排行榜数据将在合服后重新统计。",
              "6. 合服前未领取的邮件请及时领取。", "7. 开服活动的进度以合服后的服务器为准。"});
  return record(radio, title("合服公告"), c);
}

Value security() {
  return record("安全公告", title("账号安全提醒"),
                lines({"近期发现有不法分子冒充官方人员，以赠送元宝、低价充值为名骗取道友的账号密码。",
                       "官方人员不会以任何理由索要您的密码和验证码，请勿相信游戏外的交易信息。",
                       "请妥善保管账号，发现可疑情况请及时联系客服。"}));
}

// A join-group notice: the group's number shown on one link line for one system, and the
// customer-service numbers where given.
struct Group {
  // `ios` picks which link attribute and address form `link_line` writes; `contacts` adds the
  // customer-service lines in `join_group`.
  std::string_view number, key;
  bool ios;
  bool contacts;
};

// The address is written unquoted, so neither number nor key may hold a blank or ">". The "="
// signs inside it do no harm: the reader splits an attribute at its first "=", giving the name
// iosurl and the rest as its value.
std::string link_line(const Group& g) {
  std::string url =
      g.ios ? "iosurl=msgapp://card/show_group?src_type=internal&version=1&uin=" + std::string(g.number) +
                  "&key=" + std::string(g.key) + "&card_type=group&source=external"
            : "androidurl=msgapp://open/joingroup?url=https%3A%2F%2Fgroup.example.com%2Fj%2F" + std::string(g.key);
  return div("fontsize=18 fontcolor=#0066cc underline=1,#0066cc touchtag=htmllink " + url,
             "官方玩家群：" + std::string(g.number) + "\n");
}

Value join_group(const Group& g) {
  std::string c = line("欢迎加入官方玩家群，与众多道友交流心得、结伴修仙，第一时间获取活动资讯！") + link_line(g);
  if (g.contacts) c += gap() + line("客服热线：400-820-1234") + line("客服微信号：xiuxian_kefu");
  return record("官方群", title("加入官方玩家群"), c);
}

// `server_notice` picks these by index, so the order matters: 0 to 4 are the iOS groups, 5 to 8
// the Android ones. Add a new group at the end, or the lists will show the wrong ones.
constexpr Group kGroups[] = {
    {"612304518", "2ac7ea5cf6c3ab2f3492e7d1d64c67848afd2e235a954b27837dd9540bd55ec9", true, true},
    {"612304519", "3c3f6a29a3fba2ee6a3e52623bbe45af4e30bcdc401aaf27c6122f6cab5d0ae8", true, true},
    {"612304520", "5511bc09ceace3dd9d29b71c9f56bb4b3c4a679094d842ff434dd021a58978da", true, true},
    {"612304521", "7b653a881f6b35c055636cd43d978cfa73108fab06732fe5579c1dd2ab22e13f", true, true},
    {"612304522", "737dff3c51137269cc4c5437be371455c159039b8d6d2e005a49c95c4cdb2c26", true, false},
    {"612304523", "jZ0YQa5kUWszeo9LJRqKYbXeuGxP-eL8", false, true},
    {"612304524", "aCyzcKVKyWhjBqpTKLx-2rqbRlR2hOsU", false, true},
    {"612304525", "IQq4nH16mEmwTjGJqHvur6t1qIIbk-h6", false, true},
    {"612304526", "Vmep5X1cmp3enea0R5-X4JdSht7RWMyv", false, true},
};

Value login_help() {
  return record("登录帮助", title("登录遇到问题？"),
                lines({"若您在登录时遇到无法连接、账号异常等问题，请先检查网络后重试。",
                       "如问题仍未解决，请联系在线客服或拨打客服热线400-820-1234，我们将尽快为您处理。"}));
}

Value review_gift() {
  return record("好评有礼", title("五星好评送礼包"),
                lines({"在应用商店为本游戏送上五星好评并截图发给客服，即可获得" + hl("好评礼包") + "一份。",
                       "每个账号限领一次，礼包将在3个工作日内通过邮件发放。"}));
}

Value follow() {
  return record("关注有礼", title("关注官方账号"),
                lines({"关注官方服务号，即可第一时间获取版本资讯、活动预告和独家福利。",
                       "关注后回复“礼包”领取新手礼包兑换码。"}));
}

// The ">" in the level condition is plain text to the markup reader. Written with "<" instead, the
// same condition would fail the load.
Value holiday_preview() {
  std::string c =
      sub("活动时间") + line("12月31日 00:00 - 1月3日 23:59") + sub("参与条件") + line("等级>120的道友均可参与") +
      sub("活动内容") +
      lines({"1. 元旦登录礼：活动期间每日登录可领取" + hl("新春灵符") + "。",
             "2. 元旦累充：累计充值达到指定额度可领取稀有外观。", "3. 元旦兑换：使用活动道具兑换珍稀材料。"});
  return record("元旦活动", title("元旦活动预告"), c);
}

Value guild_preview() {
  std::string c = sub("活动时间") + line("每周六 20:00 - 20:30") + sub("参与条件") + line("加入仙盟满3天的道友") +
                  sub("活动奖励") +
                  lines({"冠军仙盟：全员获得" + hl("盟主称号") + "与大量仙盟资金。", "其余参赛仙盟：按排名发放奖励。"});
  return record("仙盟争霸", title("仙盟争霸赛预告"), c);
}

Value shutdown() {
  return record("停服公告", title("停服通知"),
                lines({"因机房线路升级，游戏将于" + hl("1月5日") + "停服一天。",
                       "预计于1月6日 10:00重新开放，停服期间的补偿将在开服后通过邮件发放。"}));
}

Value anti_fraud() {
  return record(
      "防骗指南", title("防骗指南"),
      lines({"近期有人以“低价代充”“送绝版外观”等说辞引诱道友离开游戏私下交易。",
             "遇到私聊发送链接、要求添加游戏外联系方式、索要验证码的玩家，请提高警惕。",
             "常见话术：“加我好友送元宝”“进群领福利”“充值返利翻倍”。", "如遇可疑行为，请截图并向客服举报。"}));
}

std::string privacy_head(std::string_view t) { return div("fontsize=18 fontcolor=#ff2f2f", std::string(t) + "\n"); }
std::string privacy_line(std::string_view t) { return div("fontsize=18 fontcolor=#f6f5e8", std::string(t) + "\n"); }
// Indents with two ideographic spaces, where the ordinary notice lines use six blanks.
std::string bullet(std::string_view t) { return privacy_line("\u3000\u3000" + std::string(t)); }

Value privacy_policy() {
  // Each row is a heading and its body text, shown in this order.
  constexpr std::string_view kSections[][2] = {
      {"一、我们收集的信息", "为提供游戏服务，我们会收集您的设备信息、账号信息和游戏数据。"},
      {"二、信息的使用", "我们仅将您的信息用于提供、维护和改进游戏服务。"},
      {"三、信息的共享", "未经您的同意，我们不会向第三方共享您的个人信息，法律法规另有规定的除外。"},
      {"四、信息的存储", "您的信息存储于境内服务器，保存期限为提供服务所必需的期间。"},
      {"五、信息的安全", "我们采用加密等安全措施保护您的信息，防止泄露、损毁或丢失。"},
      {"六、您的权利", "您可以查询、更正、删除您的个人信息，或注销您的账号。"},
      {"七、未成年人保护", "未成年人应在监护人的陪同和同意下使用游戏服务。"},
      {"八、政策的更新", "本政策更新时，我们会在游戏内以公告等方式通知您。"},
      {"九、联系我们", "如您对本政策有任何疑问，请联系客服热线400-820-1234。"},
  };
  std::string c = privacy_line("欢迎使用本游戏！请您在使用前仔细阅读以下隐私政策：");
  for (const auto& s : kSections) c += privacy_head(s[0]) + bullet(s[1]);
  // The label is markup too. It reads as two runs: plain text outside any div, then the underlined
  // policy name, whose touchtag is openPrivacy.
  std::string label =
      "我已阅读并同意" +
      div("fontcolor=#cb29e9 createMainNode=true underline=2,#000000 touchtag=openPrivacy", "《用户隐私政策》");
  Value r = rec({{"radioName", label}, {"titleName", "用户隐私政策"}, {"content", c}});
  // This flag alone marks the privacy record. Without it the policy would show as an ordinary tab
  // and `privacy` would not find it.
  r.set("privacy", true);
  return r;
}

// Every markup field reads, so a slip in a notice fails the load rather than the login screen.
void check(const Value& r) {
  for (const char* field : {"radioName", "titleName", "content"}) {
    // The message quotes `titleName` as stored, so for most notices it includes the div tags
    // around the title.
    std::string why;
    if (!markup::read(r.get(field).str(), &why))
      throw std::invalid_argument("notice \"" + std::string(r.get("titleName").str()) + "\" " + field + ": " + why);
  }
}

}  // namespace

namespace notice {

Value server_notice() {
  Value preview = holiday_preview(), guild = guild_preview();
  Value open1 = new_server("新服公告", "12月29日 10:00", {"仙缘99服", "仙缘100服"});
  Value open2 = new_server("新服预告", "1月2日 10:00", {"仙缘101服"});
  Value maint = maintenance();
  Value merge1 = merge("合服公告", "1月8日", {"仙缘1服 与 仙缘2服", "仙缘3服 与 仙缘4服"});
  Value merge2 = merge("合服预告", "1月15日", {"仙缘5服 与 仙缘6服"});
  Value safe = security(), help = login_help(), review = review_gift(), fol = follow(), stop = shutdown(),
        fraud = anti_fraud(), policy = privacy_policy();
  Value groups[std::size(kGroups)];
  for (std::size_t i = 0; i < std::size(kGroups); ++i) groups[i] = join_group(kGroups[i]);
  // Each record is checked once, however many lists it stands in. A new record has to be named
  // here as well as in a list below, or its markup goes unchecked.
  for (const Value& r :
       {preview, guild, open1, open2, maint, merge1, merge2, safe, help, review, fol, stop, fraud, policy})
    check(r);
  for (const Value& r : groups) check(r);

  // One record may stand in several lists.
  return rec({
      {0, list(preview, open1, maint, merge1)},
      {"brano", list(preview, open1, maint, merge1, safe, groups[0], groups[2], groups[3], groups[5], groups[7], help,
                     fraud, policy)},
      {"ketto-tw", list(guild, open2, merge2, review, fol, stop, groups[1], groups[4], groups[6], groups[8], policy)},
  });
}

// An entry that is not a table counts as missing, so an unlisted channel gets the list under 0.
Value list_for(const Value& serverNotice, std::string_view channel) {
  if (Value own = serverNotice.get(Value(channel)); own.is_table()) return own;
  return serverNotice.get(0);
}

// Fills a new list and leaves the given one as it was; positions start at 1. The "brano" list
// holds 13 records, one of them the policy, and so gives 12 tabs. Anything that is not a table
// gives an empty list.
Value tabs(const Value& l) {
  Value out = list();
  if (const Table* t = l.table())
    for (std::size_t i = 1; i <= t->length(); ++i)
      if (Value r = t->get(static_cast<double>(i)); !r.get("privacy").truthy()) out.table()->push(r);
  return out;
}

// The first flagged record wins. A second one would appear nowhere, since `tabs` drops every
// flagged record. The list under 0 holds none, so it gives nil.
Value privacy(const Value& l) {
  if (const Table* t = l.table())
    for (std::size_t i = 1; i <= t->length(); ++i)
      if (Value r = t->get(static_cast<double>(i)); r.get("privacy").truthy()) return r;
  return Value();
}

}  // namespace notice

// The map is built before the global is set, so a notice that fails its check leaves the global
// unassigned by this call.
void install_serverNotice(rt::Env& env) { env.set_global("serverNotice", notice::server_notice()); }

}  // namespace gc::cfg
