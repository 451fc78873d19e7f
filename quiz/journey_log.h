// The journey log: every question a participant was asked in this game, in
// the order asked, as it was shown and as it was judged. It is plain data
// (numbers and the answer texts) so that it can be listed at the journey's
// end, asked again, saved with a journey and read back:
//   country         the country number 1..187 the question was about
//   category        its category 1..CategoryCount()
//   answers[1..3]   the three answer texts in the order shown (code page 850)
//   rightPosition   where the right answer was, 1..3
//   chosenPosition  the answer pressed, 1..3; 0 for a joker (or no answer)
//   outcome         right, wrong or joker
// A question appears once, when it is judged; one left open and closed is
// not in the log until it comes back and is answered.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace quiz {

enum class Outcome { kRight,
                     kWrong,
                     kJoker };

struct AskedQuestion {
  int country = 0;
  int category = 0;
  std::array<std::string, 4> answers{};  // by position 1..3
  int rightPosition = 0;
  int chosenPosition = 0;
  Outcome outcome = Outcome::kWrong;

  const std::string& RightAnswer() const { return answers[Position(rightPosition)]; }
  // "" for a joker.
  const std::string& ChosenAnswer() const { return answers[Position(chosenPosition)]; }

 private:
  static size_t Position(int p) { return p >= 1 && p <= 3 ? static_cast<size_t>(p) : 0; }
};

using JourneyLog = std::vector<AskedQuestion>;

// How many of the log's questions were answered right (a joker is not).
int RightCount(const JourneyLog& log);
// Right answers and questions asked in one category.
struct CategoryTally {
  int right = 0;
  int asked = 0;
};
CategoryTally TallyCategory(const JourneyLog& log, int category);

}  // namespace quiz
