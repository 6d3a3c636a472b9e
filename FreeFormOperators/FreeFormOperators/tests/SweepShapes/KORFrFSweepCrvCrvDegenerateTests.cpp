#include "KORFrFSweepCrvCrvTestScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Straight guides in the tilted frame's (x, z) plane: one at x = -3 and two that meet at the end of the
// sweep, x = -(1 - s) and x = 1 - s.
std::array<double, 2> CrvCrvTMeetingPoles(int iGuide, double iS)
{
  if (iGuide == 0)
    return {-3., 0.};
  return {iGuide == 1 ? iS - 1. : 1. - iS, 0.};
}
} // namespace

TEST(KORFrFSweepCrvCrv, PieceCollapsingWhereTwoGuidesMeetIsFilledFromTheOtherProfiles)
{
  CrvCrvTScene scene(3, 1, CrvCrvTMeetingPoles, 3, 2);
  const KORMathVector along(CrvCrvTTilted().GetFirstDirection());
  const double params[3] = {0.1, 0.5, 1.};
  std::vector<KORFrFProfile*> profiles;
  std::vector<std::vector<KORMathPoint>> drawn;
  for (double w : params)
  {
    // A free piece, the piece between guides 0 and 1, the piece between guides 1 and 2 (straight, a
    // speck where the guides meet) and a free piece; smooth across the collapsing piece, so that the
    // section deformation has nothing to change there.
    const std::vector<KORMathPoint> g = scene.GuidePoints(w);
    const KORMathVector up = scene.Normal(w) ^ along;
    const KORMathPoint speck = w == 1. ? g[1] + 1e-4 * along : g[2];
    const KORMathVector chord = g[1] - g[0];
    profiles.push_back(scene.AddProfileOnChain(
      w, {{g[0] - 1.0 * along + 0.6 * up, g[0] - 0.6 * along + 0.5 * up, g[0] - 0.3 * along + 0.45 * up, g[0]},
          {g[0], g[0] + 0.2 * chord + 0.5 * up, g[0] + 0.5 * chord + 0.8 * up, g[1] - 0.3 * along, g[1]},
          {g[1], speck},
          {speck, speck + 0.4 * along, speck + 0.8 * along + 0.5 * up, speck + 1.2 * along + 0.4 * up}}));
    drawn.push_back(CrvCrvTPoles(*profiles.back()));
  }
  auto shape = scene.Shape(scene.BaseCurves(profiles));
  EXPECT_EQ(shape->GetLayoutKind(), 3);
  EXPECT_EQ(shape->GetNumberOfTransfo(), 4);
  EXPECT_LT(CrvCrvTGap(CrvCrvTEval(*shape, 0.1), drawn[0]), 1e-12);
  EXPECT_LT(CrvCrvTGap(CrvCrvTEval(*shape, 0.5), drawn[1]), 1e-12);
  // Where the guides meet, the collapsed piece sits on them (its far end a speck away) and the pieces
  // around it, the free one after the last guide included, are the profile's.
  const std::vector<KORMathPoint> end = CrvCrvTEval(*shape, 1.);
  ASSERT_EQ(end.size(), drawn[2].size());
  for (size_t j = 0; j < end.size(); ++j)
    EXPECT_LT(end[j].DistanceTo(drawn[2][j]), j == 10 ? 2e-4 : 1e-11) << j;
  // Towards it the sections stay finite and move continuously.
  std::vector<KORMathPoint> previous = CrvCrvTEval(*shape, 0.8);
  for (int k = 1; k <= 200; ++k)
  {
    const std::vector<KORMathPoint> next = CrvCrvTEval(*shape, 0.8 + 0.2 * k / 200.);
    EXPECT_LT(CrvCrvTGap(previous, next), 0.05) << k;
    previous = next;
  }
}
