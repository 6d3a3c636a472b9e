#include "KORPConicTestFixture.h"

#include "KORGeoFactory.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORPEllipse.h"
#include "KORPEllipseTOV.h"
#include "KORTransfoManager.h"

#include <vector>

namespace
{
class KORPEllipseTOVTest : public KORPConicTest
{
protected:
  KORPEllipseTOV* Ellipse(double iMajor, double iMinor, double iAxisAngle, double iStart, double iEnd)
  {
    return KORImplOf<KORPEllipseTOV>(
      Factory()->CreatePEllipse(iMajor, iMinor, iAxisAngle, UV(0, 0), iStart, iEnd, Support()));
  }
  static KORPCurve* Itf(const KORPEllipseTOV* iEllipse)
  {
    return static_cast<KORPCurve*>(iEllipse->GetInterface());
  }
};
} // namespace

TEST_F(KORPEllipseTOVTest, TheParameterRunsTheEccentricAngle)
{
  KORPEllipseTOV* ellipse = Ellipse(2.0, 1.0, 0.0, 0.0, KORPI / 2.0);
  double low = 0.0;
  double high = 0.0;
  Limits(Itf(ellipse), low, high);
  EXPECT_DOUBLE_EQ(low, 0.0);
  EXPECT_DOUBLE_EQ(high, KORPI * std::sqrt(5.0) / 2.0);
  ExpectNear2D(EvalUVAt(Itf(ellipse), low).point, 2.0, 0.0, 1e-15);
  ExpectNear2D(EvalUVAt(Itf(ellipse), high).point, 0.0, 1.0, 1e-15);

  // A new major axis, even below the minor one, keeps the angles.
  ellipse->SetMajorAxis(0.5);
  EXPECT_DOUBLE_EQ(ellipse->GetEndAngle(), KORPI / 2.0);
  ExpectNear2D(EvalUVAt(Itf(ellipse), low).point, 0.5, 0.0, 1e-15);
  Limits(Itf(ellipse), low, high);
  ExpectNear2D(EvalUVAt(Itf(ellipse), high).point, 0.0, 1.0, 1e-15);
}

TEST_F(KORPEllipseTOVTest, AxesAndAngleAreCheckedInOrder)
{
  struct Case
  {
    double major, minor, angle;
    bool support;
    unsigned int id;
    const char* text;
  };
  const Case cases[] = {
    {1.0, 2.0, 0.0, true, 0x20008u, "Major Axis - Minor Axis"},
    {1.0, 0.0, 0.0, true, 0x20008u, "Minor Axis and Major Axis"},
    {1.0, -1.0, 0.0, false, 0x20008u, "Minor Axis and Major Axis"},
    {2.0, 1.0, KOR2PI, true, 0x20009u, "Offset Angle"},
    {2.0, 1.0, -0.1, true, 0x20009u, "Offset Angle"},
    {2.0, 1.0, 0.0, false, 0x20001u, "Surface pointer"},
  };
  const long before = ObjectCount();
  for (const Case& c : cases)
  {
    const KORRaised raised = KORRaisedBy([&] {
      Factory()->CreatePEllipse(c.major, c.minor, c.angle, UV(0, 0), 0.0, 1.0, c.support ? Support() : nullptr);
    });
    EXPECT_EQ(raised.id, c.id) << c.text;
    EXPECT_EQ(raised.text, c.text);
    EXPECT_EQ(ObjectCount(), before);
  }
  // A circle is an ellipse.
  EXPECT_NE(Ellipse(1.0, 1.0, 0.0, 0.0, 1.0), nullptr);
}

TEST_F(KORPEllipseTOVTest, AMirrorReversesTheArcAndAnInversionFindsIt)
{
  KORPEllipseTOV* ellipse = Ellipse(2.0, 1.0, 0.0, 0.0, KORPI / 2.0);
  KORMathTransformation1D params;
  ellipse->ApplyTransformation2D(KORMathTransformation2D(1, 0, 0, -1, 0, 0), &params);
  EXPECT_NEAR(ellipse->GetOffsetAngle(), 0.0, 1e-15);
  EXPECT_NEAR(ellipse->GetStartAngle(), 3.0 * KORPI / 2.0, 1e-15);
  EXPECT_NEAR(ellipse->GetEndAngle(), KOR2PI, 1e-15);
  EXPECT_EQ(params.GetMatrix1D(), -1.0);
  EXPECT_NEAR(params.GetVector1D(), KOR2PI * std::sqrt(5.0), 1e-13);

  KORCrvParam found;
  EXPECT_EQ(ellipse->GetParamFromUV(UV(0, 0), found), KORCurve::KORInfiniteSolutions);
  EXPECT_EQ(ellipse->GetParamFromUV(UV(std::sqrt(2.0), -std::sqrt(0.5)), found), KORCurve::KOROneSolution);
  EXPECT_NEAR(found.GetParam(), 7.0 * KORPI / 4.0 * std::sqrt(5.0), 1e-13);
}

TEST_F(KORPEllipseTOVTest, TheImageOfTheUnitCircleUnderALinearMap)
{
  struct Case
  {
    double m11, m21, m12, m22;
    double r1, r2, theta, b0, b1;
  };
  const Case cases[] = {
    {2, 0, 0, 1, 2, 1, 0, 0, KORPI / 2.0},
    // The start direction (1, 0) lies on the minor axis.
    {1, 0, 0, 2, 2, 1, KORPI / 2.0, 3.0 * KORPI / 2.0, KOR2PI},
  };
  for (const Case& c : cases)
  {
    double r1 = 0.0;
    double r2 = 0.0;
    double theta = 0.0;
    double b0 = 0.0;
    double b1 = 0.0;
    EXPECT_EQ(KORPEllipseTOV::ComputeParams(c.m11, c.m21, c.m12, c.m22, 0.0, KORPI / 2.0, r1, r2, theta, b0, b1, 0,
                                            nullptr),
              0);
    EXPECT_NEAR(r1, c.r1, 1e-15);
    EXPECT_NEAR(r2, c.r2, 1e-15);
    EXPECT_NEAR(theta, c.theta, 1e-15);
    EXPECT_NEAR(b0, c.b0, 1e-15);
    EXPECT_NEAR(b1, c.b1, 1e-15);
  }
  // A singular map makes nothing.
  KORPEllipseTOV* ellipse = Ellipse(2.0, 1.0, 0.3, 0.0, 1.0);
  const long before = ObjectCount();
  KORPCurve* image = nullptr;
  EXPECT_EQ(ellipse->ApplyAffinity2D(KORMathTransformation2D(1, 2, 2, 4, 0, 0), Support(), image, nullptr, Factory()),
            0);
  EXPECT_EQ(image, nullptr);
  EXPECT_EQ(ObjectCount(), before);
}

TEST_F(KORPEllipseTOVTest, MaximumLimitsStayInsideTheSupport)
{
  // Axis along v on the cylinder's [0, 2 pi] in u: u = 2 pi - 1 - sin(phi) (the minor axis 1 along
  // u, turned by pi/2) reaches u = 2 pi where sin(phi) = -1, so the whole ellipse is inside; moved
  // right by 0.5 it is cut where sin(phi) = -1/2.
  KORPCurveTestCylinder* cylinder = Add(new KORPCurveTestCylinder(1.0));
  auto* cut = KORImplOf<KORPEllipseTOV>(
    Factory()->CreatePEllipse(3.0, 1.0, KORPI / 2.0, KORSurfaceParamAt(cylinder->Itf(), KOR2PI - 0.5, 0.0), 0.0, 1.0,
                              cylinder->Itf()));
  double low = 0.0;
  double high = 0.0;
  MaxLimits(Itf(cut), low, high);
  const double n = std::sqrt(10.0);
  EXPECT_NEAR(low / n, -KORPI / 6.0, 1e-12);
  EXPECT_NEAR(high / n, 7.0 * KORPI / 6.0, 1e-12);
  EXPECT_EQ(cut->IsClosed(), 0);
}

TEST_F(KORPEllipseTOVTest, AMotionMovesTheEllipseInItsPlane)
{
  // A quarter turn about the plane's normal through (1, 1, 0): the plane is kept, the ellipse turns
  // in place and its parameters follow.
  KORPEllipseTOV* ellipse = Ellipse(2.0, 1.0, 0.4, 0.3, 2.5);
  KORMathTransformation turn;
  const double coef[12] = {0.0, 1.0, 0.0, -1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 2.0, 0.0, 0.0};
  turn.SetCoef(coef);
  double low = 0.0;
  double high = 0.0;
  Limits(Itf(ellipse), low, high);
  std::vector<KORMathPoint> before;
  for (int i = 0; i <= 4; ++i)
    before.push_back(KOREvalAt(Itf(ellipse), low + (high - low) * i / 4.0).point);
  KORTransfoManager manager(turn, Factory(), KORTransfoManager::KORTransfoReplaceAll);
  manager.Add(Itf(ellipse), nullptr);
  manager.Run();
  EXPECT_NEAR(ellipse->GetOffsetAngle(), 0.4 + KORPI / 2.0, 1e-15);
  KORMathTransformation1D* paramMap = nullptr;
  manager.RetrieveTransfoW(Itf(ellipse), paramMap);
  const KORMathTransformation1D params = paramMap ? *paramMap : KORMathTransformation1D(1.0, 0.0);
  for (int i = 0; i <= 4; ++i)
    KORExpectNearPoint(KOREvalAt(Itf(ellipse), params.Apply(low + (high - low) * i / 4.0)).point,
                       turn.Apply(before[static_cast<std::size_t>(i)]), 1e-12);
}
