#include "config/table_auto/itemcardWashMaterial.h"

namespace gc::cfg {

Values TableAuto_LoaditemcardWashMaterial() {
  // Grade g costs 5 × g of the wash material.
  return list_n(6, [](int grade) {
    return rec({{"gradeID", grade}, {"cost", rec({{"typeID", 203002041}, {"count", 5 * grade}})}});
  });
}

}  // namespace gc::cfg
