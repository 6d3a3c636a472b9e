#include "Connect/ConstantFillet/KORConstantFilletTestSupport.h"
#include "KORConstantFilletTool.h"
#include "KORLine.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

namespace
{
class KORRollingEdgeTest : public ::testing::Test
{
protected:
  KORPlane* Floor()
  {
    KORPlane* plane = container.PlaneZ0();
    KORSurLimits limits;
    limits.SetExtremities(-5., -5., 5., 5., nullptr);
    plane->SetLimits(limits);
    return plane;
  }
  KORCurve* Segment(const KORMathPoint& iFrom, const KORMathPoint& iTo)
  {
    return container.Factory()->CreateLine(iFrom, iTo);
  }

  KOROperatorTestContainer container;
  double resolution = container.Resolution();
};

// Every section of a rolling-edge piece: C on the line x = 0, z = h, S on the floor, the centre at R
// from both, its radius to C across the line, and the ball over the floor.
void ExpectRollingSections(const KORConnectPieceMk2& iPiece, double iH, double iR, double iTolerance)
{
  KORForEachSection(iPiece, [&](const double* iSample) {
    const KORMathPoint c = KORSamplePoint(iSample, 3);
    const KORMathPoint s = KORSamplePoint(iSample, 6);
    const KORMathPoint p = KORSamplePoint(iSample, 9);
    EXPECT_NEAR(c.GetX(), 0., iTolerance);
    EXPECT_NEAR(c.GetZ(), iH, iTolerance);
    EXPECT_NEAR(s.GetZ(), 0., iTolerance);
    EXPECT_NEAR(p.DistanceTo(c), iR, iTolerance);
    EXPECT_NEAR(p.DistanceTo(s), iR, iTolerance);
    EXPECT_NEAR(p.GetZ(), iR, iTolerance);
    EXPECT_NEAR(std::abs(p.GetX()), std::sqrt(2. * iR * iH - iH * iH), iTolerance);
    EXPECT_NEAR(p.GetY(), c.GetY(), iTolerance);
  });
}
} // namespace

TEST_F(KORRollingEdgeTest, ALineBelowTwoRadiiGivesTwoCylindricalTracksAndAboveNone)
{
  const double r = 1.0;
  const KORConstantFilletTool tool(r);
  for (double h : {0.3, 1.0, 1.7, 2.5})
  {
    SCOPED_TRACE(h);
    KORCurve* line = Segment(KORMathPoint(0., -3., h), KORMathPoint(0., 3., h));
    KORConnectHolder connect(CreateConnect(container.Factory(), line, 1, Floor(), 1, &tool, BASIC));
    const std::vector<KORConnectPieceMk2*> pieces = KORFilletPieces(*connect);
    if (h > 2. * r)
    {
      EXPECT_TRUE(pieces.empty());
      continue;
    }
    ASSERT_EQ(pieces.size(), 2u);
    double sides[2] = {0., 0.};
    for (int k = 0; k < 2; ++k)
    {
      ExpectRollingSections(*pieces[k], h, r, resolution);
      EXPECT_EQ(pieces[k]->GetConfiguration(), 1);
      sides[k] = pieces[k]->GetTrackPoints().GetPoint(0)[9];
    }
    EXPECT_LT(sides[0] * sides[1], 0.) << "one ball on each side of the line";
  }
}
