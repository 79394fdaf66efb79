// Which market area each distribution channel belongs to.
#pragma once

#include <string_view>

#include "core/build.h"

namespace gc::cfg {

Values TableAuto_LoadchannelToArea();

// The area code of a channel key: the first row whose channels hold it; nil when no row does.
Value area_of_channel(const Value& rows, std::string_view channel);

}  // namespace gc::cfg
