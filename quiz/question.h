// The question window "Preguntas sobre el País": the question shown and
// spoken, the three answers and the joker, the result with its buttons. The
// rules it follows are in quiz/question_rules.h.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/kit/kit.h"
#include "quiz/participant.h"
#include "quiz/question_rules.h"

namespace quiz {

// Messages of the question window's panel: 1..10 the questions of the
// categories of the same number, 11 a right answer that earned $250, 12 a
// wrong answer, 13 a joker, 14 nothing left to answer here, 15 a right
// answer while the money is already at its cap.
constexpr int kMessageRight = 11;
constexpr int kMessageWrong = 12;
constexpr int kMessageJoker = 13;
constexpr int kMessageNoneLeft = 14;
constexpr int kMessageRightAtCap = 15;

struct MessageLine {
  int offset;        // below the window's top edge, less the title bar's 15
  std::string text;  // code page 850
};
// The lines of message code; the joker message counts jokersLeft.
std::vector<MessageLine> QuestionMessageLines(int code, int jokersLeft);

// Hides the pointer, clears the message panel, draws the lines of code and,
// for a question with voice effects on, starts its recording (PREG1.VOC ..).
void ShowQuestionMessage(int code, const Participant& p);

struct Question {
  int category = 0;       // 0: nothing left, the window has been closed
  int rightPosition = 0;  // 1..3
};
// Chooses and shows the next question for p, who is in country (a country
// number); a question p left open there comes back instead, with its answers
// in the same order. With nothing left, shows message 14, waits for a key or
// click and closes the window (background: what the window covers).
Question PrepareQuestion(Participant& p, int country, platform::Image& background);

struct AnswerPress {
  int joker = 0;
  std::array<int, 4> answer{};  // 1..3
  bool Any() const { return joker != 0 || answer[1] + answer[2] + answer[3] > 0; }
};
// The hot letter of each answer caption 1..3, as a position in it (npos
// when it has none): the first letter of the text that no earlier answer
// took, else the next letter of the text that is free. Only the letters A
// to Z count; the keys 1, 2 and 3 answer too.
std::array<size_t, 4> AnswerHotLetters(const std::array<std::string, 4>& captions);

// One pass of the joker button and the three answer buttons.
AnswerPress AnswerPass(const Participant& p, int category);

// Judges (the question is no longer open), scores and shows the result until
// "Ok". Returns 1 when the window was closed while the result was shown.
int JudgeAnswer(const AnswerPress& press, Participant& p, const Question& q, platform::Image& background);

}  // namespace quiz
