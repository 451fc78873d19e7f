// Answers also true of a country beside the one its database field holds,
// taken from the source's full text by the world tools: a second capital
// (Sucre beside La Paz), the source's own government label where a newer one
// is the answer, a territory's state's system, an umbrella people whose
// groups together are as large as the largest. The answer draw never offers
// one of them as a wrong answer of that country; a country card can show a
// second capital beside the first.
#pragma once
#include <string>
#include <vector>

namespace quiz {

// The texts (code page 850) also true of country for PAISES.DBF field
// 1..10, in the source's order; empty for most.
std::vector<std::string> OtherTrueAnswers(int country, int field);

bool AlsoTrue(int country, int field, const std::string& text);

}  // namespace quiz
