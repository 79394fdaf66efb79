/*
 * Returns one row that holds a maximum level and the list of colour choices.
 */
#include "config/table_auto/soulCardDetail.h"

#include "config/strings.h"

namespace gc::cfg {

Values TableAuto_LoadsoulCardDetail() {
  // Each text is looked up while the table is built, not when shown. Every choice has sort 1, so
  // sort gives them no order.
  auto choice = [](UiText id) { return rec({{"text", text(id)}, {"sort", 1}}); };
  return list(rec({{"maxSoulCardLevel", 10},
                   {"cardColorSelect", list(choice(UI_TEXT_SOULCARD_COLOR_WHITE), choice(UI_TEXT_SOULCARD_COLOR_GREEN),
                                            choice(UI_TEXT_SOULCARD_COLOR_BLUE), choice(UI_TEXT_SOULCARD_COLOR_PURPLE),
                                            choice(UI_TEXT_SOULCARD_COLOR_ORANGE))}}));
}

}  // namespace gc::cfg
