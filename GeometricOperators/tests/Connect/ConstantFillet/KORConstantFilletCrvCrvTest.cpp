#include "Connect/ConstantFillet/KORConstantFilletTestSupport.h"
#include "KORConstantFilletTool.h"
#include "KORLine.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

TEST(KORConstantFilletCrvCrvTest, ParallelLinesCloserThanTwoRadiiPutTheCentresAboveAndBelowTheirMiddle)
{
  KOROperatorTestContainer container;
  const double resolution = container.Resolution();
  const double r = 1.0;
  const KORConstantFilletTool tool(r);
  for (double d : {0.5, 1.2})
  {
    SCOPED_TRACE(d);
    KORCurve* first = container.Factory()->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(0., 10., 0.));
    KORCurve* second = container.Factory()->CreateLine(KORMathPoint(d, 0., 0.), KORMathPoint(d, 10., 0.));
    KORConnectHolder connect(CreateConnect(container.Factory(), first, second, &tool, BASIC));
    const std::vector<KORConnectPieceMk2*> pieces = KORFilletPieces(*connect);
    ASSERT_EQ(pieces.size(), 2u);
    const double height = std::sqrt(r * r - 0.25 * d * d);
    double sides = 0.;
    for (const KORConnectPieceMk2* piece : pieces)
    {
      sides += piece->GetTrackPoints().GetPoint(0)[4];
      KORForEachSection(*piece, [&](const double* iSample) {
        const KORMathPoint centre = KORSamplePoint(iSample, 2);
        EXPECT_NEAR(centre.GetX(), 0.5 * d, resolution);
        EXPECT_NEAR(std::abs(centre.GetZ()), height, resolution);
        EXPECT_NEAR(centre.DistanceTo(KORSamplePoint(iSample, 5)), r, resolution);
        EXPECT_NEAR(centre.DistanceTo(KORSamplePoint(iSample, 8)), r, resolution);
        EXPECT_NEAR(iSample[5], 0., resolution);
        EXPECT_NEAR(iSample[8], d, resolution);
      });
    }
    // One track above the lines, one below.
    EXPECT_NEAR(sides, 0., resolution);
  }
}

TEST(KORConstantFilletCrvCrvTest, CurvesFartherThanTwoRadiiGiveNoFillet)
{
  KOROperatorTestContainer container;
  const KORConstantFilletTool tool(1.0);
  KORCurve* first = container.Factory()->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(0., 10., 0.));
  KORCurve* second = container.Factory()->CreateLine(KORMathPoint(2.5, 0., 0.), KORMathPoint(2.5, 10., 0.));
  KORConnectHolder connect(CreateConnect(container.Factory(), first, second, &tool, BASIC));
  EXPECT_EQ(connect->GetNumberOfPieces(), 0);
}
