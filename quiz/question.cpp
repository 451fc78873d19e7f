#include "quiz/question.h"

#include <algorithm>
#include <cctype>

#include "data/sprite_bundle.h"
#include "data/state.h"
#include "platform/platform.h"
#include "platform/seeded_draws.h"
#include "platform/sound/sound.h"
#include "platform/texts.h"
#include "quiz/answer_choices.h"
#include "quiz/class_code.h"
#include "quiz/question_rules.h"
#include "quiz/state.h"
#include "toolkit/buttons.h"
#include "toolkit/colours.h"
#include "toolkit/frames.h"
#include "toolkit/input.h"
#include "toolkit/screen.h"
#include "toolkit/wait_for_key.h"
#include "toolkit/window.h"

namespace quiz {

namespace colour = toolkit::colour;

namespace {

using platform::TextId;

// The text's lines in the panel's column, ten pixels apart from offset.
std::vector<MessageLine> Lines(TextId id, int offset) {
  std::vector<MessageLine> out;
  for (const std::string& line : platform::WrapText(platform::Text(id), data::kQuestionColumns)) {
    out.push_back({offset, line});
    offset += 10;
  }
  return out;
}

}  // namespace

std::vector<MessageLine> QuestionLines(int category, int country) {
  std::vector<MessageLine> out;
  const data::Category* k = data::FindCategory(category);
  if (k == nullptr) return out;
  const std::vector<std::string> lines = data::QuestionLines(*k, country);
  // Ten pixels a line, around the panel's middle line at 30.
  int offset = 30 - 5 * (static_cast<int>(lines.size()) - 1);
  for (const std::string& line : lines) {
    out.push_back({offset, line});
    offset += 10;
  }
  return out;
}

std::vector<MessageLine> MessageLines(Message m, int jokersLeft) {
  switch (m) {
    case Message::kRight: return Lines(TextId::kAnswerRight, 20);
    // Over the result's buttons, which stand over the answers.
    case Message::kWrong: return Lines(TextId::kAnswerWrong, 28);
    case Message::kJoker: {
      auto lines = Lines(TextId::kAnswerSkipped, 20);
      // One line under it, wider than the column.
      if (jokersLeft == 1) {
        lines.push_back({33, platform::Text(TextId::kJokersOne)});
      } else if (jokersLeft >= 2) {
        lines.push_back({33, platform::Text(TextId::kJokersLeft, {std::to_string(jokersLeft)})});
      } else {
        lines.push_back({33, platform::Text(TextId::kJokersNone)});
      }
      return lines;
    }
    case Message::kNoneLeft: return Lines(TextId::kAnswersNoneLeft, 20);
    case Message::kRightAtCap: return Lines(TextId::kAnswerRightAtCap, 20);
    case Message::kRightPractice: return Lines(TextId::kAnswerRightPractice, 30);
  }
  return {};
}

namespace {

int WindowX1() { return toolkit::WindowRect().x1; }
int WindowY1() { return toolkit::WindowRect().y1; }

}  // namespace

namespace {

// The lines as one text, for a screen reader.
std::string Said(const std::vector<MessageLine>& lines) {
  std::string out;
  for (const MessageLine& line : lines) {
    const size_t a = line.text.find_first_not_of(' '), b = line.text.find_last_not_of(' ');
    if (a == std::string::npos) continue;
    out += (out.empty() ? "" : " ") + line.text.substr(a, b - a + 1);
  }
  return out;
}

// Clears the message panel and draws lines on it; a screen reader hears
// them, and extra after them.
void DrawPanel(const std::vector<MessageLine>& lines, const std::string& extra = "") {
  const int x1 = WindowX1(), y1 = WindowY1();
  toolkit::MouseHide();
  platform::DrawFilledBox(colour::kGrey, x1 + 3, y1 + 34, x1 + 173, y1 + 77);
  for (const MessageLine& line : lines) toolkit::WindowTextLine(line.text, line.offset);
  platform::Announce(Said(lines) + extra);
}

}  // namespace

namespace {

// A flag question: the flag at the right of the panel, the question in the
// room left of it. The flag is the middle of its 96-pixel image.
constexpr int kFlagLeft = 21, kFlagWidth = 53;

void DrawFlagPanel(int country, const data::Category& k) {
  const int x1 = WindowX1(), y1 = WindowY1();
  DrawPanel({});
  // The flag's 53 pixels of the middle of its image, without the grey
  // round it, which would reach past the window.
  if (country > 0) {
    const platform::Image img = data::ReadFlag(country);
    if (img.size() > 4) {
      const int width = platform::ImageWidth(img), height = platform::ImageHeight(img);
      std::string pixels;
      for (int y = 0; y < height; ++y)
        for (int x = kFlagLeft; x < kFlagLeft + kFlagWidth; ++x)
          pixels += static_cast<char>(img[4 + static_cast<size_t>(y * width + x)]);
      platform::BlockPut(x1 + 116, y1 + 36, data::MakeImage(kFlagWidth, height, pixels));
    }
  }
  const std::vector<std::string> lines = platform::WrapText(platform::Text(k.question), kFlagQuestionColumns);
  int y = y1 + 56 - 5 * static_cast<int>(lines.size());
  for (const std::string& line : lines) {
    platform::DrawText(colour::kBlack, colour::kGrey, line, x1 + 6, y);
    y += 10;
  }
}

}  // namespace

void ShowQuestion(int category, int country, int flagCountry) {
  // The three answers follow the question for a screen reader: 1, 2, 3 answer.
  std::string answers;
  const int c = std::clamp(category, 0, data::CategoryCount());
  for (int i = 1; i <= 3; ++i) answers += " " + std::to_string(i) + ": " + state().answers[i][c] + ".";
  const data::Category* k = data::FindCategory(category);
  if (k != nullptr && k->kind == data::AnswerKind::kFlag) {
    DrawFlagPanel(flagCountry, *k);
    platform::Announce(platform::Text(k->question) + answers);
  } else {
    DrawPanel(QuestionLines(category, country), answers);
  }
  if (k != nullptr && data::state().sound.voiceEffectsActive) {
    int status = 0;
    platform::SoundLoad(platform::kVoiceDevice, k->recording, status);
    // A recording that did not load must not replay the last one.
    if (status == 0) platform::SoundStart(platform::kVoiceDevice);
  }
  toolkit::MouseShow();
}

void ShowQuestionMessage(Message m, const Participant& p) {
  DrawPanel(MessageLines(m, p.jokers));
  toolkit::MouseShow();
}

Question PrepareQuestion(Participant& p, int country) {
  AnswerTable& a = state().answers;
  if (HasOpenQuestion(p, country)) {
    for (int i = 1; i <= 3; ++i) a[i][p.openCategory] = p.openAnswers[i];
    return {p.openCategory, p.openRight, country};
  }
  const int code = ClassCode();
  const CategorySet askable = AskableCategories(country);
  const int c = code != 0 ? ChooseClassCategory(p, country, askable, code) : ChooseCategory(p, askable);
  if (c == 0) return {};
  Question q;
  q.category = c;
  if (code != 0) {
    const platform::SeededDraws draws(ClassSeed(code, ClassDraw::kAnswers, country, c, AskedBefore(p, country, c)));
    q.rightPosition = DrawAnswerChoices(country, c);
  } else {
    q.rightPosition = DrawAnswerChoices(country, c);
  }
  q.country = country;
  p.openCountry = country;
  p.openCategory = c;
  p.openRight = q.rightPosition;
  for (int i = 1; i <= 3; ++i) p.openAnswers[i] = a[i][c];
  return q;
}

void DrawQuestion(const Question& q) {
  ShowQuestion(q.category, q.country, FlagQuestionCountry(q.category, q.rightPosition));
  toolkit::MouseShow();
}

void ShowNothingLeft(const Participant& p, platform::Image& background) {
  ShowQuestionMessage(Message::kNoneLeft, p);
  toolkit::KeyFlush();
  toolkit::WaitForKeyOrClick();
  toolkit::MouseHide();
  toolkit::CloseBox(background, true);
  toolkit::MouseShow();
}

// Goes through the captions in order and gives each its first letter that is not yet in taken.
// "Lima", "Londres" and "Lagos" get L, O and A, at positions 0, 1 and 1 when no blanks stand in
// front. A caption whose letters are all taken keeps npos.
std::array<size_t, 4> AnswerHotLetters(const std::array<std::string, 4>& captions) {
  std::array<size_t, 4> hot;
  hot.fill(std::string::npos);
  std::string taken;
  for (int i = 1; i <= 3; ++i) {
    const std::string& c = captions[static_cast<size_t>(i)];
    for (size_t at = 0; at < c.size(); ++at) {
      const unsigned char ch = static_cast<unsigned char>(c[at]);
      // Passes over the centring blanks, and over bytes from 0x80 on, which isalpha could accept
      // under some locales.
      if (!std::isalpha(ch) || ch >= 0x80) continue;
      const char up = static_cast<char>(std::toupper(ch));
      if (taken.find(up) != std::string::npos) continue;
      hot[static_cast<size_t>(i)] = at;
      taken += up;
      break;
    }
  }
  return hot;
}

AnswerPress AnswerPass(const Participant& p, int category) {
  const data::State& d = data::state();
  AnswerPress press;
  press.joker = toolkit::PictureButton(d.joker, 144, 14, "/", d.sound.buttonSound);
  if (p.jokers < 1 && press.joker) {
    press.joker = false;
    press.jokerRefused = true;
  }
  const AnswerTable& a = state().answers;
  const int c = std::clamp(category, 0, data::CategoryCount());
  std::array<std::string, 4> captions;
  for (int i = 1; i <= 3; ++i) captions[static_cast<size_t>(i)] = toolkit::CentreText(a[i][c], 27);
  const std::array<size_t, 4> hot = AnswerHotLetters(captions);
  for (int i = 1; i <= 3; ++i)
    press.answer[i] = toolkit::TextButton(4, 80 + 17 * (i - 1), captions[static_cast<size_t>(i)], d.sound.buttonSound,
                                          {hot[static_cast<size_t>(i)], std::to_string(i)});
  return press;
}

AskedQuestion Logged(const AnswerPress& press, const Question& q, Outcome outcome) {
  AskedQuestion a;
  a.country = q.country;
  a.category = q.category;
  const int c = std::clamp(q.category, 0, data::CategoryCount());
  for (int i = 1; i <= 3; ++i) a.answers[static_cast<size_t>(i)] = state().answers[i][c];
  a.rightPosition = q.rightPosition;
  a.outcome = outcome;
  if (outcome == Outcome::kRight) {
    a.chosenPosition = q.rightPosition;
  } else if (outcome == Outcome::kWrong) {
    for (int i = 3; i >= 1; --i)
      if (press.answer[i]) a.chosenPosition = i;
  }
  return a;
}

Verdict Judge(const AnswerPress& press, Participant& p, const Question& q) {
  Verdict v;
  v.outcome = JudgeOutcome(press.answer[1], press.answer[2], press.answer[3], q.rightPosition, press.joker);
  p.openCategory = 0;
  if (v.outcome == Outcome::kWrong) v.chosen = ChosenPosition(press);
  v.paid = ScoreAnswer(p, q.category, v.outcome);
  p.log.push_back(Logged(press, q, v.outcome));
  return v;
}

int ChosenPosition(const AnswerPress& press) {
  for (int i = 1; i <= 3; ++i)
    if (press.answer[static_cast<size_t>(i)]) return i;
  return 0;
}

AnswerBox AnswerButtonBox(int position) {
  const int left = WindowX1() + 4, top = WindowY1() + 80 + 17 * (position - 1);
  return {left, top, left + 6 * 27 + 6, top + 15};
}

void MarkAnswers(int category, int rightPosition, int chosenPosition) {
  const int c = std::clamp(category, 0, data::CategoryCount());
  toolkit::MouseHide();
  for (int i = 1; i <= 3; ++i) {
    if (i != rightPosition && i != chosenPosition) continue;
    const AnswerBox b = AnswerButtonBox(i);
    // The text where the button put it: centred in 27 characters, four
    // pixels further for a caption of even length.
    const std::string caption = toolkit::CentreText(state().answers[i][c], 27);
    const std::string text = toolkit::Trim(caption);
    if (text.empty()) continue;
    const int width = 6 * static_cast<int>(text.size());
    int x = b.x1 + 3 + (caption.size() % 2 == 0 ? 4 : 0) + 6 * static_cast<int>(caption.find_first_not_of(' '));
    if (i == rightPosition) {
      // A frame two pixels wide instead of the bevel, and a tick before the
      // text; a text too long for both moves right as far as the frame lets it.
      platform::DrawFilledBox(colour::kGrey, b.x1, b.y1, b.x2, b.y2);
      platform::DrawBox(colour::kBlack, b.x1, b.y1, b.x2, b.y2);
      platform::DrawBox(colour::kBlack, b.x1 + 1, b.y1 + 1, b.x2 - 1, b.y2 - 1);
      x = std::max(x, std::min(b.x1 + 10, b.x2 - 2 - width));
      platform::DrawText(colour::kBlack, colour::kGrey, text, x, b.y1 + 3);
      for (int d = 0; d < 2; ++d) {
        platform::DrawLine(colour::kBlack, b.x1 + 2, b.y1 + 7 + d, b.x1 + 4, b.y1 + 9 + d);
        platform::DrawLine(colour::kBlack, b.x1 + 4, b.y1 + 9 + d, b.x1 + 8, b.y1 + 3 + d);
      }
    } else {
      // The wrong answer chosen: its text struck through, two pixels thick.
      platform::DrawFilledBox(colour::kBlack, x - 2, b.y1 + 6, x + width, b.y1 + 7);
    }
  }
  toolkit::MouseShow();
}

ResultEnd ShowResult(const Verdict& v, const Participant& p, const Question& q, platform::Image& background) {
  const Outcome outcome = v.outcome;
  // The answers stay under the result: the ring leaves the one pressed, so
  // only "Ok" shows it. After a miss or a joker the right one is marked and
  // a wrong one chosen struck through.
  toolkit::HideFocusRing();
  switch (outcome) {
    case Outcome::kRight:
      ShowQuestionMessage(v.practice ? Message::kRightPractice : v.paid ? Message::kRight
                                                                        : Message::kRightAtCap,
                          p);
      break;
    case Outcome::kJoker:
      ShowQuestionMessage(Message::kJoker, p);
      MarkAnswers(q.category, q.rightPosition, 0);
      break;
    case Outcome::kWrong:
      ShowQuestionMessage(Message::kWrong, p);
      MarkAnswers(q.category, q.rightPosition, v.chosen);
      break;
  }
  const std::string& sound = data::state().sound.buttonSound;
  const std::string& right = state().answers[std::clamp(q.rightPosition, 0, 3)][std::clamp(q.category, 0, data::CategoryCount())];
  toolkit::BeginDrawingPass();  // the result's buttons
  for (;;) {
    if (outcome == Outcome::kRight) {
      if (toolkit::TextButton(52, 59, toolkit::CentreCaption(platform::Text(TextId::kButtonOk), 8), sound))
        return ResultEnd::kOk;
    } else {
      // On the panel, above the marked answers.
      if (toolkit::TextButton(8, 60, toolkit::CentreCaption(platform::Text(TextId::kButtonOk), 8), sound))
        return ResultEnd::kOk;
      if (toolkit::TextButton(68, 60, toolkit::CentreCaption(platform::Text(TextId::kShowAnswer), 13), sound))
        toolkit::WindowTextLine(right, outcome == Outcome::kJoker ? 20 : 28);
    }
    toolkit::EndDrawingPass();
    if (toolkit::CloseBox(background)) return ResultEnd::kClosed;
  }
}

}  // namespace quiz
