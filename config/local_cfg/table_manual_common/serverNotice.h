// The login notices: the notice records the login screen shows as tabs before the player enters the
// game, in rich-text markup, and the global notice map `serverNotice` (0 → the default list, a
// channel key → that channel's list). A list may hold the privacy record, whose label becomes the
// agreement tick box and whose body is the privacy pop-up.
#pragma once

#include "core/value.h"

namespace gc::rt {
class Env;
}

namespace gc::cfg {

// Builds the notice records and assigns the global `serverNotice`. A record whose markup does not
// read fails the load, naming the record.
void install_serverNotice(rt::Env& env);

namespace notice {
// The notice map as the module assigns it, freshly built.
Value server_notice();
// The list the login screen takes for a channel: the channel's own, else the one under 0.
Value list_for(const Value& serverNotice, std::string_view channel);
// The records of a list shown as tabs, in list order: every record but the privacy record.
Value tabs(const Value& list);
// The privacy record of a list; nil when it holds none.
Value privacy(const Value& list);
}  // namespace notice

}  // namespace gc::cfg
