#include "Connect/ConstantFillet/KORConstantFilletTestSupport.h"
#include "KORConstantFilletTool.h"
#include "KORCylinder.h"
#include "KORFilletSurface.h"
#include "KORMathConstants.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

namespace
{
class KORConstantFilletSurSurTest : public ::testing::Test
{
protected:
  // The plane through the origin with normal iNormal, limited to [u0, u1] x [v0, v1].
  KORPlane* LimitedPlane(const KORMathVector& iNormal, double iU0, double iV0, double iU1, double iV1)
  {
    KORPlane* plane = container.Plane(KORMathPoint(0., 0., 0.), iNormal);
    KORSurLimits limits;
    limits.SetExtremities(iU0, iV0, iU1, iV1, nullptr);
    plane->SetLimits(limits);
    return plane;
  }

  KOROperatorTestContainer container;
  double resolution = container.Resolution();
};
} // namespace

TEST_F(KORConstantFilletSurSurTest, TwoPlanesAtRightAnglesGiveACylinderWithContactsAtTheRadius)
{
  KORPlane* floor = LimitedPlane(KORMathVector(0., 0., 1.), -5., -5., 5., 5.);
  KORPlane* wall = LimitedPlane(KORMathVector(1., 0., 0.), -5., -5., 5., 5.);
  const double r = 0.5;
  const KORConstantFilletTool tool(r);
  KORConnectHolder connect(CreateConnect(container.Factory(), floor, 1, wall, 1, &tool, BASIC));
  const std::vector<KORConnectPieceMk2*> pieces = KORFilletPieces(*connect);
  ASSERT_EQ(pieces.size(), 1u);
  KORForEachSection(*pieces[0], [&](const double* iSample) {
    KORExpectSurSurSection(iSample, floor, 1, wall, 1, r, resolution);
    EXPECT_NEAR(iSample[4], r, resolution);
    EXPECT_NEAR(iSample[6], 0., resolution);
    EXPECT_NEAR(iSample[7], 0., resolution);
    EXPECT_NEAR(iSample[9], r, resolution);
    EXPECT_NEAR(iSample[10], r, resolution);
    EXPECT_NEAR(iSample[12], r, resolution);
    EXPECT_NEAR(iSample[13], KORPIBY2, 1e-6);
  });
}
