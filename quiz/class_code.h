// The class code: a number 1..999999 a teacher gives a whole class (0 is
// none). With it, every draw that shapes what a pupil is asked is made
// from a seed of its own, built from the code and what the draw is about,
// never from the program's one random stream, so that every pupil of the
// class gets the same origin, the same questions in each country and the
// same answers in the same places, whatever order they play in and
// whatever the other players of the game did. The program's stream goes on
// afterwards as if those draws had never been made.
//
// The seed of a draw mixes, step by step with platform::MixSeed, the code,
// the kind of draw, the country number, the category and how many times
// the participant was asked that category in that country before (a wrong
// answer leaves it open, so it can come again, with answers drawn afresh;
// a country is never visited twice). Without a code nothing here is used
// and the game draws as it always has.
#pragma once
#include <cstdint>

#include "quiz/participant.h"

namespace quiz {

constexpr int kMostClassCode = 999999;

// The code in play (0: none).
int ClassCode();

enum class ClassDraw : uint64_t { kOrigin = 1,
                                  kCategoryOrder = 2,
                                  kAnswers = 3 };
uint64_t ClassSeed(int code, ClassDraw what, int country = 0, int category = 0, int askedBefore = 0);

// The origin of a game of listLength countries: a list position 1..listLength
// drawn from the code alone.
int ClassOrigin(int code, int listLength);

// How many of p's judged questions were about this country and category.
int AskedBefore(const Participant& p, int country, int category);

}  // namespace quiz
