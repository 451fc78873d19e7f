// The steps of the question window "Preguntas sobre el país": the question
// shown and spoken, the three answers and the joker, the verdict, the result
// with its buttons. quiz/question_window.h runs them in order; the rules they
// follow are in quiz/question_rules.h.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/kit/kit.h"
#include "quiz/participant.h"
#include "quiz/question_rules.h"

namespace quiz {

// What the question window's panel says besides the questions.
enum class Message {
  kRight,          // a right answer that earned $250
  kWrong,          // a wrong answer
  kJoker,          // a joker, with the jokers left
  kNoneLeft,       // nothing left to answer in this country
  kRightAtCap,     // a right answer while the money is already at its cap
  kRightPractice,  // a right answer while going over missed questions
};

struct MessageLine {
  int offset;        // below the window's top edge, less the title bar's 15
  std::string text;  // code page 850
};
// The question of a category about country (a country number; 0: "del
// país"), its lines centred on the panel's middle line.
std::vector<MessageLine> QuestionLines(int category, int country);
// The lines of a message; the joker message counts jokersLeft.
std::vector<MessageLine> MessageLines(Message m, int jokersLeft);

// Hides the pointer, clears the message panel and draws the question of
// category about country (a flag question with the flag of flagCountry);
// with voice effects on its recording (PREG1.VOC ..) asks it.
void ShowQuestion(int category, int country, int flagCountry = 0);
// The characters of a line of a flag question, beside its flag.
constexpr int kFlagQuestionColumns = 15;
// The same panel, saying m.
void ShowQuestionMessage(Message m, const Participant& p);

struct Question {
  int category = 0;       // 0: nothing left, the window has been closed
  int rightPosition = 0;  // 1..3
  int country = 0;        // the country number it is about
};
// Chooses the next question for p, who is in country (a country number),
// and draws its answers into the answer table; a question p left open there
// comes back instead, with its answers in the same order. Category 0 when
// nothing is left to ask. Draws nothing.
Question PrepareQuestion(Participant& p, int country);
// Shows the question on the panel and, with voice effects on, asks it aloud.
void DrawQuestion(const Question& q);
// Says nothing is left to answer here, waits for a key or click and closes
// the window (background: what the window covers).
void ShowNothingLeft(const Participant& p, platform::Image& background);

struct AnswerPress {
  bool joker = false;
  bool jokerRefused = false;     // the joker pressed with none left: no answer
  std::array<bool, 4> answer{};  // by answer 1..3
  bool Any() const { return joker || answer[1] || answer[2] || answer[3]; }
};
// The hot letter of each answer caption 1..3, as a position in it (npos
// when it has none): the first letter of the text that no earlier answer
// took, else the next letter of the text that is free. Only the letters A
// to Z count; the keys 1, 2 and 3 answer too.
std::array<size_t, 4> AnswerHotLetters(const std::array<std::string, 4>& captions);

// One pass of the joker button and the three answer buttons: the drawing
// pass draws them, later passes poll them.
AnswerPress AnswerPass(const Participant& p, int category);

struct Verdict {
  Outcome outcome = Outcome::kWrong;
  bool paid = false;      // the money was added
  bool practice = false;  // a missed question asked again: no money, no points
  int chosen = 0;         // the wrong answer pressed (1..3); 0 for none
};
// The answer pressed, 1..3; 0 for none.
int ChosenPosition(const AnswerPress& press);
// The journey log's entry of a judged press, with the answers as shown.
AskedQuestion Logged(const AnswerPress& press, const Question& q, Outcome outcome);
// Judges a press, scores it and adds it to p's journey log; the question is
// no longer open.
Verdict Judge(const AnswerPress& press, Participant& p, const Question& q);

// Where answer button position (1..3) stands on the screen.
struct AnswerBox {
  int x1, y1, x2, y2;
};
AnswerBox AnswerButtonBox(int position);
// Marks the answers of category under a result: the right one framed with a
// tick, the chosen one (0: none) struck through when it is not the right one.
void MarkAnswers(int category, int rightPosition, int chosenPosition);

// How the result ended: "Ok", or the window's close box (or Esc).
enum class ResultEnd { kOk,
                       kClosed };
// Says the verdict and runs the result's buttons until one ends it; "Ver
// respuesta" shows the right answer after a wrong one or a joker.
ResultEnd ShowResult(const Verdict& v, const Participant& p, const Question& q, platform::Image& background);

}  // namespace quiz
