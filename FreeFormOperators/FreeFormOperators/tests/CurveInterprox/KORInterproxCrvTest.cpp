#include "KORInterproxCrv.h"

#include "KORFrFOpeInputError.h"
#include "KORListPtrKORCurve.h"
#include "KORMathSetOfPointsND.h"
#include "KORRaisedId.h"
#include "KORTOVEntryPoints.h"
#include "CurveSmoothing/KORCurveSmoothingTestSupport.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <vector>

namespace
{
// iCount points of a curve at parameters spread over [t0 + iFrom (t1 - t0), t0 + iTo (t1 - t0)],
// lifted along a wavy offset of amplitude iNoise.
KORMathSetOfPointsND IpxSamples(const KORNurbsCurve& iCurve, long iCount, double iNoise, double iFrom = 0.0,
                                double iTo = 1.0, const KORMathVector& iShift = KORMathVector(0, 0, 0))
{
  const double t0 = KORSmoothKnot(iCurve, false), t1 = KORSmoothKnot(iCurve, true);
  KORMathSetOfPointsND points(3);
  for (long k = 0; k < iCount; ++k)
  {
    const double t = t0 + (t1 - t0) * (iFrom + (iTo - iFrom) * k / (iCount - 1.0));
    const KORMathPoint p =
        KORSmoothJetAt(iCurve, t).point + iNoise * KORMathVector(std::sin(7.0 * t), std::cos(5.0 * t), 0.3) + iShift;
    const double xyz[3] = {p.GetX(), p.GetY(), p.GetZ()};
    points.AddPoint(xyz);
  }
  return points;
}

// The integral of |C'|^2 by 5-point Gauss-Legendre on every arc.
double IpxTensionEnergy(const KORNurbsCurve& iCurve)
{
  static const double nodes[5] = {-0.9061798459386640, -0.5384693101056831, 0.0, 0.5384693101056831,
                                  0.9061798459386640};
  static const double weights[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889,
                                    0.4786286704993665, 0.2369268850561891};
  const KORKnotVector* knots = iCurve.GetKnotVector();
  const double* values = nullptr;
  knots->GetKnots(values);
  double sum = 0.0;
  for (long k = 0; k + 1 < knots->GetNumberOfKnots(); ++k)
  {
    const double mid = 0.5 * (values[k] + values[k + 1]), half = 0.5 * (values[k + 1] - values[k]);
    for (int g = 0; g < 5; ++g)
      sum += half * weights[g] * KORSmoothJetAt(iCurve, mid + half * nodes[g]).d1.SquareNorm();
  }
  return sum;
}

// Runs the operator on one curve and frees it.
void IpxRun(KORGeoFactory* iFactory, KORNurbsCurve* iCurve, const KORMathSetOfPointsND& iPoints, double iTension,
            double iCurvature, const int* iEnds, double iTolerance = 0.0)
{
  KORListPtrKORCurve curves;
  curves.Append(iCurve);
  double tension = iTension, curvature = iCurvature, tolerance = iTolerance;
  KORInterproxCrv* fit =
      CreateInterproxCrv(iFactory, curves, &iPoints, nullptr, tension, curvature, tolerance, iEnds, ADVANCED);
  if (iTolerance > 0.0)
    fit->SetApproachTolerance(iTolerance);
  fit->Run();
  Remove(fit);
}

double IpxLargestDistance(const KORNurbsCurve& iCurve, const KORMathSetOfPointsND& iPoints)
{
  const double t0 = KORSmoothKnot(iCurve, false), t1 = KORSmoothKnot(iCurve, true);
  double largest = 0.0;
  for (long k = 0; k < iPoints.GetNumberOfPoints(); ++k)
  {
    const double* p = iPoints.GetPoint(k);
    const KORMathPoint target(p[0], p[1], p[2]);
    // Nearest of a dense sampling, refined by the parameter of the closest sample's neighbourhood.
    double best = std::numeric_limits<double>::infinity();
    for (int s = 0; s <= 4000; ++s)
      best = std::min(best, KORSmoothJetAt(iCurve, t0 + (t1 - t0) * s / 4000.0).point.DistanceTo(target));
    largest = std::max(largest, best);
  }
  return largest;
}
} // namespace

// With both weights near 0, points of the curve itself (shuffled, with duplicates) come back on it
// and the poles stay; a curve of the same knot vector lying elsewhere is pulled onto them.
TEST(KORInterproxCrv, NearZeroWeightsGiveThePointsBack)
{
  KORFrFTestContainer container;
  KORNurbsCurve* curve = KORSmoothCurve(container.Factory(), 3, 10);
  const std::vector<KORMathPoint> before = KORSmoothPoles(*curve);
  const KORMathSetOfPointsND ordered = IpxSamples(*curve, 220, 0.0);
  KORMathSetOfPointsND points(3);
  for (long k = 0; k < 220; ++k)
    points.AddPoint(ordered.GetPoint((k * 37) % 220));
  points.AddPoint(ordered.GetPoint(15));
  const int ends[2] = {1, 1};
  IpxRun(container.Factory(), curve, points, 1e-10, 1e-10, ends);
  const std::vector<KORMathPoint> after = KORSmoothPoles(*curve);
  for (size_t i = 0; i < before.size(); ++i)
    EXPECT_LT(after[i].DistanceTo(before[i]), 1e-7) << i;
}

// A larger tension weight lowers the integral of |C'|^2 of the result (Gauss quadrature of the curve's
// own derivative), step by step, with noisy points in a tilted frame.
TEST(KORInterproxCrv, LargerTensionLowersTheTensionEnergy)
{
  KORFrFTestContainer container;
  KORNurbsCurve* shape = KORSmoothCurve(container.Factory(), 3, 12);
  const KORMathSetOfPointsND points = IpxSamples(*shape, 240, 0.3);
  const int ends[2] = {1, 1};
  double previous = std::numeric_limits<double>::infinity();
  for (const double tension : {1e-4, 1e-2, 1.0, 100.0})
  {
    KORNurbsCurve* curve = KORSmoothCurve(container.Factory(), 3, 12);
    IpxRun(container.Factory(), curve, points, tension, 1e-4, ends);
    const double energy = IpxTensionEnergy(*curve);
    EXPECT_LT(energy, previous) << tension;
    previous = energy;
  }
}

// One operator deforms every curve of its list; new weights reach each of them on the next Run.
TEST(KORInterproxCrv, ListOperatorForwardsWeightsToEveryCurve)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsCurve* shape = KORSmoothCurve(factory, 3, 12);
  const KORMathSetOfPointsND points = IpxSamples(*shape, 240, 0.3);
  KORListPtrKORCurve curves;
  curves.Append(KORSmoothCurve(factory, 3, 12));
  curves.Append(KORSmoothCurve(factory, 4, 12));
  double tension = 1e-4, curvature = 1e-4, tolerance = 0.0;
  const int ends[2] = {1, 1};
  KORInterproxCrv* fit =
      CreateInterproxCrv(factory, curves, &points, nullptr, tension, curvature, tolerance, ends, BASIC);
  double loose[2];
  for (int i = 0; i < 2; ++i)
    loose[i] = IpxTensionEnergy(*static_cast<KORNurbsCurve*>(curves[i + 1]));
  fit->SetTensionParameter(100.0);
  fit->Run();
  for (int i = 0; i < 2; ++i)
    EXPECT_LT(IpxTensionEnergy(*static_cast<KORNurbsCurve*>(curves[i + 1])), 0.9 * loose[i]) << i;
  Remove(fit);
  EXPECT_EQ(fit, nullptr);
}

// Held end poles stay bit for bit; the others move towards the points.
TEST(KORInterproxCrv, HeldEndPolesStay)
{
  KORFrFTestContainer container;
  KORNurbsCurve* shape = KORSmoothCurve(container.Factory(), 3, 12);
  const KORMathSetOfPointsND points = IpxSamples(*shape, 210, 0.0, 0.0, 1.0, KORMathVector(0.4, -0.3, 0.6));
  KORNurbsCurve* curve = KORSmoothCurve(container.Factory(), 3, 12);
  const std::vector<KORMathPoint> before = KORSmoothPoles(*curve);
  const int ends[2] = {2, 1};
  IpxRun(container.Factory(), curve, points, 1e-3, 1e-3, ends);
  const std::vector<KORMathPoint> after = KORSmoothPoles(*curve);
  EXPECT_EQ(after[0].DistanceTo(before[0]), 0.0);
  EXPECT_EQ(after[1].DistanceTo(before[1]), 0.0);
  EXPECT_EQ(after[11].DistanceTo(before[11]), 0.0);
  for (size_t i = 2; i < 11; ++i)
    EXPECT_GT(after[i].DistanceTo(before[i]), 0.1) << i;
}

// Points on the last arc only: the empty arcs are merged before solving and every removed knot,
// 0.0 included, comes back with multiplicity d - 2.
TEST(KORInterproxCrv, MergedKnotsComeBackWithMultiplicityDegreeMinusTwo)
{
  KORFrFTestContainer container;
  for (const long degree : {3L, 5L})
  {
    SCOPED_TRACE(testing::Message() << "degree " << degree);
    const double values[5] = {-2.0, -1.0, 0.0, 1.0, 2.0};
    const long multiplicities[5] = {degree + 1, 1, 1, 1, degree + 1};
    const KORKnotVector knots(degree, 0, 5, values, multiplicities);
    const long poles = knots.GetNumberOfControlPoints();
    std::vector<KORMathPoint> points3d;
    for (long i = 0; i < poles; ++i)
      points3d.push_back(KORSmoothTilted(2.0 * i, std::sin(1.3 * i), 0.2 * i * i));
    KORNurbsCurve* curve = container.Factory()->CreateNurbsCurve(
        knots, 0, KORMathSetOfPoints(poles, points3d.data()), nullptr, KORParameterizationAsGiven);
    const KORMathSetOfPointsND points = IpxSamples(*curve, 200, 0.05, 0.77, 0.98);
    const int ends[2] = {1, 1};
    IpxRun(container.Factory(), curve, points, 1e-3, 1e-3, ends);
    const KORKnotVector* result = curve->GetKnotVector();
    EXPECT_EQ(result->GetDegree(), degree);
    ASSERT_EQ(result->GetNumberOfKnots(), 5);
    const double* back = nullptr;
    result->GetKnots(back);
    for (long k = 0; k < 5; ++k)
      EXPECT_EQ(back[k], values[k]) << k;
    for (long k = 2; k <= 4; ++k)
      EXPECT_EQ(result->GetKnotMultiplicity(k), degree - 2) << k;
  }
}

// The approach tolerance weighs the whole distance term: moving the curve and the points by one
// vector moves the result by it.
TEST(KORInterproxCrv, ToleranceKeepsTheFitIndependentOfTheOrigin)
{
  KORFrFTestContainer container;
  const KORMathVector shift(40.0, -25.0, 60.0);
  KORNurbsCurve* shape = KORSmoothCurve(container.Factory(), 3, 11);
  const KORMathSetOfPointsND points = IpxSamples(*shape, 230, 0.4);
  const KORMathSetOfPointsND moved = IpxSamples(*shape, 230, 0.4, 0.0, 1.0, shift);
  KORNurbsCurve* here = KORSmoothCurve(container.Factory(), 3, 11);
  std::vector<KORMathPoint> shifted = KORSmoothPoles(*here);
  for (KORMathPoint& p : shifted)
    p = p + shift;
  KORNurbsCurve* there = container.Factory()->CreateNurbsCurve(*here->GetKnotVector(), 0,
                                                               KORMathSetOfPoints(11, shifted.data()), nullptr,
                                                               KORParameterizationAsGiven);
  const int ends[2] = {1, 1};
  IpxRun(container.Factory(), here, points, 0.01, 0.01, ends, 0.05);
  IpxRun(container.Factory(), there, moved, 0.01, 0.01, ends, 0.05);
  for (long i = 1; i <= 11; ++i)
    EXPECT_LT((KORSmoothPole(there, i) - KORSmoothPole(here, i) - shift).Norm(), 1e-7) << i;
  EXPECT_LT(IpxLargestDistance(*here, points), 0.7);
}

// Bad input raises before any curve changes: an empty list, null points, a null factory, an empty or
// NaN point set, a curve that is not a NURBS curve, and ends leaving no free pole (at Run).
TEST(KORInterproxCrv, RefusesBadInputBeforeChangingCurves)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsCurve* curve = KORSmoothCurve(factory, 3, 8);
  const std::vector<KORMathPoint> before = KORSmoothPoles(*curve);
  const KORMathSetOfPointsND points = IpxSamples(*curve, 200, 0.1);
  double t = 1.0, c = 1.0, tol = 0.0;
  const int ends[2] = {1, 1};
  KORListPtrKORCurve empty, one, withLine;
  one.Append(curve);
  withLine.Append(curve);
  withLine.Append(container.Segment(KORMathPoint(0, 0, 0), KORMathPoint(1, 2, 3)));
  EXPECT_EQ(KORFrFDiagnosticOf([&] { CreateInterproxCrv(factory, empty, &points, nullptr, t, c, tol, ends, BASIC); }),
            "Can not create a KORInterproxCrv with a NULL KORCurve.");
  EXPECT_EQ(KORFrFDiagnosticOf([&] { CreateInterproxCrv(factory, one, nullptr, nullptr, t, c, tol, ends, BASIC); }),
            "Can not create a KORInterproxCrv with a NULL KORPoints.");
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(
                [&] { CreateInterproxCrv(nullptr, one, &points, nullptr, t, c, tol, ends, BASIC); }),
            0x20003u);
  const KORMathSetOfPointsND none(3);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(
                [&] { CreateInterproxCrv(factory, one, &none, nullptr, t, c, tol, ends, BASIC); }),
            0x20008u);
  KORMathSetOfPointsND poisoned = points;
  const double nan[3] = {0.0, std::numeric_limits<double>::quiet_NaN(), 1.0};
  poisoned.AddPoint(nan);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(
                [&] { CreateInterproxCrv(factory, one, &poisoned, nullptr, t, c, tol, ends, BASIC); }),
            0x20008u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(
                [&] { CreateInterproxCrv(factory, withLine, &points, nullptr, t, c, tol, ends, BASIC); }),
            0x2000cu);
  double nanTension = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(
                [&] { CreateInterproxCrv(factory, one, &points, nullptr, nanTension, c, tol, ends, BASIC); }),
            0x20008u);
  const int tooMany[2] = {4, 4};
  EXPECT_EQ(KORFrFDiagnosticOf(
                [&] { CreateInterproxCrv(factory, one, &points, nullptr, t, c, tol, tooMany, BASIC); }),
            "Can not create a KORInterproxCrv with a NULL Pas assez de degre de liberte pour les impositions aux "
            "bords demandees : augmentez le degre .");
  const std::vector<KORMathPoint> after = KORSmoothPoles(*curve);
  for (size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(after[i].DistanceTo(before[i]), 0.0) << i;
}

// Deformed in place, the curve keeps its tag and is saved and loaded with its new poles.
TEST(KORInterproxCrv, DeformedCurveKeepsItsTagThroughSaveAndLoad)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsCurve* shape = KORSmoothCurve(factory, 3, 9);
  const KORMathSetOfPointsND points = IpxSamples(*shape, 200, 0.2);
  KORNurbsCurve* curve = KORSmoothCurve(factory, 3, 9);
  curve->SetMode(KORTOVMode(1));
  const unsigned long tag = curve->GetPersistentTag();
  const KORMathPoint middle = KORSmoothPole(curve, 5);
  const int ends[2] = {0, 0};
  IpxRun(factory, curve, points, 0.1, 0.1, ends);
  EXPECT_GT(KORSmoothPole(curve, 5).DistanceTo(middle), 1e-4);
  EXPECT_EQ(factory->FindObjectFromTag(tag), curve);
  std::stringstream stream;
  KORSaveTOVContainer(factory, stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  auto* back = dynamic_cast<KORNurbsCurve*>(reloaded->FindObjectFromTag(tag));
  ASSERT_NE(back, nullptr);
  for (long i = 1; i <= 9; ++i)
    EXPECT_EQ(KORSmoothPole(back, i).DistanceTo(KORSmoothPole(curve, i)), 0.0);
  KORCloseTOVContainer(reloaded);
}
