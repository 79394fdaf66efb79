/*
 * Turns deployment settings into the two global tables, `serverConfig` and `GameServerList`, and
 * answers questions about the finished config. Each setting passes through `read`, which takes the
 * supplied value or its fallback, checks it by kind and returns a normal form, so the table
 * builder handles only checked text. `install_serverConfig` supplies the environment as the
 * source, builds both tables and then assigns them. The lookup functions take the built table as
 * an argument and keep no state. Web peers are parsed by the same address code as the account
 * host, so both sides compare in one spelling.
 */
#include "config/local_cfg/table_manual_common/serverConfig.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "core/build.h"
#include "runtime/channel.h"
#include "runtime/env.h"

namespace gc::cfg {

namespace server_config {

namespace {

// Selects the checks `read` applies. The three address kinds share the parser and the refusal of
// the unspecified address; plain `address` adds nothing more, so it accepts loopback, which
// `public_address` refuses.
enum class Kind { address, public_address, private_address, domain_name, port, scheme };

// `fallback` goes through the same checks as a supplied value, so a default that breaks its kind's
// rule makes the load throw whenever the variable is unset.
struct Setting {
  const char* name;
  const char* fallback;
  Kind kind;
};
constexpr Setting kPublicHost{"GAMECFG_PUBLIC_HOST", "203.0.113.10", Kind::public_address};
constexpr Setting kListenHost{"GAMECFG_LISTEN_HOST", "10.0.0.10", Kind::private_address};
constexpr Setting kZonePort{"GAMECFG_ZONE_PORT", "30000", Kind::port};
constexpr Setting kScheme{"GAMECFG_ACCOUNT_SCHEME", "http", Kind::scheme};
constexpr Setting kAccountHost{"GAMECFG_ACCOUNT_HOST", "203.0.113.20", Kind::address};
constexpr Setting kAccountPort{"GAMECFG_ACCOUNT_PORT", "8081", Kind::port};
constexpr Setting kSuggestPort{"GAMECFG_SUGGEST_PORT", "8010", Kind::port};
constexpr Setting kMonitorHost{"GAMECFG_MONITOR_HOST", "monitor.example.com", Kind::domain_name};
constexpr Setting kMonitorPort{"GAMECFG_MONITOR_PORT", "8030", Kind::port};

// An address literal in its normal text form (IPv6 compressed, lower case; an IPv4-mapped IPv6
// address as the IPv4 address it maps, so that it is judged and compared as that address); nothing
// when malformed.
struct Address {
  std::string text;
  bool v6;
  bool unspecified;
  bool private_net;
  bool loopback;
  bool multicast;
  bool broadcast;
};

Address v4_address(const unsigned char* raw) {
  char out[INET_ADDRSTRLEN];
  inet_ntop(AF_INET, raw, out, sizeof out);
  const bool ones = raw[0] == 255 && raw[1] == 255 && raw[2] == 255 && raw[3] == 255;
  return Address{out,
                 false,
                 raw[0] == 0 && raw[1] == 0 && raw[2] == 0 && raw[3] == 0,
                 raw[0] == 10 || (raw[0] == 172 && (raw[1] & 0xf0) == 16) || (raw[0] == 192 && raw[1] == 168),
                 raw[0] == 127,
                 (raw[0] & 0xf0) == 224,  // 224.0.0.0/4
                 ones};
}

std::optional<Address> parse_address(std::string_view s) {
  // INET6_ADDRSTRLEN counts the terminating null, so text of that length or more cannot be a valid
  // literal and is dropped before the copy.
  if (s.empty() || s.size() >= INET6_ADDRSTRLEN) return std::nullopt;
  std::string z(s);
  unsigned char raw[16];
  if (inet_pton(AF_INET, z.c_str(), raw) == 1) return v4_address(raw);
  if (inet_pton(AF_INET6, z.c_str(), raw) == 1) {
    static constexpr unsigned char kMapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};  // ::ffff:0:0/96
    if (std::equal(raw, raw + 12, kMapped)) return v4_address(raw + 12);
    char out[INET6_ADDRSTRLEN];
    inet_ntop(AF_INET6, raw, out, sizeof out);
    // `zero` covers only the first fifteen bytes; the last byte then separates "::" (unspecified)
    // from "::1" (loopback).
    bool zero = true, one = raw[15] == 1;
    for (int i = 0; i < 15; ++i) zero = zero && raw[i] == 0;
    return Address{out,
                   true,
                   zero && raw[15] == 0,
                   (raw[0] & 0xfe) == 0xfc,  // fc00::/7, unique local
                   zero && one,
                   raw[0] == 0xff,
                   false};
  }
  return std::nullopt;
}

// Checks form only: labels of 1 to 63 characters, none starting or ending with a hyphen, 253
// characters in total. An empty label fails, so "a..b" and a trailing dot are refused, while a
// single label such as "localhost" passes. Numeric names pass here too and are left to
// `domain_name`.
bool host_name(std::string_view s) {
  if (s.empty() || s.size() > 253) return false;
  std::size_t label = 0;
  char prev = '.';
  for (char c : s) {
    bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (c == '.') {
      if (label == 0 || prev == '-') return false;
      label = 0;
    } else if (alnum || (c == '-' && label > 0)) {
      if (++label > 63) return false;
    } else {
      return false;
    }
    prev = c;
  }
  return label > 0 && prev != '-';
}

// A host name whose last label is all digits or a 0x number ("127.1", "0x7f.1", "2130706433") is read
// by resolvers as an IPv4 address, so it names no domain.
bool domain_name(std::string_view s) {
  if (!host_name(s)) return false;
  std::string_view last = s.substr(s.rfind('.') + 1);  // the whole name when it has no dot
  auto all = [](std::string_view t, bool hex) {
    for (char c : t)
      if (!((c >= '0' && c <= '9') || (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))))) return false;
    return true;
  };
  // `all` is true for empty text, so a bare "0x" label counts as hexadecimal too. Hex digits
  // without the prefix are fine: "cafe" passes, "0xcafe" does not.
  const bool hex =
      last.size() >= 2 && last[0] == '0' && (last[1] == 'x' || last[1] == 'X') && all(last.substr(2), true);
  return !all(last, false) && !hex;
}

std::optional<int> port(std::string_view s) {
  // Five digits at most keep `n` at or below 99999, so the sum cannot overflow before the range
  // check. Leading zeros are accepted within that length: "00080" gives 80, "000080" is refused.
  if (s.empty() || s.size() > 5) return std::nullopt;
  int n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n < 1 || n > 65535) return std::nullopt;
  return n;
}

// Being noreturn, it lets `read` use a parsed value straight after the check that refused its
// absence.
[[noreturn]] void refuse(const Setting& s, std::string_view why) {
  throw std::invalid_argument("setting " + std::string(s.name) + ": " + std::string(why));
}

// A setting's checked value, in its normal form.
std::string read(const Settings& settings, const Setting& s) {
  // The fallback replaces only an unset value. A variable set to the empty string stays empty and
  // is refused by every kind's check. An empty `settings` function yields the fallbacks
  // throughout.
  std::string v = settings ? settings(s.name).value_or(s.fallback) : s.fallback;
  switch (s.kind) {
    case Kind::address:
    case Kind::public_address:
    case Kind::private_address: {
      auto a = parse_address(v);
      if (!a) refuse(s, "not an IPv4 or IPv6 address");
      if (a->unspecified) refuse(s, "the unspecified address names no host");
      if (s.kind == Kind::private_address && !a->private_net) refuse(s, "not a private-network address");
      if (s.kind == Kind::public_address) {
        if (a->loopback) refuse(s, "a loopback address cannot be reached from other hosts");
        if (a->multicast) refuse(s, "a multicast address names a group, not one host");
        if (a->broadcast) refuse(s, "the broadcast address names every host of a network, not one");
      }
      return a->text;
    }
    case Kind::domain_name:
      if (!host_name(v)) refuse(s, "not a host name (letters, digits, hyphens and dots)");
      if (!domain_name(v))
        refuse(s, "not a domain name: its last label is a number, which resolvers read as an IPv4 address");
      return v;
    case Kind::port:
      if (!port(v)) refuse(s, "not a port (1-65535)");
      // Rebuilt from the number, so "08081" is stored as "8081" and the URLs carry no leading
      // zeros.
      return std::to_string(*port(v));
    case Kind::scheme:
      if (v != "http" && v != "https") refuse(s, "must be http or https");
      return v;
  }
  return v;
}

// The host part of a web address: an IPv6 literal in brackets.
std::string url_host(const std::string& host) { return host.find(':') != std::string::npos ? "[" + host + "]" : host; }

// The account web service's endpoints: key, port setting (nullptr: the monitor's own host), path.
struct Endpoint {
  const char* key;
  const Setting* port;
  const char* path;
};
// Every path ends in "?", because `request_url` appends the query directly and returns nothing for
// a stored address without that ending.
constexpr Endpoint kEndpoints[] = {
    {"verify", &kAccountPort, "/0/verifyLogin?"},           {"suggest", &kSuggestPort, "/user/suggestReport?"},
    {"cardCheck", &kAccountPort, "/UseCards.php?"},         {"monitor", nullptr, "/getServerStateaaaaaa?"},
    {"pushPhoneMsgURL", &kAccountPort, "/0/pushPhoneMsg?"}, {"reqVerifyCodeURL", &kAccountPort, "/reqVerifyCode?"},
    {"bindPhoneNumURL", &kAccountPort, "/bindPhoneNum?"},   {"gsListenSyn", &kAccountPort, "/gsListenSyn.php?"},
};

constexpr const char* kZones[] = {"cn", "kr", "tw"};

void percent_encode(std::string& out, std::string_view s) {
  static constexpr char hex[] = "0123456789ABCDEF";
  // Iterating as unsigned char keeps bytes above 127 non-negative, so `c >> 4` stays a valid index
  // into `hex`. A space becomes "%20", and each byte of a UTF-8 sequence is encoded separately.
  for (unsigned char c : s) {
    bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 15]);
    }
  }
}

}  // namespace

Value make_server_config(const Settings& settings) {
  const std::string public_host = read(settings, kPublicHost);
  const std::string listen_host = read(settings, kListenHost);
  // `read` has already reduced the port to plain digits in range, so `stod` cannot throw here.
  const double zone_port = std::stod(read(settings, kZonePort));
  const std::string scheme = read(settings, kScheme);
  const std::string account = read(settings, kAccountHost);
  const std::string monitor = read(settings, kMonitorHost) + ":" + read(settings, kMonitorPort);

  Value zones = Table::make();
  // Every zone gets the same address and port; only the key differs.
  for (const char* z : kZones) zones.set(z, rec({{"ip", public_host}, {"port", zone_port}}));

  Value urls = Table::make();
  for (const Endpoint& e : kEndpoints) {
    std::string where = e.port ? url_host(account) + ":" + read(settings, *e.port) : monitor;
    urls.set(e.key, scheme + "://" + where + e.path);
  }

  return rec({{"gameID", 1},
              {"default", rec({{"public_listen_ip", public_host}, {"listen_ip", listen_host}})},
              {"zoneServerID", rec({{"dorx", list(0)}})},
              {"testServerID", 0},
              {"selfZone", "cn"},
              {"zoneList", zones},
              {"defaultServerState", 4},  // maintenance, where a server has no state of its own
              {"defaultMaxGsUser", 600},
              {"webWhitelistIPs", rec({{account, true}})},
              {"urlCfg", rec({{"default", urls}})},
              {"bLocalVerifyUser", false},
              {"ipTables", false},
              {"whiteList", Table::make()},
              {"localPay", false},
              {"systemPrint", true},
              {"randomMakeServerListTime", 60}});
}

Value make_game_server_list() {
  // The game servers' rows belong to the deployment; the test channel's list is part of the module.
  Value servers = Table::make();
  servers.set("channelToServerID", rec({{"test", rec({{"0", list(6)}})}}));
  return servers;
}

bool admits_web_peer(const Value& serverConfig, std::string_view address) {
  auto a = parse_address(address);
  if (!a) return false;
  return serverConfig.get("webWhitelistIPs").get(Value(a->text)) == Value(true);
}

bool on_white_list(const Value& serverConfig, const Value& who) {
  const Table* list_ = serverConfig.get("whiteList").table();
  // A nil `who` is turned away before the comparison, so a missing identity can never match an
  // entry.
  if (!list_ || who.is_nil()) return false;
  for (const Value& v : list_->sequence())
    if (v == who) return true;
  return false;
}

std::optional<std::string> request_url(const Value& serverConfig, std::string_view kind,
                                       std::span<const std::pair<std::string, std::string>> query) {
  Value stored = rt::by_channel(serverConfig.get("urlCfg")).get(Value(kind));
  if (!stored.is_string() || stored.str().empty() || stored.str().back() != '?') return std::nullopt;
  std::string out(stored.str());
  bool first = true;
  // Pairs keep the caller's order and repeated keys are all written: {a, "1"} and {b, "x&y"}
  // append "a=1&b=x%26y". With no pairs the stored address is returned unchanged, ending in "?".
  for (const auto& [k, v] : query) {
    if (!first) out.push_back('&');
    percent_encode(out, k);
    out.push_back('=');
    percent_encode(out, v);
    first = false;
  }
  return out;
}

}  // namespace server_config

void install_serverConfig(rt::Env& env) {
  auto from_environment = [](std::string_view name) -> std::optional<std::string> {
    // `getenv` needs a null-terminated name, which a string_view does not promise, hence the
    // temporary string.
    const char* v = std::getenv(std::string(name).c_str());
    if (!v) return std::nullopt;
    return std::string(v);
  };
  // Both tables are built before either is assigned, so a bad setting leaves neither half-set.
  Value config = server_config::make_server_config(from_environment);
  Value servers = server_config::make_game_server_list();
  env.set_global("serverConfig", config);
  env.set_global("GameServerList", servers);
}

}  // namespace gc::cfg
