// Screen passes and focus groups. A screen is a loop that calls its window
// and then every widget once per pass, always in the same order; the first
// pass draws, later passes poll. The keyboard belongs to one focus group at
// a time: 1 text buttons, 2 picture buttons, 3 spinners, 4 list boxes.
//
//   SetScreenPhase(ScreenPhase::kDrawing);
//   for (;;) {
//     if (WindowFrame(...)) break;
//     if (TextButton(...)) ...;
//     if (!ScreenDrawn()) SetScreenPhase(ScreenPhase::kDrawn);
//   }
#pragma once

namespace toolkit {

// kDrawing starts a screen (drawing pass, no group has members); kDrawn
// marks the drawing pass done.
enum class ScreenPhase { kDrawing,
                         kDrawn };
void SetScreenPhase(ScreenPhase phase);
bool ScreenDrawn();
// The same two changes by what they are for: the next pass draws (the
// window and every widget draw themselves and number their groups afresh);
// and, after a pass, a drawing pass that was under way is over, so the
// passes after it poll.
inline void BeginDrawingPass() { SetScreenPhase(ScreenPhase::kDrawing); }
inline void EndDrawingPass() {
  if (!ScreenDrawn()) SetScreenPhase(ScreenPhase::kDrawn);
}
// 0: no group has the keyboard (and Tab starts from group 1); 1..4: that
// group has it. Other values do nothing.
void SetFocusGroup(int group);
int ActiveGroup();
int CurrentGroup();
void GroupRegister(int group);
bool GroupHasMembers(int group);

// Gives the keyboard to the next group after CurrentGroup that has members;
// with one group on the screen it comes back to the same group.
void TabCycle();

}  // namespace toolkit
