/*
 * Checks how the server configuration is built from defaults and GAMECFG_ settings, and how it is
 * then used to admit web peers, match the white list and build request addresses. Settings come
 * either from a lookup function passed to make_server_config or from the process environment when
 * a test world loads its tables. Malformed settings throw in the first case and become a recorded
 * load fault in the second. The last tests edit the built table directly, which shows that the
 * helpers read the table they are given.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/local_cfg/table_manual_common/serverConfig.h"
#include "core/build.h"
#include "tests/config/local_cfg/table_manual_common/serverConfig/support.h"
#include "tests/support/world.h"

namespace gc {
namespace {

namespace sc = cfg::server_config;

// Turns a map into the lookup function make_server_config expects. An unset name gives nullopt,
// which keeps the default, while a name set to "" gives an empty string, which is a value to be
// validated and can be refused.
sc::Settings settings(std::map<std::string, std::string> values) {
  // The map is moved into the closure, because the parameter is gone by the time the lookup is
  // called and a reference to it would dangle.
  return [values = std::move(values)](std::string_view name) -> std::optional<std::string> {
    // A std::map with the default comparison cannot search by string_view, hence the temporary
    // string.
    auto it = values.find(std::string(name));
    if (it == values.end()) return std::nullopt;
    return it->second;
  };
}

// The complete set of endpoint keys. The table's size is compared with this array, so adding an
// endpoint means adding its key here too.
const char* const kUrlKeys[] = {"verify",          "suggest",          "cardCheck",       "monitor",
                                "pushPhoneMsgURL", "reqVerifyCodeURL", "bindPhoneNumURL", "gsListenSyn"};

// Expects the defaults, so it holds when no GAMECFG_ variable is set in the environment that the
// world reads.
TEST(ServerConfig, AssignedWithTheMainlandSettings) {
  test::World w;
  Value c = w.env().global("serverConfig");
  ASSERT_TRUE(c.is_table());
  EXPECT_EQ(c.get("gameID"), Value(1));
  EXPECT_EQ(c.get("zoneServerID").get("dorx").table()->length(), 1u);
  EXPECT_EQ(c.get("zoneServerID").get("dorx").get(1), Value(0));
  EXPECT_EQ(c.get("testServerID"), Value(0));
  EXPECT_EQ(c.get("selfZone"), Value("cn"));
  EXPECT_EQ(c.get("defaultServerState"), Value(4));
  EXPECT_EQ(c.get("defaultMaxGsUser"), Value(600));
  EXPECT_EQ(c.get("bLocalVerifyUser"), Value(false));
  EXPECT_EQ(c.get("ipTables"), Value(false));
  EXPECT_TRUE(c.get("whiteList").is_table() && c.get("whiteList").table()->empty());
  EXPECT_EQ(c.get("localPay"), Value(false));
  EXPECT_EQ(c.get("systemPrint"), Value(true));
  EXPECT_EQ(c.get("randomMakeServerListTime"), Value(60));

  // The public listen address and the three zones name one host; every zone listens on 30000.
  Value host = c.get("default").get("public_listen_ip");
  ASSERT_TRUE(host.is_string());
  EXPECT_EQ(c.get("zoneList").table()->size(), 3u);
  for (const char* zone : {"cn", "kr", "tw"}) {
    EXPECT_EQ(c.get("zoneList").get(zone).get("ip"), host) << zone;
    EXPECT_EQ(c.get("zoneList").get(zone).get("port"), Value(30000)) << zone;
  }
  EXPECT_TRUE(c.get("default").get("listen_ip").is_string());

  Value urls = c.get("urlCfg").get("default");
  // Equal size together with a hit for every key shows that the table has no endpoint beyond the
  // listed ones.
  EXPECT_EQ(urls.table()->size(), std::size(kUrlKeys));
  for (const char* key : kUrlKeys) {
    std::string u(urls.get(key).str_or(""));
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(u.rfind("http://", 0), 0u) << key;
    // The trailing "?" matters because request_url appends the encoded query straight after it.
    EXPECT_EQ(u.back(), '?') << key;
  }
  // The one whitelisted address is the account web service, which serves every endpoint but monitor.
  ASSERT_EQ(c.get("webWhitelistIPs").table()->size(), 1u);
  EXPECT_EQ(c.get("webWhitelistIPs").get("203.0.113.20"), Value(true));
  EXPECT_EQ(urls.get("verify"), Value("http://203.0.113.20:8081/0/verifyLogin?"));
  EXPECT_EQ(urls.get("suggest"), Value("http://203.0.113.20:8010/user/suggestReport?"));
  EXPECT_EQ(urls.get("cardCheck"), Value("http://203.0.113.20:8081/UseCards.php?"));
  EXPECT_EQ(urls.get("pushPhoneMsgURL"), Value("http://203.0.113.20:8081/0/pushPhoneMsg?"));
  EXPECT_EQ(urls.get("reqVerifyCodeURL"), Value("http://203.0.113.20:8081/reqVerifyCode?"));
  EXPECT_EQ(urls.get("bindPhoneNumURL"), Value("http://203.0.113.20:8081/bindPhoneNum?"));
  EXPECT_EQ(urls.get("gsListenSyn"), Value("http://203.0.113.20:8081/gsListenSyn.php?"));
  EXPECT_EQ(urls.get("monitor"), Value("http://monitor.example.com:8030/getServerStateaaaaaa?"));
}

TEST(ServerConfig, GameServerListKeysItsChannelsByText) {
  test::World w;
  Value by_channel = w.env().global("GameServerList").get("channelToServerID");
  Value test = by_channel.get("test");
  ASSERT_TRUE(test.get("0").is_table());
  EXPECT_EQ(test.get("0").table()->length(), 1u);
  // Lists count from 1, so this is the sole entry of the list.
  EXPECT_EQ(test.get("0").get(1), Value(6));
  EXPECT_TRUE(test.get(0).is_nil());  // the digit string "0", not the number 0
}

// One setting can reach several places. The public host feeds both the listen address and the
// zones, and the account scheme also applies to the monitor address, although the monitor has its
// own host and port.
TEST(ServerConfig, SettingsReplaceEveryHostAndPort) {
  // The account host is written with capitals and a redundant zero group on purpose: the whitelist
  // is keyed by text, so the address must be normalised before it is stored.
  Value c = sc::make_server_config(settings({{"GAMECFG_PUBLIC_HOST", "198.51.100.7"},
                                             {"GAMECFG_LISTEN_HOST", "192.168.4.2"},
                                             {"GAMECFG_ZONE_PORT", "31000"},
                                             {"GAMECFG_ACCOUNT_SCHEME", "https"},
                                             {"GAMECFG_ACCOUNT_HOST", "2001:DB8::0:1"},
                                             {"GAMECFG_ACCOUNT_PORT", "9443"},
                                             {"GAMECFG_SUGGEST_PORT", "9010"},
                                             {"GAMECFG_MONITOR_HOST", "state.example.org"},
                                             {"GAMECFG_MONITOR_PORT", "9030"}}));
  EXPECT_EQ(c.get("default").get("public_listen_ip"), Value("198.51.100.7"));
  EXPECT_EQ(c.get("default").get("listen_ip"), Value("192.168.4.2"));
  EXPECT_EQ(c.get("zoneList").get("kr").get("ip"), Value("198.51.100.7"));
  EXPECT_EQ(c.get("zoneList").get("tw").get("port"), Value(31000));
  // An IPv6 address in its normal form, bracketed inside web addresses.
  EXPECT_EQ(c.get("webWhitelistIPs").get("2001:db8::1"), Value(true));
  Value urls = c.get("urlCfg").get("default");
  EXPECT_EQ(urls.get("verify"), Value("https://[2001:db8::1]:9443/0/verifyLogin?"));
  EXPECT_EQ(urls.get("suggest"), Value("https://[2001:db8::1]:9010/user/suggestReport?"));
  EXPECT_EQ(urls.get("monitor"), Value("https://state.example.org:9030/getServerStateaaaaaa?"));
}

// The error has to name the setting and the reason but not repeat the value, which may carry a
// password, as the monitor case with user information does. Ports 0 and 65536 sit just outside the
// valid range, and a trailing space or "#" shows that the whole text must parse. An octet with a
// leading zero is refused because some parsers read it as octal.
TEST(ServerConfig, MalformedSettingsAreRefusedWithoutEchoingThem) {
  struct Case {
    const char* name;
    const char* value;
    // A fragment of the expected message, not its full text.
    const char* why;
  } cases[] = {
      {"GAMECFG_PUBLIC_HOST", "not-an-address", "not an IPv4 or IPv6 address"},
      {"GAMECFG_PUBLIC_HOST", "0.0.0.0", "unspecified"},
      {"GAMECFG_PUBLIC_HOST", "203.0.113.010", "not an IPv4 or IPv6 address"},
      {"GAMECFG_LISTEN_HOST", "203.0.113.9", "private"},
      {"GAMECFG_LISTEN_HOST", "172.32.0.1", "private"},
      {"GAMECFG_ACCOUNT_HOST", "::", "unspecified"},
      {"GAMECFG_ACCOUNT_HOST", "203.0.113.20/0", "not an IPv4 or IPv6 address"},
      {"GAMECFG_ACCOUNT_HOST", "", "not an IPv4 or IPv6 address"},
      {"GAMECFG_MONITOR_HOST", "ops:hunter2@monitor.example.com", "not a host name"},
      {"GAMECFG_MONITOR_HOST", "evil.example.com/x?", "not a host name"},
      {"GAMECFG_MONITOR_HOST", "-bad.example.com", "not a host name"},
      {"GAMECFG_ZONE_PORT", "0", "not a port"},
      {"GAMECFG_ZONE_PORT", "65536", "not a port"},
      {"GAMECFG_ACCOUNT_PORT", "80 ", "not a port"},
      {"GAMECFG_SUGGEST_PORT", "-1", "not a port"},
      {"GAMECFG_MONITOR_PORT", "8030#", "not a port"},
      {"GAMECFG_ACCOUNT_SCHEME", "javascript", "http or https"},
      // An address is judged as the address it names, IPv4-mapped IPv6 forms included.
      {"GAMECFG_PUBLIC_HOST", "::ffff:0.0.0.0", "unspecified"},
      {"GAMECFG_ACCOUNT_HOST", "::FFFF:0:0", "unspecified"},
      {"GAMECFG_LISTEN_HOST", "::ffff:203.0.113.9", "private"},
      // The public address is one host that others reach.
      {"GAMECFG_PUBLIC_HOST", "::1", "loopback"},
      {"GAMECFG_PUBLIC_HOST", "127.0.0.1", "loopback"},
      {"GAMECFG_PUBLIC_HOST", "::ffff:127.0.0.2", "loopback"},
      {"GAMECFG_PUBLIC_HOST", "224.0.0.1", "multicast"},
      {"GAMECFG_PUBLIC_HOST", "239.255.255.250", "multicast"},
      {"GAMECFG_PUBLIC_HOST", "ff02::1", "multicast"},
      {"GAMECFG_PUBLIC_HOST", "255.255.255.255", "broadcast"},
      // Names that resolvers read as IPv4 addresses are no domain names.
      {"GAMECFG_MONITOR_HOST", "0x7f.1", "not a domain name"},
      {"GAMECFG_MONITOR_HOST", "127.1", "not a domain name"},
      {"GAMECFG_MONITOR_HOST", "2130706433", "not a domain name"},
      {"GAMECFG_MONITOR_HOST", "monitor.0X7F", "not a domain name"},
      {"GAMECFG_MONITOR_HOST", "203.0.113.8", "not a domain name"},
  };
  for (const Case& c : cases) {
    try {
      // One setting at a time, with the rest at their defaults, so an exception can be blamed on
      // the case at hand.
      sc::make_server_config(settings({{c.name, c.value}}));
      ADD_FAILURE() << c.name << "=" << c.value << " was accepted";
    } catch (const std::invalid_argument& e) {
      // Only invalid_argument is caught; any other exception type leaves the loop and fails the
      // test.
      std::string what = e.what();
      EXPECT_NE(what.find(c.name), std::string::npos) << what;
      EXPECT_NE(what.find(c.why), std::string::npos) << what;
      // Very short values such as "0" or "-1" could turn up in a message by chance, and the empty
      // string is found in every text, so the check starts at four characters.
      if (std::string_view(c.value).size() > 3) {
        EXPECT_EQ(what.find(c.value), std::string::npos) << what;
      }
    }
  }
  // The private ranges that are admitted for the internal address.
  for (const char* ok : {"10.1.2.3", "172.16.0.1", "172.31.255.254", "192.168.0.1", "fd00::5", "::ffff:10.0.0.7"})
    EXPECT_NO_THROW(sc::make_server_config(settings({{"GAMECFG_LISTEN_HOST", ok}}))) << ok;
  // Names with digits or hex letters that are still domain names.
  for (const char* ok : {"m1.example.com", "monitor.example.c0m", "0x7f.example", "beef.cafe", "localhost"})
    EXPECT_NO_THROW(sc::make_server_config(settings({{"GAMECFG_MONITOR_HOST", ok}}))) << ok;
  // A mapped address is stored, and compared, as the IPv4 address it names.
  Value c = sc::make_server_config(settings({{"GAMECFG_PUBLIC_HOST", "::ffff:198.51.100.7"}}));
  EXPECT_EQ(c.get("default").get("public_listen_ip"), Value("198.51.100.7"));
  // The peer's address goes through the same reduction as the stored one. This matters on
  // dual-stack sockets, which report IPv4 peers in the mapped form.
  EXPECT_TRUE(sc::admits_web_peer(sc::make_server_config(settings({})), "::ffff:203.0.113.20"));
}

TEST(ServerConfig, ABadEnvironmentSettingFailsTheLoadAndAssignsNothing) {
  // Has to come before the world, which reads the environment while loading its tables. Declared
  // first, it is also destroyed last.
  test::ScopedEnv env({{"GAMECFG_ACCOUNT_HOST", "user:pw@203.0.113.20"}});
  test::World w;
  EXPECT_TRUE(w.env().global("serverConfig").is_nil());
  // Both globals stay nil, so a failed load leaves no half-assigned configuration behind.
  EXPECT_TRUE(w.env().global("GameServerList").is_nil());
  // Asserted rather than expected, because the lines below index the first fault.
  ASSERT_EQ(w.tables().faults().size(), 1u);
  EXPECT_EQ(w.tables().faults()[0].module, "serverConfig");
  EXPECT_NE(w.tables().faults()[0].what.find("GAMECFG_ACCOUNT_HOST"), std::string::npos);
  // The fault text keeps to the same rule as the exception: it names the setting without the
  // password inside the value.
  EXPECT_EQ(w.tables().faults()[0].what.find("pw"), std::string::npos);
}

TEST(ServerConfig, EnvironmentSettingsAreRead) {
  // Only the monitor's port is set, so its host must stay at the default in the address checked
  // below.
  test::ScopedEnv env({{"GAMECFG_PUBLIC_HOST", "198.51.100.44"}, {"GAMECFG_MONITOR_PORT", "18030"}});
  test::World w;
  Value c = w.env().global("serverConfig");
  EXPECT_EQ(c.get("zoneList").get("cn").get("ip"), Value("198.51.100.44"));
  EXPECT_EQ(c.get("urlCfg").get("default").get("monitor"),
            Value("http://monitor.example.com:18030/getServerStateaaaaaa?"));
}

TEST(ServerConfig, OnlyTheWhitelistedWebPeerIsAdmitted) {
  Value c = sc::make_server_config(settings({{"GAMECFG_ACCOUNT_HOST", "2001:db8::20"}}));
  // Peers are compared as parsed addresses, not as patterns: a leading space, a prefix length, "*"
  // and the empty string match nothing. The default account address is refused here because the
  // setting replaces it instead of adding a second entry.
  struct Case {
    const char* address;
    bool admitted;
  } cases[] = {
      {"2001:db8::20", true},
      {"2001:DB8:0:0:0:0:0:20", true},  // the same address written longhand
      {"2001:db8::21", false},
      {"203.0.113.20", false},
      {" 2001:db8::20", false},
      {"2001:db8::20/0", false},
      {"*", false},
      {"", false},
  };
  for (const Case& k : cases) EXPECT_EQ(sc::admits_web_peer(c, k.address), k.admitted) << k.address;

  // A set that is empty, missing or maps an address to anything but true admits no one.
  Value open_switch = sc::make_server_config({});
  // Turned on to show that this switch does not widen admission: the whitelisted peer still gets
  // in, and once the set is emptied the same peer is refused.
  open_switch.set("ipTables", true);
  EXPECT_TRUE(sc::admits_web_peer(open_switch, "203.0.113.20"));
  open_switch.set("webWhitelistIPs", Table::make());
  EXPECT_FALSE(sc::admits_web_peer(open_switch, "203.0.113.20"));
  // The stored value must be the boolean true; the number 1 does not count.
  open_switch.set("webWhitelistIPs", rec({{"203.0.113.20", 1}}));
  EXPECT_FALSE(sc::admits_web_peer(open_switch, "203.0.113.20"));
  // With no configuration at all the answer is still a refusal.
  EXPECT_FALSE(sc::admits_web_peer(Value(), "203.0.113.20"));
}

TEST(ServerConfig, AnEmptyWhiteListHoldsNoOne) {
  Value c = sc::make_server_config({});
  // Nil is tried because reading an absent entry also gives nil, and a careless comparison of the
  // two would put an unknown caller on the list.
  for (const Value& who : {Value(), Value(0), Value(""), Value("203.0.113.20"), Value(6)})
    EXPECT_FALSE(sc::on_white_list(c, who));
  // Entries may be numbers or strings, and both kinds are matched by value.
  c.set("whiteList", list(6, "tester"));
  EXPECT_TRUE(sc::on_white_list(c, Value(6)));
  EXPECT_TRUE(sc::on_white_list(c, Value("tester")));
  EXPECT_FALSE(sc::on_white_list(c, Value(7)));
}

TEST(ServerConfig, RequestIsTheStoredAddressThenTheEncodedQuery) {
  // The query is a sequence of pairs, so parameters keep the caller's order: uid stays ahead of
  // token, where a sorted map would swap them.
  Value c = sc::make_server_config({});
  using Query = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    const char* kind;
    Query query;
    // No value means that no address can be built, as for an unknown kind; an empty query still
    // gives the stored address with its "?".
    std::optional<std::string> url;
  } cases[] = {
      {"monitor", {{"serverID", "6"}}, "http://monitor.example.com:8030/getServerStateaaaaaa?serverID=6"},
      {"monitor", {}, "http://monitor.example.com:8030/getServerStateaaaaaa?"},
      {"verify", {{"uid", "12"}, {"token", "a b"}}, "http://203.0.113.20:8081/0/verifyLogin?uid=12&token=a%20b"},
      // Query text never adds parameters, a fragment or a path.
      {"cardCheck",
       {{"card", "x&admin=1#/../y?"}},
       "http://203.0.113.20:8081/UseCards.php?card=x%26admin%3D1%23%2F..%2Fy%3F"},
      {"suggest", {{"text", "好"}}, "http://203.0.113.20:8010/user/suggestReport?text=%E5%A5%BD"},
      {"nothing", {}, std::nullopt},
  };
  // Encoding works on bytes: a space becomes %20 rather than "+", and one Chinese character of
  // three UTF-8 bytes becomes three escapes. Dots pass through, but slashes are escaped, so "/../"
  // in a value cannot act as a path.
  for (const Case& k : cases) EXPECT_EQ(sc::request_url(c, k.kind, k.query), k.url) << k.kind;

  // Changes the stored address itself. Without its "?" the query would run into the path, so the
  // request is refused instead of the mark being added.
  c.get("urlCfg").get("default").set("verify", "http://203.0.113.20:8081/0/verifyLogin");
  EXPECT_EQ(sc::request_url(c, "verify"), std::nullopt);  // no "?" to append to
  EXPECT_EQ(sc::request_url(Value(), "verify"), std::nullopt);
}

}  // namespace
}  // namespace gc
