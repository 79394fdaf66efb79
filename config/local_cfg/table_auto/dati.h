// The quiz bank: exported rows without functions.
#pragma once

#include "core/build.h"

namespace gc::cfg {

// Quiz rows {index, name, answers = {1..4 → text}}; index equals the row's position. The bank's
// convention: answer 1 is the right one, so the activity shows the four answers shuffled.
Values TableAuto_Loaddati();
inline constexpr int kQuizRightAnswer = 1;

}  // namespace gc::cfg
