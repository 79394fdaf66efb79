// The deployment settings of one region's servers (the mainland release): running the module assigns
// the global tables `serverConfig` and `GameServerList`, which the login server and the game servers
// read by key. It defines no loader.
//
// Every host and port is a deployment setting, read from the environment when the module runs; an
// unset variable takes the default below. The defaults are documentation addresses (TEST-NET and
// example.com), so nothing points at a real host until the deployment names it.
//
//   variable                  default               what it is
//   GAMECFG_PUBLIC_HOST       203.0.113.10          the host's public address (public_listen_ip) and
//                                                   the host of every zone endpoint
//   GAMECFG_LISTEN_HOST       10.0.0.10             the host's internal address (listen_ip); must be a
//                                                   private-network address
//   GAMECFG_ZONE_PORT         30000                 the port of every zone endpoint
//   GAMECFG_ACCOUNT_SCHEME    http                  http or https, for every account web endpoint
//   GAMECFG_ACCOUNT_HOST      203.0.113.20          the account web service's address: the host of
//                                                   every endpoint but monitor, and the one address
//                                                   of webWhitelistIPs
//   GAMECFG_ACCOUNT_PORT      8081                  port of verify, cardCheck, the phone and sync endpoints
//   GAMECFG_SUGGEST_PORT      8010                  port of suggest
//   GAMECFG_MONITOR_HOST      monitor.example.com   the server-state monitor's domain name
//   GAMECFG_MONITOR_PORT      8030                  port of monitor
//
// Addresses are IPv4 or IPv6 literals (never the unspecified address), judged and stored as the address
// they name (an IPv4-mapped IPv6 address as its IPv4 address); the public address is none of loopback,
// multicast and broadcast. A host name is letters, digits, hyphens and dots, and the monitor's is a
// domain name: its last label is neither all digits nor a 0x number. A port is 1-65535 in decimal. A value that is none
// of these fails the module's load with a message naming the variable (never echoing the value, which could hold a
// credential), and neither table is assigned: a server never runs on half its settings.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/value.h"

namespace gc::rt {
class Env;
}

namespace gc::cfg {

// Assigns serverConfig, then GameServerList with its channelToServerID, reading the settings from
// the environment. Throws std::invalid_argument for a malformed setting.
void install_serverConfig(rt::Env& env);

namespace server_config {

// A setting's value by variable name; nothing when unset.
using Settings = std::function<std::optional<std::string>(std::string_view name)>;

// The serverConfig record built from `settings` (what install_serverConfig assigns).
Value make_server_config(const Settings& settings);
// The GameServerList table: no game-server rows of its own, and channelToServerID.
Value make_game_server_list();

// Whether a web request from `address` is admitted: only an exact member of webWhitelistIPs (after
// normalising the address text) that maps to true. An empty or missing set admits no one, a malformed
// address is refused, and the ipTables switch never opens it.
bool admits_web_peer(const Value& serverConfig, std::string_view address);

// Whether `who` stands on serverConfig.whiteList; an empty or missing list holds no one.
bool on_white_list(const Value& serverConfig, const Value& who);

// The web address of a request to the endpoint `kind` of urlCfg (the deployment's channel entry, else
// "default"): the stored address followed directly by the query, its keys and values
// percent-encoded so that no query text can change the address, path or separators. Nothing for an
// unknown kind or a stored address that does not end in "?".
std::optional<std::string> request_url(const Value& serverConfig, std::string_view kind,
                                       std::span<const std::pair<std::string, std::string>> query = {});

}  // namespace server_config

}  // namespace gc::cfg
