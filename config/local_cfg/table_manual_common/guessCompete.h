// The prize-guessing table: one ordered action list (questions, each settled later by a reveal
// action) shared by every channel entry, the participation award and the size of a player's record.
#pragma once

#include "core/build.h"

namespace gc::cfg {

// {invlovePrize, keepQuestionNums, [0] and one entry per channel code → {actionList}}.
Values TableCommon_GuessCompete();

}  // namespace gc::cfg
