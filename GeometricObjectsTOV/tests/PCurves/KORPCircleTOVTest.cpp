#include "KORPConicTestFixture.h"

#include "KORGeoFactory.h"
#include "KORMathCurve.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORPCircle.h"
#include "KORPCircleTOV.h"
#include "KORSetOfCrvParams.h"
#include "KORTransfoManager.h"

#include <memory>

namespace
{
class KORPCircleTOVTest : public KORPConicTest
{
protected:
  KORPCircleTOV* Circle(double iRadius, double iU, double iV, double iStart, double iEnd,
                        KORSurface* iSupport = nullptr)
  {
    KORSurface* support = iSupport ? iSupport : Support();
    return KORImplOf<KORPCircleTOV>(
      Factory()->CreatePCircle(iRadius, KORSurfaceParamAt(support, iU, iV), iStart, iEnd, support));
  }
  static KORPCurve* Itf(const KORPCircleTOV* iCircle) { return static_cast<KORPCurve*>(iCircle->GetInterface()); }
};
} // namespace

TEST_F(KORPCircleTOVTest, TheParameterIsAnArcLengthThatFollowsTheRadius)
{
  KORPCircleTOV* circle = Circle(2.0, 0.0, 0.0, 0.0, KORPI);
  double low = 0.0;
  double high = 0.0;
  Limits(Itf(circle), low, high);
  EXPECT_DOUBLE_EQ(low, 0.0);
  EXPECT_DOUBLE_EQ(high, KOR2PI);
  EXPECT_DOUBLE_EQ(circle->GetStartAngle(), 0.0);
  EXPECT_DOUBLE_EQ(circle->GetEndAngle(), KORPI);
  ExpectNear2D(EvalUVAt(Itf(circle), KORPI).point, 0.0, 2.0, 1e-15);
  ExpectNear2D(EvalUVAt(Itf(circle), KOR2PI).point, -2.0, 0.0, 1e-15);
  // On a plane the circle is closed, even as a half.
  EXPECT_EQ(circle->IsClosed(), 1);

  // A new radius keeps the angles and the limits: the unit follows.
  circle->SetRadius(4.0);
  EXPECT_DOUBLE_EQ(circle->GetData().unit, 2.0);
  Limits(Itf(circle), low, high);
  EXPECT_DOUBLE_EQ(high, KOR2PI);
  EXPECT_DOUBLE_EQ(circle->GetEndAngle(), KORPI);
  ExpectNear2D(EvalUVAt(Itf(circle), KOR2PI).point, -4.0, 0.0, 1e-15);
}

TEST_F(KORPCircleTOVTest, ArcsWithoutLengthOrSupportAreRefusedAndLeaveNothing)
{
  struct Case
  {
    double radius, start, end;
    bool support;
    unsigned int id;
    const char* text;
  };
  const Case cases[] = {
    {2.0, 1.0, 1.0, true, 0x20008u, "Curve Length"},
    {0.0, 0.0, 1.0, true, 0x20008u, "Curve Length"},
    {2.0, 1.0, 0.5, true, 0x20008u, "Curve Length"},
    {2.0, 0.0, 1.0, false, 0x20001u, "Surface pointer"},
  };
  const long before = ObjectCount();
  for (const Case& c : cases)
  {
    const KORRaised raised = KORRaisedBy(
      [&] { Factory()->CreatePCircle(c.radius, UV(0, 0), c.start, c.end, c.support ? Support() : nullptr); });
    EXPECT_EQ(raised.id, c.id) << c.text;
    EXPECT_EQ(raised.text, c.text);
    EXPECT_EQ(ObjectCount(), before);
  }
}

TEST_F(KORPCircleTOVTest, InversionAnswersTheCentreAndTheSeam)
{
  KORPCircleTOV* half = Circle(1.0, 0.0, 0.0, 0.0, KORPI);
  KORCrvParam found;
  EXPECT_EQ(half->GetParamFromUV(UV(0, 0), found), KORCurve::KORInfiniteSolutions);
  EXPECT_EQ(half->GetParamFromUV(UV(1, 0), found), KORCurve::KOROneSolution);
  EXPECT_NEAR(found.GetParam(), 0.0, 1e-15);
  // The window of one turn is centred on the arc, so -pi/2 is its seam.
  EXPECT_EQ(half->GetParamFromUV(UV(0, -1), found), KORCurve::KORSolutionOnSeam);
}

TEST_F(KORPCircleTOVTest, AMirrorReversesTheArc)
{
  KORPCircleTOV* circle = Circle(1.0, 0.0, 0.0, 0.0, KORPI / 2.0);
  KORMathTransformation1D params;
  circle->ApplyTransformation2D(KORMathTransformation2D(1, 0, 0, -1, 0, 0), &params);
  EXPECT_NEAR(circle->GetStartAngle(), 3.0 * KORPI / 2.0, 1e-15);
  EXPECT_NEAR(circle->GetEndAngle(), KOR2PI, 1e-15);
  EXPECT_EQ(params.GetMatrix1D(), -1.0);
  EXPECT_NEAR(params.GetVector1D(), KOR2PI, 1e-15);
  // A map that is no similitude is refused as such.
  EXPECT_EQ(KORRaisedBy([&] { circle->ApplyTransformation2D(KORMathTransformation2D(2, 0, 0, 1, 0, 0), nullptr); }).id,
            0x2000eu);
}

TEST_F(KORPCircleTOVTest, AnAffineImageIsAnEllipseUnlessTheScalesAreEqual)
{
  KORPCircleTOV* circle = Circle(1.5, 1.0, -1.0, 0.3, 2.0);
  for (const KORMathTransformation2D& map :
       {KORMathTransformation2D(2, 0, 0, 0.5, 1, 1), KORMathTransformation2D(0.6, 0.8, -1.6, 1.2, 0, 0),
        KORMathTransformation2D(-3, 0, 0, 3, 0, 2)})
  {
    KORPCurve* image = nullptr;
    KORMathTransformation1D params;
    ASSERT_EQ(circle->CreateEquivalentPCurve(const_cast<KORMathTransformation2D*>(&map), Support(), image, params),
              KORPCurve::KORCreationDone);
    ASSERT_NE(image, nullptr);
    const bool uniform = std::fabs(std::fabs(map.Determinant()) - 9.0) < 1e-12;
    EXPECT_EQ(KORTOVObject::GetImpl(image)->GetType(), uniform ? 151 : 152);
    double low = 0.0;
    double high = 0.0;
    Limits(Itf(circle), low, high);
    for (int i = 0; i <= 6; ++i)
    {
      const double t = low + (high - low) * i / 6.0;
      const KORMathPoint2D expected = map.Apply(EvalUVAt(Itf(circle), t).point);
      ExpectNear2D(EvalUVAt(image, params.Apply(t)).point, expected.GetX(), expected.GetY(), 1e-12);
    }
  }
}

TEST_F(KORPCircleTOVTest, MaximumLimitsOffAPlaneStayInsideTheSupport)
{
  // u <= 2 pi cuts the circle where cos(angle) = 1/2.
  KORPCurveTestCylinder* cylinder = Add(new KORPCurveTestCylinder(1.0));
  KORPCircleTOV* cut = Circle(2.0, KOR2PI - 1.0, 0.0, KORPI / 2.0, KORPI, cylinder->Itf());
  double low = 0.0;
  double high = 0.0;
  MaxLimits(Itf(cut), low, high);
  EXPECT_NEAR(low / 2.0, KORPI / 3.0, 1e-12);
  EXPECT_NEAR(high / 2.0, 5.0 * KORPI / 3.0, 1e-12);
  EXPECT_EQ(cut->IsClosed(), 0);
  // Wholly inside: one turn about the limits.
  KORPCircleTOV* inside = Circle(1.0, 3.0, 0.0, 0.0, 1.0, cylinder->Itf());
  MaxLimits(Itf(inside), low, high);
  EXPECT_NEAR(high - low, KOR2PI, 1e-12);
  EXPECT_NEAR(low + high, 1.0, 1e-12);
  EXPECT_EQ(inside->IsClosed(), 1);
}

TEST_F(KORPCircleTOVTest, AStretchOfSpaceMakesTheCopyAnEllipse)
{
  // The stretch keeps the plane z = 0 and stretches its parameters along u: the copy of the circle is
  // an ellipse through the stretched points.
  KORPCircleTOV* circle = Circle(1.0, 0.5, 0.25, 0.2, 2.0);
  KORMathTransformation stretch;
  const double coef[12] = {2.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0};
  stretch.SetCoef(coef);
  KORTransfoManager manager(stretch, Factory(), KORTransfoManager::KORTransfoShareInvariant);
  manager.Add(Itf(circle), nullptr);
  manager.Run();
  auto* image = dynamic_cast<KORPCurve*>(manager.ReadImage(Itf(circle)));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(KORTOVObject::GetImpl(image)->GetType(), 152);
  EXPECT_EQ(image->GetSurface(), Support());
  KORMathTransformation1D* paramMap = nullptr;
  manager.RetrieveTransfoW(Itf(circle), paramMap);
  ASSERT_NE(paramMap, nullptr);
  for (double t : {0.2, 1.0, 2.0})
    KORExpectNearPoint(KOREvalAt(image, paramMap->Apply(t)).point, stretch.Apply(KOREvalAt(Itf(circle), t).point),
                       1e-12);
}

TEST_F(KORPCircleTOVTest, OnAConformalPlaneTheCircleHasItsSpaceForms)
{
  KORPCurveTestPlane* plane = Plane(KORMathPoint(1, 2, 3), KORMathVector(2, 0, 0), KORMathVector(0, 0, 2));
  KORPCircleTOV* circle = Circle(1.5, 0.5, -1.0, 0.25, 2.0, plane->Itf());
  EXPECT_EQ(circle->HasMathCurve(), 1);
  std::unique_ptr<KORMathCurve> math(circle->GetMathCurve());
  ASSERT_NE(math, nullptr);
  KORSetOfCrvParams in(2, circle->GetParamReference());
  in.SetPoint(0, KORParamData{0.6, 1});
  in.SetPoint(1, KORParamData{2.9, 1});
  KORSetOfCrvParams out;
  KORCurve* space = circle->Create3DCurve(Factory(), &in, &out);
  ASSERT_NE(space, nullptr);
  for (long i = 0; i < 2; ++i)
  {
    const KORMathPoint expected = KOREvalAt(Itf(circle), in.GetPoint(i)).point;
    KORExpectNearPoint(math->EvalPoint(in.GetPoint(i)), expected, 1e-12);
    KORExpectNearPoint(KOREvalAt(space, out.GetPoint(i)).point, expected, 1e-12);
  }
  // Off a plane there is none.
  KORPCurveTestCylinder* cylinder = Add(new KORPCurveTestCylinder(1.0));
  KORPCircleTOV* off = Circle(0.5, 3.0, 0.0, 0.0, 1.0, cylinder->Itf());
  EXPECT_EQ(off->HasMathCurve(), 0);
  EXPECT_EQ(off->GetMathCurve(), nullptr);
  EXPECT_EQ(off->Create3DCurve(Factory(), nullptr, nullptr), nullptr);
}

TEST_F(KORPCircleTOVTest, ANewSupportKeepsTheCentreInThePlane)
{
  KORPCircleTOV* circle = Circle(1.0, 2.0, 3.0, 0.0, 1.0);
  KORPCurveTestPlane* other = Plane(KORMathPoint(0, 0, 5), KORMathVector(1, 0, 0), KORMathVector(0, 1, 0));
  circle->SetSurface(other->Itf());
  EXPECT_EQ(circle->GetSurface(), other->Itf());
  KORSurParam centre;
  circle->GetCenter(centre);
  EXPECT_EQ(centre.GetParamU(), 2.0);
  EXPECT_EQ(centre.GetParamV(), 3.0);
  KORExpectNearPoint(KOREvalAt(Itf(circle), 0.0).point, KORMathPoint(3, 3, 5), 1e-15);
  EXPECT_EQ(KORRaisedBy([&] { circle->SetSurface(nullptr); }).id, 0x20001u);
}
