// Map distance and ticket price.
#include "travel/distance.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  int x1, y1, x2, y2, d;
};

TEST(Distance, KnownValues) {
  const Case cases[] = {
      {50, 50, 50, 50, 1},  // equal points: dx becomes 1, dy 0
      {0, 0, 100, 0, 100},  // horizontal
      {100, 0, 0, 0, 100},  // and back
      {10, 80, 17, 80, 7},
      {0, 0, 100, 100, 141},  // the rounded angle makes steep lines shorter
      {0, 0, 2, 100, 115},
      {0, 0, 3, 100, 86},
      {0, 0, 1, 100, 57},       // dx 1 and dx 0 are the same line
      {0, 0, 0, 100, 57},       // not 100
      {300, 190, 10, 70, 313},  // 290 / cos 22 degrees
  };
  for (const Case& c : cases)
    EXPECT_EQ(travel::Distance(c.x1, c.y1, c.x2, c.y2), c.d)
        << "(" << c.x1 << "," << c.y1 << ")-(" << c.x2 << "," << c.y2 << ")";
}

// Two points with the same x, by |dy|: the documented steps.
TEST(Distance, SameColumnTable) {
  auto expected = [](int dy) {
    if (dy <= 1) return 1;
    if (dy <= 8) return dy;
    if (dy <= 10) return 10;
    if (dy <= 12) return 11;
    if (dy <= 16) return 14;
    if (dy <= 22) return 19;
    if (dy <= 38) return 29;
    return 57;
  };
  for (int dy = 0; dy <= 114; ++dy) {
    EXPECT_EQ(travel::Distance(160, 61, 160, 61 + dy), expected(dy)) << "dy " << dy;
    EXPECT_EQ(travel::Distance(160, 61 + dy, 160, 61), expected(dy)) << "dy -" << dy;
  }
}

// From |dy| 115 on the angle of a vertical line would round to 90 degrees and
// the quotient would leave the 16-bit range; it stays at 57 instead.
TEST(Distance, NearVerticalLinesStayFinite) {
  for (int dy : {115, 120, 138, 199, 1000, 32767}) {
    for (int dx : {-1, 0, 1}) {
      EXPECT_EQ(travel::Distance(0, 0, dx, dy), 57) << dx << "," << dy;
      EXPECT_EQ(travel::Distance(0, 0, dx, -dy), 57) << dx << "," << -dy;
    }
  }
}

TEST(Distance, StaysInRangeEverywhere) {
  // Far outside the map the result saturates rather than wrapping.
  EXPECT_EQ(travel::Distance(0, 0, 2, 30000), 32767);
  EXPECT_EQ(travel::Distance(-32768, 0, 32767, 0), 32767);
  for (int x = 0; x < 320; x += 7)
    for (int y = 61; y < 200; y += 5) {
      const int d = travel::Distance(160, 130, x, y);
      EXPECT_GE(d, 1);
      EXPECT_LE(d, 400);
    }
}

TEST(Distance, SymmetricPairs) {
  const Case pairs[] = {{12, 70, 250, 190, 0}, {300, 65, 20, 198, 0}, {5, 100, 9, 180, 0}, {40, 150, 41, 62, 0}, {200, 99, 100, 99, 0}, {80, 80, 180, 180, 0}};
  for (const Case& c : pairs)
    EXPECT_EQ(travel::Distance(c.x1, c.y1, c.x2, c.y2), travel::Distance(c.x2, c.y2, c.x1, c.y1));
}

// The map's left and right edges meet: the way across an edge counts when
// it is shorter.
TEST(MapDistance, TakesTheShortWayRound) {
  const struct {
    int x1, x2, nearest, d;
  } cases[] = {
      {310, 10, 330, 20},   // east across the right edge
      {10, 310, -10, 20},   // west across the left edge
      {0, 319, -1, 1},      // neighbours across the edge
      {10, 170, 170, 160},  // half way round either way: over the map
      {10, 171, -149, 159},
      {100, 100, 100, 1},
      {20, 180, 180, 160},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(travel::NearestX(c.x1, c.x2), c.nearest) << c.x1 << " -> " << c.x2;
    EXPECT_EQ(travel::MapDistance(c.x1, 100, c.x2, 100), c.d) << c.x1 << " -> " << c.x2;
    EXPECT_EQ(travel::MapDistance(c.x2, 100, c.x1, 100), c.d) << c.x2 << " -> " << c.x1;
  }
  // Papua New Guinea to French Polynesia: 57 east across the Pacific, not
  // 263 west over Africa.
  EXPECT_EQ(travel::MapDistance(290, 143, 27, 151), travel::Distance(290, 143, 347, 151));
  EXPECT_EQ(travel::TicketPrice(travel::MapDistance(290, 143, 27, 151)), 678);
  for (int x : {-321, -320, -1, 0, 319, 320, 639, 640})
    EXPECT_EQ(travel::WrapX(x), ((x % 320) + 320) % 320) << x;
  EXPECT_EQ(travel::WrapX(-1), 319);
  EXPECT_EQ(travel::WrapX(320), 0);
}

TEST(TicketPrice, ElevenPointSevenPerUnitRoundedDown) {
  EXPECT_EQ(travel::TicketPrice(10), 117);
  EXPECT_EQ(travel::TicketPrice(7), 81);  // 81.9
  EXPECT_EQ(travel::TicketPrice(1), 11);
  EXPECT_EQ(travel::TicketPrice(0), 0);
  EXPECT_EQ(travel::TicketPrice(341), 3989);  // far countries: beyond a 16-bit 117 x d
  EXPECT_EQ(travel::TicketPrice(32767), 383373);
}

}  // namespace
