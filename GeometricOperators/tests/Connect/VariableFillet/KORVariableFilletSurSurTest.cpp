#include "Connect/ConstantFillet/KORConstantFilletTestSupport.h"
#include "KORConstantFilletTool.h"
#include "KORCrvLimits.h"
#include "KORLaw.h"
#include "KORLinearLaw.h"
#include "KORLine.h"
#include "KORMathFunctionX.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORVariableFilletTool.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// Two planes meeting along the y axis, the floor z = 0 and the wall x = 0, both facing into the
// quarter space x > 0, z > 0, and the spine along their common edge.
class KORVariableFilletSurSurTest : public ::testing::Test
{
protected:
  KORPlane* LimitedPlane(const KORMathVector& iNormal)
  {
    KORPlane* plane = container.Plane(KORMathPoint(0., 0., 0.), iNormal);
    KORSurLimits limits;
    limits.SetExtremities(-5., -5., 5., 5., nullptr);
    plane->SetLimits(limits);
    return plane;
  }

  KORCurve* Spine(double iLength)
  {
    KORCrvLimits limits;
    KORLine* line = container.Factory()->CreateLine(KORMathPoint(0., -0.5 * iLength, 0.),
                                                    KORMathPoint(0., 0.5 * iLength, 0.), limits);
    line->SetLimits(limits);
    limits.GetExtremities(spineStart, spineEnd);
    return line;
  }

  // The laws of r(t) = r0 + (r1 - r0) (t - start) / (end - start) along the spine.
  void LinearLaws(double iR0, double iR1)
  {
    radius = container.Factory()->CreateLinearLaw(spineStart, iR0, spineEnd, iR1);
    mapping = container.Factory()->CreateLinearLaw(spineStart, spineStart, spineEnd, spineEnd);
  }

  KOROperatorTestContainer container;
  double resolution = container.Resolution();
  double spineStart = 0.0;
  double spineEnd = 0.0;
  KORLaw* radius = nullptr;
  KORLaw* mapping = nullptr;
};
} // namespace

TEST_F(KORVariableFilletSurSurTest, ALinearLawBetweenPerpendicularPlanesGivesTheConeOfItsSections)
{
  KORPlane* floor = LimitedPlane(KORMathVector(0., 0., 1.));
  KORPlane* wall = LimitedPlane(KORMathVector(1., 0., 0.));
  KORCurve* spine = Spine(8.);
  LinearLaws(1., 2.);
  const KORVariableFilletTool tool(spine, radius, mapping);
  KORConnectHolder connect(CreateConnect(container.Factory(), floor, 1, wall, 1, &tool, BASIC));
  const std::vector<KORConnectPieceMk2*> pieces = KORFilletPieces(*connect);
  ASSERT_EQ(pieces.size(), 1u);
  double low = 1e300;
  double high = -1e300;
  KORForEachSection(*pieces[0], [&](const double* iSample) {
    const double t = iSample[4];
    const double r = 1. + (t - spineStart) / (spineEnd - spineStart);
    KORCrvParam param;
    spine->CreateParam(t, param);
    const double y = KORPointAt(*spine, param).GetY();
    const KORMathPoint expected[3] = {KORMathPoint(r, y, 0.), KORMathPoint(0., y, r), KORMathPoint(r, y, r)};
    for (int k = 0; k < 3; ++k)
      EXPECT_LT(KORSamplePoint(iSample, 5 + 3 * k).DistanceTo(expected[k]), resolution) << "point " << k;
    EXPECT_NEAR(iSample[14], KORPIBY2, 1e-6);
    low = std::min(low, y);
    high = std::max(high, y);
  });
  // The line's parameter runs on beyond its limits: the fillet runs from border to border of the planes.
  EXPECT_NEAR(low, -5., resolution);
  EXPECT_NEAR(high, 5., resolution);
}
