#include "Connect/ConstantFillet/KORConstantFilletTestSupport.h"
#include "KORCartesianPoint.h"
#include "KORConstantFilletTool.h"
#include "KORFilletSurface.h"
#include "KORMathAxis.h"
#include "KORMathPlane.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <tuple>

namespace
{
class KORConstantFilletPtSurTest : public ::testing::Test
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

  KOROperatorTestContainer container;
  double resolution = container.Resolution();
};
} // namespace

TEST_F(KORConstantFilletPtSurTest, APointBelowTwoRadiiGivesOneClosedFilletAboveItsContactCircle)
{
  const double r = 1.0;
  const KORConstantFilletTool tool(r);
  for (double h : {0.5, 1.0, 1.5})
  {
    SCOPED_TRACE(h);
    KORPlane* floor = Floor();
    KORPoint* point = container.Factory()->CreateCartesianPoint(0., 0., h);
    KORConnectHolder connect(CreateConnect(container.Factory(), point, floor, 1, &tool, BASIC));
    const std::vector<KORConnectPieceMk2*> pieces = KORFilletPieces(*connect);
    ASSERT_EQ(pieces.size(), 1u);
    const double circle = std::sqrt(2. * r * h - h * h);
    KORForEachSection(*pieces[0], [&](const double* iSample) {
      const KORMathPoint contact = KORSamplePoint(iSample, 5);
      const KORMathPoint centre = KORSamplePoint(iSample, 8);
      EXPECT_NEAR(std::hypot(contact.GetX(), contact.GetY()), circle, resolution);
      EXPECT_NEAR(contact.GetZ(), 0., resolution);
      EXPECT_NEAR(centre.GetZ(), r, resolution);
      EXPECT_NEAR(centre.DistanceTo(KORSamplePoint(iSample, 2)), r, resolution);
      EXPECT_NEAR(centre.DistanceTo(contact), r, resolution);
    });
    const KORMathPoint first = KORSamplePoint(pieces[0]->GetTrackPoints().GetPoint(0), 5);
    const KORMathPoint last =
      KORSamplePoint(pieces[0]->GetTrackPoints().GetPoint(pieces[0]->GetNumberOfSamples() - 1), 5);
    EXPECT_LT(first.DistanceTo(last), resolution);
  }
}

TEST_F(KORConstantFilletPtSurTest, APointFartherThanTwoRadiiGivesNoFillet)
{
  const KORConstantFilletTool tool(1.0);
  KORPoint* point = container.Factory()->CreateCartesianPoint(0., 0., 2.5);
  KORConnectHolder connect(CreateConnect(container.Factory(), point, Floor(), 1, &tool, BASIC));
  EXPECT_EQ(connect->GetNumberOfPieces(), 0);
}

TEST_F(KORConstantFilletPtSurTest, TheSupportCurveOfAClosedFilletIsJoinedToItsBorderWhereverTheSeams)
{
  const double r = 1.0;
  const KORConstantFilletTool tool(r);
  const KORMathPoint origin(0.7, -1.3, 2.1);
  // The point over the plane's origin and off it, so that the contact circle's centre moves in the plane.
  for (double tilt : {0.0, 0.4, -1.1})
    for (const auto& [h, offsetX, offsetY] : {std::tuple{0.5, 0., 0.}, std::tuple{1.5, 0., 0.},
                                               std::tuple{0.7, 1.3, -0.4}, std::tuple{1.2, -2.1, 0.8}})
    {
      SCOPED_TRACE(testing::Message() << "tilt " << tilt << " height " << h << " offset " << offsetX << " "
                                      << offsetY);
      const KORMathAxis frame = KOROperatorTestContainer::TiltedAxis(origin, tilt);
      const KORMathVector x(frame.GetFirstDirection());
      const KORMathVector y(frame.GetSecondDirection());
      const KORMathVector z(frame.GetThirdDirection());
      KORPlane* floor = container.Factory()->CreatePlane(KORMathPlane(origin, x, y));
      KORSurLimits limits;
      limits.SetExtremities(-5., -5., 5., 5., nullptr);
      floor->SetLimits(limits);
      const KORMathPoint above = origin + offsetX * x + offsetY * y + h * z;
      KORPoint* point = container.Factory()->CreateCartesianPoint(above.GetX(), above.GetY(), above.GetZ());
      KORConnectHolder connect(CreateConnect(container.Factory(), point, floor, 1, &tool, BASIC));
      const std::vector<KORConnectPieceMk2*> pieces = KORFilletPieces(*connect);
      ASSERT_EQ(pieces.size(), 1u);
      const KORFilletPieceSurface made = KORCreateWholeSurface(*pieces[0], 1);
      ASSERT_NE(made.surface, nullptr);
      KORExpectSupportCurveJoinsBorder(*pieces[0], 1, made.borders[1], 2. * resolution);
    }
}
