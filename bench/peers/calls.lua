-- The hot calls of the benchmarks, as a config author writes them in script: the hit curve of the
-- game constants, the hero-to-hero damage, and the War God Hall's coefficient table by level.
local max, floor = math.max, math.floor

local M = {}

-- Value ids the formulas read and write.
local V = {
  maxhp_base = 101, maxgong_base = 102, mingong_base = 103, fangyu_base = 104, mingzhong_base = 105,
  shanbi_base = 106, baoji_base = 107, baoshang_base = 108, wushigongji_base = 109,
  wushifangyu_base = 110, wushimingzhong_base = 111, wushishanbi_base = 112, kangbaoji_base = 113,
  mianyibaoshang_base = 114, add_role_damage = 121, dec_role_damage = 122,
}
M.V = V

-- The hit curve: its slope drops at each knee (the terms in this order, as the rules write them).
function M.mingzhong_ratio(h)
  return 0.7 + 0.000075 * h - 0.000025 * max(h - 1000, 0) - 0.000025 * max(h - 5000, 0)
    - 0.000017 * max(h - 20000, 0) - 0.000005 * max(h - 200000, 0) - 0.000002 * max(h - 600000, 0)
end

local function hurt_default(g, d)
  local den = g + 8 * d
  if den == 0 then return 0 end
  return g * g / den
end
M.hurt_default = hurt_default

function M.hurt_hero_hero(g, d, from, to)
  local A = from:getValue(V.add_role_damage)
  local D = to:getValue(V.dec_role_damage)
  return hurt_default(g, d) * (1 + A - D)
end

-- The light twenty-level set of the War God Hall: 25 bands; both attacks share one list, and hit,
-- dodge, crit and crit resistance another.
local life = {0, 0.01, 0.01, 0.02, 0.03, 0.05, 0.07, 0.1, 0.14, 0.2, 0.38, 0.61, 0.83,
              1.13, 1.53, 1.78, 2.07, 2.41, 2.8, 3.26, 3.67, 4.14, 4.67, 5.26, 5.84}
local attack = {0.01, 0.02, 0.03, 0.05, 0.08, 0.12, 0.16, 0.22, 0.3, 0.4, 0.84, 1.44, 2.14,
                3.18, 4.72, 5.52, 6.45, 7.53, 8.8, 10.29, 11.54, 12.94, 14.52, 16.28, 18}
local defence = {0.01, 0.02, 0.03, 0.05, 0.07, 0.11, 0.15, 0.21, 0.29, 0.4, 0.76, 1.22, 1.48,
                 1.81, 2.2, 2.57, 3.01, 3.51, 4.11, 4.8, 5.38, 6.04, 6.78, 7.6, 8.4}
local hit = {0.01, 0.01, 0.02, 0.03, 0.06, 0.1, 0.14, 0.2, 0.28, 0.4, 0.76, 1.22,
             1.89, 2.4, 3.06, 3.58, 4.19, 4.85, 5.62, 6.51, 7.43, 8.34, 9.37, 10.52, 11.68}

function M.zhanshendian_formulas(level)
  local b = floor(level / 20) + 1
  if b > 25 then b = 25 elseif b < 1 then b = 1 end
  local h = hit[b]
  return {
    [V.maxhp_base] = life[b], [V.maxgong_base] = attack[b], [V.mingong_base] = attack[b],
    [V.fangyu_base] = defence[b], [V.mingzhong_base] = h, [V.shanbi_base] = h, [V.baoji_base] = h,
    [V.baoshang_base] = 0, [V.wushigongji_base] = 0, [V.wushifangyu_base] = 0,
    [V.wushimingzhong_base] = 0, [V.wushishanbi_base] = 0, [V.kangbaoji_base] = h,
    [V.mianyibaoshang_base] = 0, level = level,
  }
end

return M
