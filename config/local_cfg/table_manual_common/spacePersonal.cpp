/*
 * Builds the personal-space table, pairing each tag position with a name and an image, and checks
 * a player's number of picks against the limit stored in it.
 */
#include "config/local_cfg/table_manual_common/spacePersonal.h"

#include <string>

#include "config/strings.h"

namespace gc::cfg {

namespace {

Value tag_image(int n) { return Value("gui/sgamepersonalspace/bt_biaoqian_" + std::to_string(n) + ".png"); }

// The image (1 to 4) of each tag, by tag position. A tag is known by its position, never its image.
constexpr int kTagImages[30] = {1, 2, 3, 4, 2, 3, 4, 1, 2, 3,  //
                                4, 1, 2, 4, 1, 2, 3, 4, 1, 4,  //
                                2, 3, 4, 1, 2, 3, 4, 1, 3, 1};

}  // namespace

Values TableCommon_LoadSpacePersonal() {
  Value topics = list(rec({{"id", 1}, {"name", text(UI_TEXT_XINYUAN_HUATI_BIAOBAIQIANG)}, {"res", tag_image(1)}}),
                      rec({{"id", 2}, {"name", text(UI_TEXT_XINYUAN_HUATI_GEXINGFENGCAI)}, {"res", tag_image(1)}}));
  Value flags = list_n(30, [](int pos) {
    // Positions start at 1, and the tag name ids must be consecutive. Position 5 takes the id four
    // after the first and image kTagImages[4], which is 2.
    return rec({{"name", text(static_cast<UiText>(UI_TEXT_XINYUAN_BIAOQIAN_1 + pos - 1))},
                {"icon", tag_image(kTagImages[pos - 1])}});
  });
  return rec({{"maxFlagCount", 14}, {"topic", topics}, {"flagList", flags}});
}

bool may_pick_flags(const Value& space, double count) {
  Value most = space.get("maxFlagCount");
  return most.is_number() && count >= 0 && count <= most.number();
}

}  // namespace gc::cfg
