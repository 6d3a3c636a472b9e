#include "Support/KORCurveTestSupport.h"

#include "KORCircle.h"
#include "KORCircleTOV.h"
#include "KOREllipse.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfVectors.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation1D.h"
#include "KORTOVOutput.h"
#include "KORTransfoManager.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// A plane that is not axis-aligned, so that every coordinate takes part.
const KORMathPlane kCirclePlane(KORMathPoint(1.0, -2.0, 3.0), KORMathVector(1.0, 1.0, 0.0),
                                KORMathVector(-1.0, 1.0, 1.0));

class KORCircleTOVTest : public KORCurveTest
{
protected:
  KORCircle* Circle(double iRadius, double iStart, double iEnd)
  {
    return Factory()->CreateCircle(iRadius, kCirclePlane, iStart, iEnd);
  }
  // The point of the circle at an angle, from the plane.
  static KORMathPoint OnCircle(double iRadius, double iAngle)
  {
    return kCirclePlane.GetOrigin() + iRadius * (std::cos(iAngle) * KORMathVector(kCirclePlane.GetFirstDirection()) +
                                                 std::sin(iAngle) * KORMathVector(kCirclePlane.GetSecondDirection()));
  }
  static void Limits(const KORCurve* iCurve, bool iMax, double& oLow, double& oHigh)
  {
    KORCrvLimits limits;
    if (iMax)
      iCurve->GetMaxLimits(limits);
    else
      iCurve->GetLimits(limits);
    limits.GetExtremities(oLow, oHigh);
  }
};
} // namespace

TEST_F(KORCircleTOVTest, TheParameterIsTheArcLengthFromTheNormalisedStartAngle)
{
  KORCircle* circle = Circle(2.0, -KORPIBY2, KORPIBY2);
  EXPECT_DOUBLE_EQ(circle->GetStartAngle(), 1.5 * KORPI);
  EXPECT_DOUBLE_EQ(circle->GetEndAngle(), 2.5 * KORPI);
  double low = 0.0;
  double high = 0.0;
  Limits(circle, false, low, high);
  EXPECT_DOUBLE_EQ(low, 3.0 * KORPI);
  EXPECT_DOUBLE_EQ(high, 5.0 * KORPI);
  for (double w = low; w <= high; w += 0.37)
  {
    const KORCurveSample sample = KOREvalAt(circle, w);
    KORExpectNearPoint(sample.point, OnCircle(2.0, w / 2.0), 1e-13);
    EXPECT_NEAR(sample.d1.Norm(), 1.0, 1e-14);
    EXPECT_NEAR(sample.d2.Norm(), 0.5, 1e-14);
    EXPECT_NEAR(sample.d3.Norm(), 0.25, 1e-14);
    KORExpectConsistentDerivatives(circle, w, 1e-4, 1e-7);
  }
  EXPECT_NEAR(KORArcLength(circle, low, high), 2.0 * KORPI, 1e-10);
}

TEST_F(KORCircleTOVTest, MaximumLimitsAreOneTurnAroundTheArc)
{
  struct Case
  {
    double start;
    double end;
    double low;
    double high;
  };
  const double turn = KOR2PI * 3.0;
  const Case cases[] = {
    {0.0, KORPI, -0.5 * KORPI * 3.0, 1.5 * KORPI * 3.0},          // half circle: centred on its middle
    {1.0, 1.0 + 3.0 * KORPI, 1.0 * 3.0, 1.0 * 3.0 + turn},          // more than a turn: cut to one
    {KORPI, 3.0 * KORPI, KORPI * 3.0, KORPI * 3.0 + turn},          // a whole turn: itself
  };
  for (const Case& c : cases)
  {
    KORCircle* circle = Circle(3.0, c.start, c.end);
    double low = 0.0;
    double high = 0.0;
    Limits(circle, true, low, high);
    EXPECT_NEAR(low, c.low, 1e-12) << c.start << " " << c.end;
    EXPECT_NEAR(high, c.high, 1e-12) << c.start << " " << c.end;
    EXPECT_EQ(circle->IsClosed(), 1);
  }
}

TEST_F(KORCircleTOVTest, InversionGivesBackTheParameterAndReportsTheAxisAndTheSeam)
{
  KORCircle* full = Circle(1.5, 0.0, KOR2PI);
  for (double w = 0.1; w < 1.5 * KOR2PI; w += 0.5)
  {
    KORCrvParam param;
    // Points off the circle invert like their radial projection.
    const KORMathPoint point = kCirclePlane.GetOrigin() + 1.7 * (KOREvalAt(full, w).point - kCirclePlane.GetOrigin()) +
                               0.3 * KORMathVector(kCirclePlane.GetNormal());
    EXPECT_EQ(full->GetParam(point, param), KORCurve::KOROneSolution);
    EXPECT_NEAR(param.GetParam(), w, 1e-12);
  }
  KORCrvParam param;
  param.SetParam(7.0, full->GetParamReference());
  EXPECT_EQ(full->GetParam(kCirclePlane.GetOrigin() + 2.0 * KORMathVector(kCirclePlane.GetNormal()), param),
            KORCurve::KORInfiniteSolutions);
  EXPECT_EQ(param.GetParam(), 7.0);
  EXPECT_EQ(full->GetParam(OnCircle(1.5, 0.0), param), KORCurve::KORSolutionOnSeam);

  KORCrvLimits whole;
  full->GetLimits(whole);
  EXPECT_EQ(full->GetParam(OnCircle(1.5, 0.0), param, whole), KORCurve::KORSolutionOnSeam);
  const KORCrvLimits part(0.0, 3.0, full->GetParamReference());
  EXPECT_EQ(full->GetParam(OnCircle(1.5, 0.0), param, part), KORCurve::KOROneSolution);
  EXPECT_EQ(full->GetParam(OnCircle(1.5, 3.0), param, part), KORCurve::KORNoSolution);
}

TEST_F(KORCircleTOVTest, ResizingKeepsTheParameterOfEveryPoint)
{
  KORCircle* circle = Circle(1.0, 0.0, KORPI);
  circle->SetRadius(2.0);
  for (double w : {0.2, 1.0, 3.0})
  {
    KORCrvParam param;
    ASSERT_EQ(circle->GetParam(OnCircle(2.0, w), param), KORCurve::KOROneSolution);
    EXPECT_NEAR(param.GetParam(), w, 1e-12);
  }
  KORTOVOutput dump;
  dump.CollectString();
  KORImplOf<KORCircleTOV>(circle)->Dump(dump);
  EXPECT_NE(dump.GetString().find(" Parametrization unit is 2\n"), std::string::npos) << dump.GetString();
  EXPECT_NE(dump.GetString().find(" Radius is  2\n"), std::string::npos);
}

TEST_F(KORCircleTOVTest, RefusedCircleCreationsLeaveNothing)
{
  struct Case
  {
    const char* name;
    double radius;
    double start;
    double end;
    unsigned int id;
  };
  const Case cases[] = {
    {"zero radius", 0.0, 0.0, 1.0, 0x20008},
    {"negative radius", -1.0, 0.0, 1.0, 0x20008},
    {"negative radius over a reversed range", -1.0, 2.0, 1.0, 0x20008},
    {"empty range", 1.0, 2.0, 2.0, 0x20008},
    {"reversed range", 1.0, 2.0, 1.0, 0x20008},
    // Values the record reader refuses get its error (id 4, "GeoObIntInvalidParameterValue").
    {"infinite start", 1.0, -INFINITY, 1.0, 4},
    {"end not a number", 1.0, 0.0, NAN, 4},
  };
  const long before = ObjectCount();
  for (const Case& c : cases)
    EXPECT_EQ(KORRaisedBy([&] { Circle(c.radius, c.start, c.end); }).id, c.id) << c.name;
  EXPECT_EQ(ObjectCount(), before);

  // Far angles are reduced in one step.
  KORCircle* far = Circle(1.0, 1e15, 1e15 + 1.0);
  EXPECT_GE(far->GetStartAngle(), 0.0);
  EXPECT_LT(far->GetStartAngle(), KOR2PI);
  EXPECT_NEAR(far->GetEndAngle() - far->GetStartAngle(), 1.0, 1e-3);
  // A start a hair below 0 is 0, not a whole turn.
  KORCircle* nearZero = Circle(1.0, -1e-17, 1.0);
  EXPECT_EQ(nearZero->GetStartAngle(), 0.0);
  EXPECT_DOUBLE_EQ(nearZero->GetEndAngle(), 1.0);
}

TEST_F(KORCircleTOVTest, BoxesAreTightAroundTheArc)
{
  KORCircle* circle = Circle(2.0, 0.0, KOR2PI);
  KORMathBox box;
  circle->GetBoundingBox(box);
  // Extent of the circle along each axis: R sqrt(1 - n_i^2).
  const KORMathVector normal = kCirclePlane.GetNormal();
  const double extent[3] = {2.0 * std::sqrt(1.0 - normal.GetX() * normal.GetX()),
                            2.0 * std::sqrt(1.0 - normal.GetY() * normal.GetY()),
                            2.0 * std::sqrt(1.0 - normal.GetZ() * normal.GetZ())};
  const KORMathPoint c = kCirclePlane.GetOrigin();
  const KORMathBox exact(c.GetX() - extent[0], c.GetY() - extent[1], c.GetZ() - extent[2], c.GetX() + extent[0],
                         c.GetY() + extent[1], c.GetZ() + extent[2]);
  EXPECT_TRUE(box.IsContaining(exact));
  EXPECT_TRUE(exact.IsContaining(box, 1e-10));

  // A quarter arc over given limits: the box of the quarter, not of the circle.
  const KORCrvLimits quarter(0.0, KORPI, circle->GetParamReference());
  circle->GetBox(quarter, box);
  KORMathBox sampled;
  for (int i = 0; i <= 2000; ++i)
    sampled.AddInside(KOREvalAt(circle, KORPI * i / 2000.0).point);
  EXPECT_TRUE(box.IsContaining(sampled));
  EXPECT_TRUE(sampled.IsContaining(box, 1e-5));
  EXPECT_EQ(KORRaisedBy([&] { circle->GetInternalMaxBoundingBox(2, box); }).id, 0x20006u);
}

TEST_F(KORCircleTOVTest, ASimilitudeMovesACircleToACircleAndAStretchTurnsItIntoAnEllipse)
{
  KORCircle* circle = Circle(1.0, 0.25, 2.5);
  const KORMathTransformation rotation(0.7, KORMathLine(KORMathPoint(1.0, 1.0, 0.0), KORMathVector(0.0, 1.0, 1.0)));
  const KORMathTransformation similitude = KORMathTransformation(KORMathPoint(0.0, 3.0, 0.0), 3.0) * rotation;
  const KORMathTransformation stretch(2.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.5, 1.0, 2.0, 3.0);
  struct Case
  {
    const char* name;
    KORMathTransformation transformation;
    bool circular;
  };
  for (const Case& c : {Case{"similitude", similitude, true}, Case{"stretch", stretch, false}})
  {
    KORTransfoManager manager(c.transformation, Factory(), KORTransfoManager::KORTransfoDuplicateAll);
    manager.Add(circle, nullptr);
    manager.Run();
    auto* image = dynamic_cast<KORCurve*>(manager.ReadImage(circle));
    ASSERT_NE(image, nullptr) << c.name;
    EXPECT_EQ(image->IsAKindOf("KORCircle"), c.circular ? 1 : 0) << c.name;
    EXPECT_EQ(image->IsAKindOf("KOREllipse"), c.circular ? 0 : 1) << c.name;
    KORMathTransformation1D* map = nullptr;
    const bool mapped = manager.RetrieveTransfoW(circle, map) && map;
    for (double w = 0.25; w <= 2.5; w += 0.25)
    {
      const double imageParam = mapped ? map->Apply(w) : w;
      KORExpectNearPoint(KOREvalAt(image, imageParam).point, c.transformation.Apply(KOREvalAt(circle, w).point),
                         1e-10);
    }
  }
  KORTransfoManager inPlace(stretch, Factory(), KORTransfoManager::KORTransfoReplaceAll);
  inPlace.Add(circle, nullptr);
  EXPECT_EQ(KORRaisedBy([&] { KORImplOf<KORCircleTOV>(circle)->Move3D(inPlace); }).text, "KORCircleTOV::Move3D");
}

TEST_F(KORCircleTOVTest, RotationsAboutTheAxisAndMirrorsKeepTheCircle)
{
  KORCircle* circle = Circle(1.0, 0.0, KOR2PI);
  const KORMathLine axis(kCirclePlane.GetOrigin(), KORMathVector(kCirclePlane.GetNormal()));
  KORMathTransformation1D map;
  ASSERT_EQ(circle->IsInvariant(KORMathTransformation(0.5, axis), &map), 1);
  EXPECT_DOUBLE_EQ(map.GetMatrix1D(), 1.0);
  EXPECT_NEAR(map.GetVector1D(), 0.5, 1e-12);

  // A mirror through the plane of the normal and U reverses the parameter.
  const KORMathPoint o = kCirclePlane.GetOrigin();
  const KORMathVector v = kCirclePlane.GetSecondDirection();
  const double d = KORMathVector(o.GetX(), o.GetY(), o.GetZ()) * v;
  const KORMathTransformation mirror(1 - 2 * v.GetX() * v.GetX(), -2 * v.GetX() * v.GetY(), -2 * v.GetX() * v.GetZ(),
                                     -2 * v.GetX() * v.GetY(), 1 - 2 * v.GetY() * v.GetY(), -2 * v.GetY() * v.GetZ(),
                                     -2 * v.GetX() * v.GetZ(), -2 * v.GetY() * v.GetZ(), 1 - 2 * v.GetZ() * v.GetZ(),
                                     2 * d * v.GetX(), 2 * d * v.GetY(), 2 * d * v.GetZ());
  ASSERT_EQ(circle->IsInvariant(mirror, &map), 1);
  EXPECT_DOUBLE_EQ(map.GetMatrix1D(), -1.0);
  for (double w : {0.3, 2.0, 5.0})
    KORExpectNearPoint(KOREvalAt(circle, map.Apply(w)).point, mirror.Apply(KOREvalAt(circle, w).point), 1e-12);
  EXPECT_EQ(circle->IsInvariant(KORMathTransformation(KORMathVector(0.0, 0.0, 1.0)), &map), 0);
}

TEST_F(KORCircleTOVTest, EvaluationIntoSetsSamplesTheLimitsEvenly)
{
  KORCircle* circle = Circle(2.0, 0.0, KORPI);
  const KORCrvLimits limits(0.0, KOR2PI, circle->GetParamReference());
  KORMathSetOfPoints points(5);
  KORMathSetOfVectors firsts(5);
  KORMathSetOfPoints* pointsOut = &points;
  KORMathSetOfVectors* firstsOut = &firsts;
  KORMathSetOfVectors* secondsOut = nullptr;
  circle->Eval(limits, 3, pointsOut, firstsOut, secondsOut);
  for (long i = 0; i < 5; ++i)
  {
    const KORCurveSample expected = KOREvalAt(circle, KORPI * i / 2.0);
    KORExpectNearPoint(points.GetPoint(i), expected.point, 1e-14);
    KORExpectNearVector(firsts.GetVector(i), expected.d1, 1e-14);
  }
  EXPECT_EQ(KORRaisedBy([&] { circle->Eval(limits, 9, pointsOut, firstsOut, secondsOut); }).id, 0x20006u);
  KORMathSetOfPoints single(1);
  KORMathSetOfPoints* singleOut = &single;
  EXPECT_EQ(KORRaisedBy([&] { circle->Eval(limits, 1, singleOut, firstsOut, secondsOut); }).id, 0x20005u);
}
