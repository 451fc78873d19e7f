#include "quiz/question.h"

#include "data/shared.h"
#include "platform/cp437.h"
#include "platform/platform.h"

namespace quiz {
namespace {

std::vector<MessageLine> Lines(std::initializer_list<std::pair<int, const char*>> utf8) {
  std::vector<MessageLine> out;
  for (const auto& [offset, text] : utf8) out.push_back({offset, platform::Utf8ToCp437(text)});
  return out;
}

}  // namespace

std::vector<MessageLine> QuestionMessageLines(int code, int jokersLeft) {
  switch (code) {
    case 1: return Lines({{20, "¿De cuantos Kilómetros"}, {30, "Cuadrados es la"}, {40, "superficie del país?"}});
    case 2: return Lines({{25, "¿Cual es la Capital"}, {35, "del País?"}});
    case 3: return Lines({{25, "¿Cuantos habitantes hay"}, {35, "por km²?"}});
    case 4: return Lines({{20, "¿Cual es el porcentaje"}, {30, "de urbanización del"}, {40, "País?"}});
    case 5: return Lines({{25, "¿Cual es el tipo de"}, {35, "gobierno?"}});
    case 6: return Lines({{20, "¿Cual es el grupo"}, {30, "étnico predominante"}, {40, "de la región?"}});
    case 7: return Lines({{25, "¿Cual es la religión"}, {35, "predominante?"}});
    case 8: return Lines({{20, "¿Cual es el principal"}, {30, "producto de"}, {40, "importación?"}});
    case 9: return Lines({{20, "¿Cual es el principal"}, {30, "producto de"}, {40, "exportación?"}});
    case 10: return Lines({{25, "¿Cual es el principal"}, {35, "producto agrícola?"}});
    case kMessageRight: return Lines({{20, "¡Respuesta correcta!"}, {30, "ganas $250 mas"}});
    case kMessageWrong: return Lines({{35, "¡Respuesta incorrecta!"}});
    case kMessageJoker: {
      auto lines = Lines({{30, "¡Avanza sin responder!"}});
      if (jokersLeft == 1) {
        lines.push_back({45, platform::Utf8ToCp437("Solo te resta 1 Comodín")});
      } else if (jokersLeft >= 2) {
        lines.push_back({45, "Solo te restan " + std::to_string(jokersLeft) + " Comodines"});
      } else {
        lines.push_back({40, "Ya no te quedan"});
        lines.push_back({50, "Comodines"});
      }
      return lines;
    }
    case kMessageNoneLeft: return Lines({{20, "No puede seguir"}, {30, "respondiendo..."}, {40, "Elija nuevo destino"}});
    case kMessageRightAtCap:
      return Lines({{20, "¡Respuesta correcta!"}, {30, "Tu dinero llegó"}, {40, "al tope de $99999"}});
    default: return {};
  }
}

int ChooseCategory(const Participant& p, const std::array<bool, 11>& askable) {
  const data::Config& config = data::state().config;
  auto open = [&](int c) { return data::CategoryOn(config, c) && !p.categoryDone[c] && askable[c]; };
  int left = 0;
  for (int c = 1; c <= kQuestionKinds; ++c) left += open(c);
  if (left == 0) return 0;
  for (;;) {
    const int c = platform::Floor(platform::Random() * kQuestionKinds + 1);
    if (open(c)) return c;
  }
}

Outcome JudgeOutcome(int answer1, int answer2, int answer3, int rightPosition, int joker) {
  if (joker) return Outcome::kJoker;
  const bool right = (answer1 && rightPosition == 1) || (answer2 && rightPosition == 2) ||
                     (answer3 && rightPosition == 3);
  return right ? Outcome::kRight : Outcome::kWrong;
}

bool ScoreAnswer(Participant& p, int category, Outcome outcome) {
  if (outcome == Outcome::kWrong) {
    ++p.failures;
    return false;
  }
  if (category >= 1 && category <= kQuestionKinds) p.categoryDone[category] = 1;
  ++p.rightAnswers;
  const bool paid = p.money + kMoneyPerAnswer < kMoneyCap;
  if (paid) p.money += kMoneyPerAnswer;
  p.points += kPointsPerAnswer;
  if (outcome == Outcome::kJoker) --p.jokers;
  return paid;
}

}  // namespace quiz
