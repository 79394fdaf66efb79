// The dungeon families of the formula table. Each family lives in its own file of this folder and
// contributes its entries through one function, `void add_<family>(Table&)`, which puts each entry
// with raid::add_entry. The loader calls the functions in the order of kFamilies (raidformulas.cpp);
// nothing registers itself. To add a family: write <family>.cpp, declare its function here, and
// append it to kFamilies.
#pragma once

#include "core/value.h"

namespace gc::cfg::raid {

void add_zhanshendian(Table& t);  // War God Hall and battle of honour
void add_timelimitraid(Table& t);  // demon-king invasion and crystal contest

}  // namespace gc::cfg::raid
