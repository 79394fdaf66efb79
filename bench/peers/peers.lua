-- The benchmarks' work as script, for Lua 5.4 and LuaJIT alike:
--   peers.lua bench   one line "name<TAB>nanoseconds" per row (the median of several runs)
--   peers.lua check   the values each row computes, as JSON lines, for `check` to compare
local dir = arg[0]:match("^(.*)/[^/]*$") or "."
package.path = dir .. "/?.lua;" .. package.path
local calls = require("calls")

-- The builds make a closure for every function; the calls below use the formulas of calls.lua.
local impl = setmetatable({}, {__index = function() return function() end end})
local build_gameconfig = loadfile(dir .. "/gameconfig_data.lua")(impl)
local build_dynamic_activity = loadfile(dir .. "/dynamic_activity_data.lua")(impl)

-- The game constants table with the formulas the calls use.
local function game_config()
  local cfg = build_gameconfig()
  cfg.mingzhongRatio = calls.mingzhong_ratio
  cfg.hurt_formulas[1001] = calls.hurt_hero_hero
  return cfg
end

local function records(n)
  local t = {}
  for i = 1, n do t[i] = {id = i, count = 2 * i} end
  return t
end

-- The inputs of the C++ benchmarks: hits crossing every knee, attacks rising by 25.
local hits, attacks = {}, {}
for i = 0, 63 do
  hits[i + 1] = i * i * i * 3.1
  attacks[i + 1] = 500 + 25 * i
end

local function bare_fighter(level, value)
  return {level = function(self) return level end, getValue = function(self, id) return value end}
end

-- Each row: a function running `n` times the work, returning something so nothing is dropped.
local rows = {
  {"build_gameconfig", function(n) local t; for _ = 1, n do t = build_gameconfig() end; return t end},
  {"build_dynamic_activity", function(n) local a; for _ = 1, n do a = {build_dynamic_activity()} end; return a end},
  {"build_records_10", function(n) local t; for _ = 1, n do t = records(10) end; return t end, 10},
  {"build_records_1000", function(n) local t; for _ = 1, n do t = records(1000) end; return t end, 1000},
  {"build_records_10000", function(n) local t; for _ = 1, n do t = records(10000) end; return t end, 10000},
  {"mingzhong_held", function(n)
    local f, s = game_config().mingzhongRatio, 0
    for i = 1, n do s = s + f(hits[i % 64 + 1]) end
    return s
  end},
  {"mingzhong_lookup", function(n)
    local cfg, s = game_config(), 0
    for i = 1, n do s = s + cfg.mingzhongRatio(hits[i % 64 + 1]) end
    return s
  end},
  {"hurt_1001_bare", function(n)
    local f, s = game_config().hurt_formulas[1001], 0
    local from, to = bare_fighter(50, 0.1), bare_fighter(60, 0.05)
    for i = 1, n do s = s + f(attacks[i % 64 + 1], 300, from, to) end
    return s
  end},
  {"formulas_level", function(n)
    local f, level, t = calls.zhanshendian_formulas, 0
    for _ = 1, n do
      t = f(level)
      level = level < 600 and level + 7 or 0
    end
    return t
  end},
}

local function time(run)
  -- Grow the count until one run takes 0.05 s, then take the median of seven runs.
  local n = 1
  while true do
    local t0 = os.clock(); run(n); local dt = os.clock() - t0
    if dt > 0.05 then break end
    n = n * 2
  end
  local samples = {}
  for k = 1, 7 do
    collectgarbage()
    local t0 = os.clock(); run(n); samples[k] = (os.clock() - t0) / n * 1e9
  end
  table.sort(samples)
  return samples[4]
end

-- ---- check: the values as JSON ----

local function number(x)
  if x == math.huge then return '"inf"' elseif x == -math.huge then return '"-inf"' end
  if x == math.floor(x) and math.abs(x) < 2^53 then return string.format("%d", x) end
  return string.format("%.17g", x)
end

local function json(v, out)
  local t = type(v)
  if t == "number" then out[#out + 1] = number(v)
  elseif t == "string" then out[#out + 1] = string.format("%q", v):gsub("\\\n", "\\n")
  elseif t == "boolean" then out[#out + 1] = tostring(v)
  elseif t == "function" then out[#out + 1] = '{"$fn": true}'
  elseif t == "table" then
    local n, count = #v, 0
    for _ in pairs(v) do count = count + 1 end
    if count == n then
      out[#out + 1] = "["
      for i = 1, n do if i > 1 then out[#out + 1] = "," end; json(v[i], out) end
      out[#out + 1] = "]"
    else
      out[#out + 1] = "{"
      local first = true
      for k, x in pairs(v) do
        if not first then out[#out + 1] = "," end
        first = false
        out[#out + 1] = type(k) == "number" and ('"#' .. number(k):gsub('"', '') .. '"') or string.format("%q", k)
        out[#out + 1] = ":"
        json(x, out)
      end
      out[#out + 1] = "}"
    end
  else out[#out + 1] = "null" end
  return out
end
local function say(name, v) print(name .. "\t" .. table.concat(json(v, {}))) end

if arg[1] == "check" then
  local cfg = game_config()
  say("gameconfig", build_gameconfig())
  say("dynamic_activity", {build_dynamic_activity()})
  say("records_10", records(10))
  local m, h = {}, {}
  local from, to = {getValue = function(self, id) return tonumber(arg[2 + id - 121]) end}, nil
  to = from
  for i = 1, 64 do
    m[i] = cfg.mingzhongRatio(hits[i])
    h[i] = cfg.hurt_formulas[1001](attacks[i], 300, from, to)
  end
  say("mingzhong", m)
  say("hurt_1001", h)
  local f = {}
  for level = 0, 602, 7 do f[#f + 1] = calls.zhanshendian_formulas(level) end
  say("formulas", f)
else
  for _, row in ipairs(rows) do
    local ns = time(row[2])
    if row[3] then ns = ns / row[3] .. "\t" .. ns end
    io.write(row[1], "\t", ns, "\n")
  end
end
