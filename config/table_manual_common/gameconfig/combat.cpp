#include <optional>

#include "config/shared/enums.h"
#include "config/shared/gameconfig_arithmetic.h"
#include "config/table_manual_common/gameconfig.h"
#include "core/bind.h"
#include "runtime/env.h"

namespace gc::cfg::gameconfig {

namespace {

// The method names the formulas call, interned in each environment that asks: a lookup by them in a
// fighter of the formula's own environment compares pointers.
const Key level_name{"level"};
const Key get_value_name{"getValue"};

// fighter:name(args...) when the fighter has that method and it answers a number; nothing otherwise,
// and the formula that asked gives nothing too. A formula holds the names as strings of the
// environment that builds it, the one it runs in: a lookup by them in a fighter of that environment
// compares pointers, and the call resolves nothing. Held keys: fighters made alike keep a method in
// the same slot, which the key reads first, so that a lookup costs the same whatever the process's
// hash seed put in the way of its probe.
struct Ask {
  HeldKey level{level_name.get()};
  HeldKey get_value{get_value_name.get()};
  [[gnu::always_inline]] std::optional<double> level_of(const Value& fighter) const {
    return level.method_number(fighter);
  }
  [[gnu::always_inline]] std::optional<double> value_of(const Value& fighter, int value_id) const {
    return get_value.method_number(fighter, value_id);
  }
};

using Hit = std::optional<double>;

Value hurt_formulas() {
  Value pet_monster = fn(
      [a = Ask{}](double g, double d, const Value& from, const Value& to) -> Hit {
        auto F = a.level_of(from), T = a.level_of(to);
        if (!F || !T) return std::nullopt;
        return hurt_pet_monster(g, d, *F, *T);
      },
      "hurt_formulas.2003_6003");
  return rec({
      {"default", fn([](double g, double d) { return hurt_default(g, d); }, "hurt_formulas.default")},
      {1001, fn(
                 [a = Ask{}](double g, double d, const Value& from, const Value& to) -> Hit {
                   // The default hit first: it waits for no fighter, so its division runs beside their calls.
                   const double base = hurt_default(g, d);
                   auto A = a.value_of(from, valueIDList::add_role_damage),
                        D = a.value_of(to, valueIDList::dec_role_damage);
                   if (!A || !D) return std::nullopt;
                   return base * hero_hero_scale(*A, *D);
                 },
                 "hurt_formulas.1001")},
      {3001, fn(
                 [a = Ask{}](double g, double d, const Value& from, const Value& to) -> Hit {
                   auto L = a.level_of(from), T = a.level_of(to),
                        R = a.value_of(to, valueIDList::dec_monster_damage_rate);
                   if (!L || !T || !R) return std::nullopt;
                   return hurt_monster_hero(g, d, *L, *T, *R);
                 },
                 "hurt_formulas.3001")},
      {1003, fn(
                 [a = Ask{}](double g, double d, const Value& from, const Value& to) -> Hit {
                   auto F = a.level_of(from), T = a.level_of(to), B = a.value_of(from, valueIDList::bossExtraDamage);
                   if (!F || !T || !B) return std::nullopt;
                   return hurt_hero_monster(g, d, *F, *T, *B);
                 },
                 "hurt_formulas.1003")},
      {2003, pet_monster},  // a pet and a robot hit a monster alike
      {6003, pet_monster},
      {10003,
       fn([](double g, double d) { return hurt_siege(g, d, rt::env().random().uniform()); }, "hurt_formulas.10003")},
  });
}

}  // namespace

Value combat() {
  // One bonus function serves all five elements.
  Value bonus = fn([](double attack, double resist) { return five_element_bonus(attack, resist); }, "fiveElementBonus");
  return rec({
      {"hurt_formulas", hurt_formulas()},
      {"mingzhongRatio", fn([](double h) { return mingzhong_ratio(h); }, "mingzhongRatio")},
      {"shanBiRatio", fn([](double v) { return shanbi_ratio(v); }, "shanBiRatio")},
      {"baoJiRatio", fn([](double c) { return baoji_ratio(c); }, "baoJiRatio")},
      {"kangBaoRatio", fn([](double k) { return kangbao_ratio(k); }, "kangBaoRatio")},
      {"finalMingZhong", fn([](double r) { return final_mingzhong(r); }, "finalMingZhong")},
      {"finalBaoJi", fn([](double r) { return final_baoji(r); }, "finalBaoJi")},
      {"fiveElementAttrs", rec({{FIVE_ELEMENTS::gold, list(valueIDList::jingong_f, valueIDList::jinkang_f)},
                                {FIVE_ELEMENTS::wood, list(valueIDList::mugong_f, valueIDList::mukang_f)},
                                {FIVE_ELEMENTS::water, list(valueIDList::shuigong_f, valueIDList::shuikang_f)},
                                {FIVE_ELEMENTS::fire, list(valueIDList::huogong_f, valueIDList::huokang_f)},
                                {FIVE_ELEMENTS::soil, list(valueIDList::tugong_f, valueIDList::tukang_f)}})},
      {"fiveElementFormuals", rec({{FIVE_ELEMENTS::gold, bonus},
                                   {FIVE_ELEMENTS::wood, bonus},
                                   {FIVE_ELEMENTS::water, bonus},
                                   {FIVE_ELEMENTS::fire, bonus},
                                   {FIVE_ELEMENTS::soil, bonus}})},
  });
}

}  // namespace gc::cfg::gameconfig
