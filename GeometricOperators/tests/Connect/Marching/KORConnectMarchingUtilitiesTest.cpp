#include "Connect/Marching/KORConnectMarchingUtilities.h"
#include "KORMathSetOfPointsNDWithVectors.h"

#include <gtest/gtest.h>

// Marching on beyond a track's end: at the start the direction must point backwards along the track,
// at the end forwards, and nothing past the track's dimension is written.
TEST(KORTrackEndAndOutwardTest, GivesEndPointAndOutwardTangent)
{
  KORMathSetOfPointsNDWithVectors track(3);
  const double points[3][3] = {{0.0, 0.0, 0.0}, {1.0, 2.0, 0.5}, {2.0, 3.0, 1.0}};
  const double tangents[3][3] = {{1.0, 2.0, 0.5}, {1.0, 1.5, 0.5}, {1.0, 1.0, 0.5}};
  for (int i = 0; i < 3; ++i)
    track.AddPointWithVector(points[i], tangents[i]);

  struct Case
  {
    bool atStart;
    int index;
    double sign;
  };
  for (const Case& c : {Case{true, 0, -1.0}, Case{false, 2, 1.0}})
  {
    SCOPED_TRACE(c.atStart ? "start" : "end");
    double x[4] = {9.0, 9.0, 9.0, 7.0};
    double direction[4] = {9.0, 9.0, 9.0, 7.0};
    KORTrackEndAndOutward(track, c.atStart, x, direction);
    for (int k = 0; k < 3; ++k)
    {
      EXPECT_EQ(x[k], points[c.index][k]);
      EXPECT_EQ(direction[k], c.sign * tangents[c.index][k]);
    }
    EXPECT_EQ(x[3], 7.0);
    EXPECT_EQ(direction[3], 7.0);
  }
}
