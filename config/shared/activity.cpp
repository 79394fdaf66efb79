#include "config/shared/activity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

#include "config/shared/enums.h"
#include "core/bind.h"
#include "runtime/env.h"

namespace gc::cfg {

namespace {

// The records made most often at a build, each form with its own keys: laid out once in each
// environment, so that a record takes each key straight into its slot, with no key made, hashed or
// compared.
const Shape kClockKeys{"hour", "min", "sec"};
const Shape kItemKeys{"typeID", "count"};
const Shape kItemEffectKeys{"typeID", "count", "effectID"};
const Shape kPreviewKeys{"typeID"};
const Shape kPreviewUnboundKeys{"typeID", "bind"};
const Shape kTipKeys{"tipIndex", "cronCfg"};

constexpr int kMinutesPerDay = 24 * 60;
constexpr int kCountdownLead = 15;  // minutes between the countdown's start and the opening
constexpr int kPopupLength = 5;     // minutes the pop-up stays after the opening

int minute_of_day(const Clock& c) {
  if (c.hour < 0 || c.hour > 23 || c.min < 0 || c.min > 59 || c.sec != 0)
    throw std::invalid_argument("a countdown tip needs an opening on a whole minute of the day");
  return c.hour * 60 + c.min;
}

// The daily expression of every minute of the day, minute and hour in two digits, made at compile
// time. Every minute gives a valid expression by this form, so the build parses none of them (the
// tests read every tip through the schedule engine); and each lies at an address of its own, so a
// build takes it as any literal text, its string remembered from the last build.
struct DailyText {
  char text[12];  // "mm hh * * *"
};
constexpr auto kDailyTexts = [] {
  std::array<DailyText, kMinutesPerDay> all{};
  for (int minute = 0; minute < kMinutesPerDay; ++minute) {
    const int m = minute % 60, h = minute / 60;
    DailyText& d = all[static_cast<std::size_t>(minute)];
    const char form[] = "mm hh * * *";
    for (std::size_t i = 0; i < sizeof form; ++i) d.text[i] = form[i];
    d.text[0] = static_cast<char>('0' + m / 10);
    d.text[1] = static_cast<char>('0' + m % 10);
    d.text[3] = static_cast<char>('0' + h / 10);
    d.text[4] = static_cast<char>('0' + h % 10);
  }
  return all;
}();

// The daily expression of a minute of the day, wrapping round midnight.
Value daily_point(int minute) {
  minute = ((minute % kMinutesPerDay) + kMinutesPerDay) % kMinutesPerDay;
  return Value(kDailyTexts[static_cast<std::size_t>(minute)].text);
}

}  // namespace

Value clock_time(const Clock& c) { return kClockKeys.make({c.hour, c.min, c.sec}); }

Value clock_times(std::span<const Clock> times) {
  Value out = Table::make(times.size());
  for (const Clock& c : times) out.table()->push(clock_time(c));
  return out;
}

Value countdown_tip(int tip, const Clock& opening, const Clock& close) {
  int open = minute_of_day(opening);
  Value phases =
      list(list(daily_point(open - kCountdownLead)), list(daily_point(open)), list(daily_point(minute_of_day(close))));
  return kTipKeys.make({tip, std::move(phases)});
}

Value countdown_tips(int tip, std::span<const Clock> openings) {
  Value out = Table::make(openings.size());
  for (const Clock& c : openings) {
    int close = minute_of_day(c) + kPopupLength;
    out.table()->push(countdown_tip(tip, c, {close / 60 % 24, close % 60, 0}));
  }
  return out;
}

Value item(int typeID, int count, int effectID) {
  if (effectID != 0) return kItemEffectKeys.make({typeID, count, effectID});
  return kItemKeys.make({typeID, count});
}

Value preview_item(int typeID, bool unbound) {
  if (unbound) return kPreviewUnboundKeys.make({typeID, BIND_STATE::notbind});
  return kPreviewKeys.make({typeID});
}

std::string description(std::initializer_list<std::string_view> lines, bool closed) {
  static const std::string kBreak = "\n" + std::string(18, ' ');
  constexpr std::string_view kHead = "<div fontcolor=#642e07>活动说明：</div><div fontcolor=#70461f fontsize=16>";
  constexpr std::string_view kClose = "</div>";
  // Sized once: a description is made at every build.
  std::size_t size = kHead.size() + kClose.size();
  for (std::string_view line : lines) size += line.size() + kBreak.size();
  std::string out;
  out.reserve(size);
  out += kHead;
  bool first = true;
  for (std::string_view line : lines) {
    if (!first) out += kBreak;
    out += line;
    first = false;
  }
  if (closed) out += kClose;
  return out;
}

Value order_fun(std::span<const Tier> tiers) {
  if (tiers.empty()) throw std::invalid_argument("a reward-tier function needs at least one tier");
  std::vector<std::pair<double, double>> bands;
  for (const Tier& t : tiers) bands.emplace_back(t.minRank, t.maxRank);
  return fn(
      [bands = std::move(bands)](double orderIndex) -> double {
        for (std::size_t i = 0; i < bands.size(); ++i)
          if (bands[i].first <= orderIndex && orderIndex <= bands[i].second) return static_cast<double>(i + 1);
        return static_cast<double>(bands.size());
      },
      "orderFun");
}

Value drop_sets(std::span<const Tier> tiers) {
  Value out = Table::make(tiers.size());
  for (const Tier& t : tiers) {
    Value row = Table::make(t.drops.size());
    for (int id : t.drops) row.table()->push(id);
    out.table()->push(row);
  }
  return out;
}

Value monster_attr_rate_fun() {
  return fn(
      []() -> std::optional<Value> {
        Value g = rt::g_global();
        Value level = g.get("m_worldMaxLevel"), logged = g.get("m_lastLoginCount");
        if (!level.is_number() || !logged.is_number() || !std::isfinite(level.number()) ||
            !std::isfinite(logged.number())) {
          rt::log_error("monsterAttrRateFun: g_global.m_worldMaxLevel and m_lastLoginCount must be finite numbers");
          return std::nullopt;
        }
        double x = level.number();
        double y = std::max(6.0, logged.number());
        double rate = 0;
        if (!(x < 220)) rate = ((1 + (y - 6) * 0.1) + 0.0015 * (x - 220)) - 1;
        return rec({{valueIDList::maxhp_base, rate}});
      },
      "monsterAttrRateFun");
}

}  // namespace gc::cfg
