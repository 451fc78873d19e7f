// Radio buttons: one option of a set of mutually exclusive options. They
// belong to no focus group: a click or the hot letter chooses them at any
// time. The screen owns the set's two arrays and reads the choice from them.
#pragma once
#include <span>
#include <string>

namespace toolkit {

// chosen[i] is 1 for the chosen option i of the set, 0 for the others.
// record[1] is the chosen option, record[2] and record[3] the x and y of its
// box (record[0] is not used). The caption marks its hot letter with "&"
// ("DMA &0"). After a tap (platform::TouchPointer) the button answers
// touchMargin rows above and below its own 11 as well, for a finger where
// the rows stand far enough apart.
void RadioButton(int x, int y, const std::string& marked, int index, std::span<int> chosen, std::span<int> record,
                 const std::string& sound, int touchMargin = 0);

}  // namespace toolkit
