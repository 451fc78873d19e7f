// How alike two flags look, for wrong answers a child must look at to tell
// apart: each flag of BANDERAS.DBG seen as a coarse grid of its colours.
#pragma once

namespace quiz {

// The difference of two countries' flags (0: the same picture); larger is
// less alike. The flags are read once, on the first call.
int FlagDifference(int a, int b);

}  // namespace quiz
