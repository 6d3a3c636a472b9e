#include "KORCircle.h"
#include "KORCrvParam.h"
#include "KORLegacyCurveTestSupport.h"
#include "KORMathBox.h"
#include "KORMathTransformation.h"
#include "KORNurbsCurve.h"
#include "KOROlvModelBuilder.h"
#include "KORPointOnCurve.h"
#include "KORPointOnCurveOlv.h"

#include <cmath>

using namespace KORLegacyCurveTest;

namespace
{
// A point on a curve made as the legacy factory makes it, served as KORPointOnCurve, released at the
// end of the scope.
struct PointOnCurve
{
  PointOnCurve(const KORCrvParam& iParam, KORCurve* iCurve)
  {
    auto* implementation = new KORPointOnCurveOlv(iParam, iCurve);
    void* found = nullptr;
    EXPECT_EQ(implementation->QueryInterface(IID_KORPointOnCurve, &found), S_OK);
    implementation->Release();
    it = static_cast<KORPointOnCurve*>(found);
  }
  ~PointOnCurve()
  {
    if (it)
      it->Release();
  }
  PointOnCurve(const PointOnCurve&) = delete;
  PointOnCurve& operator=(const PointOnCurve&) = delete;
  KORPointOnCurve* operator->() const { return it; }
  KORPointOnCurve* it = nullptr;
};

// Every way the point answers its position, against the expected point.
void ExpectAt(const KORPointOnCurve& iPoint, const KORMathPoint& iTruth, double iTolerance)
{
  EXPECT_LT(Distance(iPoint.GetMathPoint(), iTruth), iTolerance);
  KORMathPoint byReference;
  iPoint.GetMathPoint(byReference);
  EXPECT_LT(Distance(byReference, iTruth), iTolerance);
  double x = 0, y = 0, z = 0;
  iPoint.GetCoord(x, y, z);
  EXPECT_LT(Distance(KORMathPoint(x, y, z), iTruth), iTolerance);
  EXPECT_LT(Distance(KORMathPoint(iPoint.GetX(), iPoint.GetY(), iPoint.GetZ()), iTruth), iTolerance);
  KORMathBox box;
  iPoint.GetBoundingBox(box);
  EXPECT_LT(Distance(box.GetLow(), iTruth), iTolerance);
  EXPECT_LT(Distance(box.GetHigh(), iTruth), iTolerance);
  EXPECT_LT(Distance(iPoint.GetBoundingBox().GetHigh(), iTruth), iTolerance);
}

const Xyz kPointFramePoint{-8.0, 15.0, 22.0};
} // namespace

// Points at 50 parameters of a circle in a tilted plane off the origin lie on its closed form (radians);
// when the circle is changed afterwards the same points report its new position.
TEST(KORPointOnCurveOlv, FollowsATiltedCircle)
{
  Xyz d1, d2;
  TiltedFrame(d1, d2);
  KOROlvModelBuilder builder;
  const double theta = 0.7;
  const int element = builder.Conic(20, kPointFramePoint, d1, d2, 0.0, 10.0, 1.5, -2.0, theta, 0.2, 6.0);
  Served<KORCircle> circle(element, "KORCircle");
  ASSERT_NE(circle.it, nullptr);
  const KORMathVector e1 = std::cos(theta) * Vec(d1) + std::sin(theta) * Vec(d2);
  const KORMathVector e2 = -std::sin(theta) * Vec(d1) + std::cos(theta) * Vec(d2);
  const KORMathPoint centre = Pt(kPointFramePoint) + 1.5 * Vec(d1) - 2.0 * Vec(d2);
  const auto onCircle = [&](double iRadius, double iT) {
    return centre + iRadius * (std::cos(iT) * e1 + std::sin(iT) * e2);
  };
  for (int i = 0; i < 50; ++i)
  {
    const double t = 0.2 + 5.8 * i / 49.0;
    SCOPED_TRACE(t);
    PointOnCurve point(circle->CreateParam(t), circle.it);
    ASSERT_NE(point.it, nullptr);
    EXPECT_EQ(point->GetCurve(), static_cast<KORCurve*>(circle.it));
    EXPECT_EQ(point->GetParam().GetParam(), t);
    ExpectAt(*point.it, onCircle(10.0, t), 1e-12 * 40);
    circle->SetRadius(7.0);
    ExpectAt(*point.it, onCircle(7.0, t), 1e-12 * 40);
    circle->SetRadius(10.0);
  }
}

// On a cubic NURBS curve of one arc over [2, 5] with tilted poles off the origin, the points are the
// Bernstein sums; a pole moved afterwards moves them.
TEST(KORPointOnCurveOlv, FollowsANurbsCurve)
{
  Xyz d1, d2;
  TiltedFrame(d1, d2);
  std::vector<Xyz> poles;
  for (int i = 0; i < 4; ++i)
  {
    const double u = 3.0 * i, v = i % 2 ? 4.0 : -1.5;
    poles.push_back({30 + u * d1[0] + v * d2[0], -12 + u * d1[1] + v * d2[1], 41 + u * d1[2] + v * d2[2]});
  }
  KOROlvModelBuilder builder;
  const int element = builder.NurbsCurve(3, {2.0, 5.0}, {4, 4}, poles);
  Served<KORNurbsCurve> curve(element, "KORNurbsCurve");
  ASSERT_NE(curve.it, nullptr);
  const auto bernstein = [&](double iT) {
    const double s = (iT - 2.0) / 3.0, r = 1.0 - s;
    const double b[4] = {r * r * r, 3 * s * r * r, 3 * s * s * r, s * s * s};
    KORMathVector sum(0, 0, 0);
    for (int i = 0; i < 4; ++i)
      sum = sum + b[i] * Vec(poles[i]);
    return KORMathPoint(sum.GetX(), sum.GetY(), sum.GetZ());
  };
  for (int i = 0; i <= 30; ++i)
  {
    const double t = 2.0 + 3.0 * i / 30.0;
    SCOPED_TRACE(t);
    PointOnCurve point(curve->CreateParam(t), curve.it);
    ASSERT_NE(point.it, nullptr);
    ExpectAt(*point.it, bernstein(t), 1e-11);
  }
  PointOnCurve point(curve->CreateParam(3.0), curve.it);
  poles[2] = {poles[2][0] + 1.0, poles[2][1] - 2.0, poles[2][2] + 0.5};
  curve->SetOneControlPoint(3, Pt(poles[2]));
  ExpectAt(*point.it, bernstein(3.0), 1e-11);
}

// The point is never changed by itself: every modification raises 4818 and leaves it where it was; it
// belongs to no container. Without a curve no point is made.
TEST(KORPointOnCurveOlv, RefusesModificationAndANullCurve)
{
  Xyz d1, d2;
  TiltedFrame(d1, d2);
  KOROlvModelBuilder builder;
  const int element = builder.Conic(20, kPointFramePoint, d1, d2, 0.0, 4.0, 0.0, 0.0, 0.0, 0.0, 3.0);
  Served<KORCircle> circle(element, "KORCircle");
  ASSERT_NE(circle.it, nullptr);
  const KORCrvParam param = circle->CreateParam(1.0);
  PointOnCurve point(param, circle.it);
  ASSERT_NE(point.it, nullptr);
  const KORMathPoint before = point->GetMathPoint();
  KORMathTransformation translation;
  EXPECT_EQ(LegacyCodeOf([&] { point->SetParam(circle->CreateParam(2.0)); }), 4818);
  EXPECT_EQ(LegacyCodeOf([&] { point->SetCurve(nullptr); }), 4818);
  EXPECT_EQ(LegacyCodeOf([&] { point->ApplyTransformation(translation); }), 4818);
  EXPECT_EQ(point->GetCurve(), static_cast<KORCurve*>(circle.it));
  EXPECT_EQ(Distance(point->GetMathPoint(), before), 0.0);
  EXPECT_EQ(point->GetContainer(), nullptr);
  for (const unsigned int code : {1u, 0x4000002u, 0x4300003u})
    EXPECT_EQ(point->IsATypeOf(code), 1) << code;
  for (const unsigned int code : {0u, 0x4100003u, 0x2000002u})
    EXPECT_EQ(point->IsATypeOf(code), 0) << code;
  EXPECT_EQ(LegacyCodeOf([&] { delete new KORPointOnCurveOlv(param, nullptr); }), 4812);
}
