#include "KORInterpolPtToNurbsCrv.h"
#include "KORInterpolPtToPNurbs.h"
#include "KORCrvParam.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPointsND.h"
#include "KORNurbsCurve.h"
#include "KORPNurbs.h"
#include "KORPlane.h"
#include "KORRaisedId.h"
#include "KORSurParam.h"
#include "Interpolation/KORInterpolTestSupport.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <random>
#include <sstream>
#include <vector>

namespace
{
struct InterpolCrvDeleter
{
  void operator()(KORInterpolPtToNurbsCrv* iOperator) const { Remove(iOperator); }
};
using InterpolCrvPtr = std::unique_ptr<KORInterpolPtToNurbsCrv, InterpolCrvDeleter>;

// A point set of dimension 4 whose coordinates 0 to 2 are the points and 3 a spare value.
KORMathSetOfPointsND InterpolSet(const std::vector<KORMathPoint>& iPoints)
{
  KORMathSetOfPointsND set(4);
  for (const KORMathPoint& p : iPoints)
  {
    const double coords[4] = {p.GetX(), p.GetY(), p.GetZ(), -7.0};
    set.AddPoint(coords);
  }
  return set;
}

// A frame tilted about two axes and moved off the origin.
KORMathPoint InterpolTilted(double iX, double iY, double iZ)
{
  const double a = 0.7, b = -0.4;
  const double x1 = iX * std::cos(a) - iY * std::sin(a), y1 = iX * std::sin(a) + iY * std::cos(a);
  const double y2 = y1 * std::cos(b) - iZ * std::sin(b), z2 = y1 * std::sin(b) + iZ * std::cos(b);
  return KORMathPoint(x1 + 120.0, y2 - 35.0, z2 + 60.0);
}

std::vector<KORMathPoint> InterpolHelix(long iCount, double iTurns)
{
  std::vector<KORMathPoint> points;
  for (long i = 0; i < iCount; ++i)
  {
    const double t = 2.0 * std::numbers::pi * iTurns * i / (iCount - 1.0);
    points.push_back(InterpolTilted(10.0 * std::cos(t), 10.0 * std::sin(t), 5.0 * t / (2.0 * std::numbers::pi)));
  }
  return points;
}

std::vector<KORMathPoint> InterpolNoisy(long iCount)
{
  std::mt19937 random(17);
  std::uniform_real_distribution<double> noise(-0.3, 0.3), step(0.2, 2.0);
  std::vector<KORMathPoint> points;
  double x = 0.0;
  for (long i = 0; i < iCount; ++i, x += step(random))
    points.push_back(InterpolTilted(x, std::sin(0.3 * x) + noise(random), noise(random)));
  return points;
}

// Every point is met at its knot, relative to the size of the coordinates.
void InterpolExpectThroughPoints(const KORFrFNurbsMultiForm& iForm, const std::vector<KORMathPoint>& iPoints)
{
  ASSERT_EQ(iForm.GetKnotVector()->GetNumberOfKnots(), static_cast<long>(iPoints.size()));
  for (size_t i = 0; i < iPoints.size(); ++i)
  {
    const KORMathPoint p = KORInterpolEvalForm(iForm, KORInterpolKnot(iForm, static_cast<long>(i))).Point();
    EXPECT_LT(p.DistanceTo(iPoints[i]), 1e-12 * (1.0 + iPoints[i].DistanceTo(KORMathPoint(0, 0, 0)))) << i;
  }
}

std::unique_ptr<KORFrFNurbsMultiForm> InterpolRun(KORGeoFactory* iFactory, const KORMathSetOfPointsND& iSet)
{
  const long i0 = 0, i1 = 1, i2 = 2;
  InterpolCrvPtr interpol(CreateInterpolPtToNurbsCrv(iFactory, &iSet, i0, i1, i2, BASIC));
  return std::unique_ptr<KORFrFNurbsMultiForm>(interpol->GetNurbsMultiForm());
}
} // namespace

// Helices, noisy points and a closed circle, in a tilted frame off the origin: a cubic through every
// point at its knot, simple inner knots and n + 2 poles (a closed set: a periodic curve).
TEST(KORInterpolPtToNurbsCrv, CubicThroughEveryPoint)
{
  KORFrFTestContainer container;
  std::vector<KORMathPoint> circle;
  for (long i = 0; i <= 24; ++i)
  {
    const double t = 2.0 * std::numbers::pi * (i % 24) / 24.0;
    circle.push_back(InterpolTilted(8.0 * std::cos(t), 8.0 * std::sin(t), 0.0));
  }
  const struct
  {
    const char* name;
    std::vector<KORMathPoint> points;
    bool periodic;
  } cases[] = {{"three points", {InterpolTilted(0, 0, 0), InterpolTilted(1, 2, 0), InterpolTilted(3, 1, 1)}, false},
               {"helix", InterpolHelix(61, 3.0), false},
               {"noisy", InterpolNoisy(80), false},
               {"closed circle", circle, true}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORMathSetOfPointsND set = InterpolSet(c.points);
    set.SetPeriodic(c.periodic);
    const auto form = InterpolRun(container.Factory(), set);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetKnotVector()->GetDegree(), 3);
    EXPECT_EQ(form->GetDimension(), 3);
    EXPECT_EQ(form->IsRational(), 0);
    InterpolExpectThroughPoints(*form, c.points);
    if (c.periodic)
      continue;
    EXPECT_EQ(form->GetNumberOfCPsByForm(), static_cast<long>(c.points.size()) + 2);
    for (long k = 2; k < form->GetKnotVector()->GetNumberOfKnots(); ++k)
      EXPECT_EQ(form->GetKnotVector()->GetKnotMultiplicity(k), 1) << k;
  }
}

// On an imposed cubic knot vector of uneven knots the spline of points sampled from a cubic
// polynomial is that polynomial: values and derivatives agree everywhere, not only at the knots.
TEST(KORInterpolPtToNurbsCrv, ImposedCubicKnotsReproduceACubicPolynomial)
{
  KORFrFTestContainer container;
  const std::vector<double> knots = {-1.0, -0.6, 0.1, 0.25, 1.3, 2.0, 2.2};
  auto cubic = [](double t) {
    return InterpolTilted(2.0 + t - 3.0 * t * t + 0.5 * t * t * t, -1.0 + 2.0 * t * t, 4.0 * t - t * t * t);
  };
  std::vector<KORMathPoint> points;
  for (double t : knots)
    points.push_back(cubic(t));
  const KORMathSetOfPointsND set = InterpolSet(points);
  const KORKnotVector imposed(0, static_cast<long>(knots.size()), knots.data(), 2);
  const long i0 = 0, i1 = 1, i2 = 2;
  InterpolCrvPtr interpol(CreateInterpolPtToNurbsCrv(container.Factory(), &set, i0, i1, i2, ADVANCED));
  interpol->SetImposedKnotVector(&imposed);
  interpol->Run();
  const std::unique_ptr<KORFrFNurbsMultiForm> form(interpol->GetNurbsMultiForm());
  for (int i = 0; i <= 300; ++i)
  {
    const double t = knots.front() + (knots.back() - knots.front()) * i / 300.0;
    EXPECT_LT(KORInterpolEvalForm(*form, t).Point().DistanceTo(cubic(t)), 1e-11) << t;
  }
}

// Two points: a segment of degree 1 on [0, 1]; on an imposed one-arc knot vector of degree 5, a
// quintic of six poles through both; picking coordinates 2, 1, 0 mirrors the result in x = z.
TEST(KORInterpolPtToNurbsCrv, TwoPointsImposedDegreeAndPickedCoordinates)
{
  KORFrFTestContainer container;
  const std::vector<KORMathPoint> ends = {InterpolTilted(1, 2, 3), InterpolTilted(-4, 0.5, 2)};
  const KORMathSetOfPointsND two = InterpolSet(ends);
  const auto segment = InterpolRun(container.Factory(), two);
  EXPECT_EQ(segment->GetKnotVector()->GetDegree(), 1);
  EXPECT_EQ(segment->GetNumberOfCPsByForm(), 2);
  EXPECT_EQ(KORInterpolKnot(*segment, 0), 0.0);
  EXPECT_EQ(KORInterpolKnot(*segment, 1), 1.0);
  InterpolExpectThroughPoints(*segment, ends);

  const long i0 = 0, i1 = 1, i2 = 2;
  const double quinticKnots[2] = {3.0, 7.5};
  const long multiplicities[2] = {6, 6};
  const KORKnotVector quinticVector(5, 0, 2, quinticKnots, multiplicities);
  InterpolCrvPtr interpol(CreateInterpolPtToNurbsCrv(container.Factory(), &two, i0, i1, i2, ADVANCED));
  interpol->SetImposedKnotVector(&quinticVector);
  interpol->Run();
  interpol->Run();
  const std::unique_ptr<KORFrFNurbsMultiForm> quintic(interpol->GetNurbsMultiForm());
  EXPECT_EQ(quintic->GetKnotVector()->GetDegree(), 5);
  EXPECT_EQ(quintic->GetNumberOfCPsByForm(), 6);
  InterpolExpectThroughPoints(*quintic, ends);

  const std::vector<KORMathPoint> helix = InterpolHelix(15, 1.0);
  const KORMathSetOfPointsND set = InterpolSet(helix);
  const auto direct = InterpolRun(container.Factory(), set);
  const long m0 = 2, m1 = 1, m2 = 0;
  InterpolCrvPtr mirror(CreateInterpolPtToNurbsCrv(container.Factory(), &set, m0, m1, m2, BASIC));
  const std::unique_ptr<KORFrFNurbsMultiForm> mirrored(mirror->GetNurbsMultiForm());
  ASSERT_EQ(mirrored->GetNumberOfCPsByForm(), direct->GetNumberOfCPsByForm());
  for (long p = 1; p <= direct->GetNumberOfCPsByForm(); ++p)
  {
    const KORMathPoint a = direct->GetOneControlPoint(p, 1), b = mirrored->GetOneControlPoint(p, 1);
    EXPECT_LT(KORMathPoint(a.GetZ(), a.GetY(), a.GetX()).DistanceTo(b), 1e-12 * 200.0) << p;
  }
}

// Getters answer null before Run; the curve is created once and refilled by later runs; every
// multiform asked for is a new object.
TEST(KORInterpolPtToNurbsCrv, CurveIsCreatedOnceAndRefilled)
{
  KORFrFTestContainer container;
  const KORMathSetOfPointsND first = InterpolSet(InterpolHelix(20, 1.0));
  const std::vector<KORMathPoint> noisy = InterpolNoisy(30);
  const KORMathSetOfPointsND second = InterpolSet(noisy);
  const long i0 = 0, i1 = 1, i2 = 2;
  InterpolCrvPtr interpol(CreateInterpolPtToNurbsCrv(container.Factory(), &first, i0, i1, i2, ADVANCED));
  EXPECT_EQ(interpol->GetNurbsCurve(), nullptr);
  EXPECT_EQ(interpol->GetNurbsMultiForm(), nullptr);
  interpol->Run();
  KORNurbsCurve* curve = interpol->GetNurbsCurve();
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(interpol->GetNurbsCurve(), curve);
  const std::unique_ptr<KORFrFNurbsMultiForm> a(interpol->GetNurbsMultiForm()), b(interpol->GetNurbsMultiForm());
  EXPECT_NE(a.get(), b.get());

  interpol->SetGlobalPoints(&second, i0, i1, i2);
  interpol->Run();
  EXPECT_EQ(interpol->GetNurbsCurve(), curve);
  EXPECT_EQ(curve->GetKnotVector()->GetNumberOfKnots(), static_cast<long>(noisy.size()));
  const double* knots = nullptr;
  curve->GetKnotVector()->GetKnots(knots);
  for (size_t i = 0; i < noisy.size(); ++i)
  {
    KORCrvParam param;
    curve->CreateParam(knots[i], param);
    EXPECT_LT(curve->EvalPoint(param).DistanceTo(noisy[i]), 1e-10) << i;
  }
}

// Bad input raises a free-form input error before anything changes: a failed Run keeps the previous
// result, and never leaves a pole that is not a number.
TEST(KORInterpolPtToNurbsCrv, BadInputsAreRefusedAndKeepTheResult)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathSetOfPointsND good = InterpolSet(InterpolHelix(10, 1.0));
  const KORMathSetOfPointsND empty(4), one = InterpolSet({KORMathPoint(1, 2, 3)});
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const KORMathSetOfPointsND withNaN = InterpolSet({KORMathPoint(0, 0, 0), KORMathPoint(1, nan, 0), KORMathPoint(2, 0, 1)});
  const long i0 = 0, i1 = 1, i2 = 2, bad = 4, negative = -1;
  const struct
  {
    const char* name;
    std::function<void()> call;
    unsigned int id;
  } cases[] = {
    {"null factory", [&] { CreateInterpolPtToNurbsCrv(nullptr, &good, i0, i1, i2, BASIC); }, 0x20003u},
    {"null points", [&] { CreateInterpolPtToNurbsCrv(factory, nullptr, i0, i1, i2, BASIC); }, 0x20003u},
    {"index past the dimension", [&] { CreateInterpolPtToNurbsCrv(factory, &good, i0, i1, bad, BASIC); }, 0x20008u},
    {"negative index", [&] { CreateInterpolPtToNurbsCrv(factory, &good, negative, i1, i2, BASIC); }, 0x20008u},
    {"no point", [&] { CreateInterpolPtToNurbsCrv(factory, &empty, i0, i1, i2, BASIC); }, 0x2000du},
    {"one point", [&] { CreateInterpolPtToNurbsCrv(factory, &one, i0, i1, i2, BASIC); }, 0x2000du},
    {"not a number", [&] { CreateInterpolPtToNurbsCrv(factory, &withNaN, i0, i1, i2, BASIC); }, 0x20008u},
  };
  for (const auto& c : cases)
    EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(c.call), c.id) << c.name;

  InterpolCrvPtr interpol(CreateInterpolPtToNurbsCrv(factory, &good, i0, i1, i2, BASIC));
  const std::unique_ptr<KORFrFNurbsMultiForm> before(interpol->GetNurbsMultiForm());
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { interpol->SetGlobalPoints(&good, i0, bad, i2); }), 0x20008u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { interpol->SetGlobalPoints(nullptr, i0, i1, i2); }), 0x20003u);
  interpol->SetGlobalPoints(&withNaN, i0, i1, i2);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { interpol->Run(); }), 0x20008u);
  const std::unique_ptr<KORFrFNurbsMultiForm> after(interpol->GetNurbsMultiForm());
  ASSERT_EQ(after->GetNumberOfCPsByForm(), before->GetNumberOfCPsByForm());
  for (long p = 1; p <= after->GetNumberOfCPsByForm(); ++p)
    EXPECT_EQ(after->GetOneControlPoint(p, 1).DistanceTo(before->GetOneControlPoint(p, 1)), 0.0);

  // A repeated point is interpolated with finite poles.
  const std::vector<KORMathPoint> repeated = {KORMathPoint(0, 0, 0), KORMathPoint(1, 1, 0), KORMathPoint(1, 1, 0),
                                              KORMathPoint(3, 0, 1)};
  const KORMathSetOfPointsND twice = InterpolSet(repeated);
  interpol->SetGlobalPoints(&twice, i0, i1, i2);
  if (KORRaisedId<KORFrFOpeInputError>([&] { interpol->Run(); }) == 0)
  {
    const std::unique_ptr<KORFrFNurbsMultiForm> form(interpol->GetNurbsMultiForm());
    for (long p = 1; p <= form->GetNumberOfCPsByForm(); ++p)
    {
      const KORMathPoint pole = form->GetOneControlPoint(p, 1);
      EXPECT_TRUE(std::isfinite(pole.GetX()) && std::isfinite(pole.GetY()) && std::isfinite(pole.GetZ())) << p;
    }
  }
}

// The curve and a p-curve through (x, z) on a plane are saved with their container and read back.
TEST(KORInterpolPtToNurbsCrv, ResultsSurviveSaveAndLoad)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const std::vector<KORMathPoint> helix = InterpolHelix(40, 2.0);
  const KORMathSetOfPointsND set = InterpolSet(helix);
  const long i0 = 0, i1 = 1, i2 = 2, i3 = 3;
  InterpolCrvPtr interpol(CreateInterpolPtToNurbsCrv(factory, &set, i0, i1, i2, BASIC));
  KORPlane* plane = factory->CreatePlane();
  KORInterpolPtToPNurbs* flat = CreateInterpolPtToPNurbs(factory, &set, i0, i2, i3, plane, ADVANCED);
  EXPECT_EQ(flat->GetPNurbs(), nullptr);
  flat->Run();
  KORCurve* written[2] = {interpol->GetNurbsCurve(), flat->GetPNurbs()};
  ASSERT_NE(written[0], nullptr);
  ASSERT_NE(written[1], nullptr);
  const std::unique_ptr<KORFrFNurbsMultiForm> flatForm(flat->GetNurbsMultiForm());
  EXPECT_EQ(flatForm->GetDimension(), 2);
  for (size_t i = 0; i < helix.size(); ++i)
  {
    KORCrvParam param;
    written[1]->CreateParam(KORInterpolKnot(*flatForm, static_cast<long>(i)), param);
    double u = 0.0, v = 0.0;
    static_cast<KORPNurbs*>(written[1])->EvalPointUV(param).GetParams(u, v);
    EXPECT_LT(std::hypot(u - helix[i].GetX(), v - helix[i].GetZ()), 1e-10) << i;
  }
  Remove(flat);
  EXPECT_EQ(flat, nullptr);

  std::stringstream stream;
  KORSaveTOVContainer(factory, stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  for (KORCurve* curve : written)
  {
    auto* read = dynamic_cast<KORCurve*>(reloaded->FindObjectFromTag(curve->GetPersistentTag()));
    ASSERT_NE(read, nullptr);
    const KORCrvLimits limits = KORFrFLimitsOf(curve);
    for (int i = 0; i <= 200; ++i)
    {
      const double t = limits.GetLowParam() + (limits.GetHighParam() - limits.GetLowParam()) * i / 200.0;
      KORCrvParam a, b;
      curve->CreateParam(t, a);
      read->CreateParam(t, b);
      EXPECT_LT(curve->EvalPoint(a).DistanceTo(read->EvalPoint(b)), 1e-12) << i;
    }
  }
  KORCloseTOVContainer(reloaded);
}

// In the parameter plane an imposed knot vector of degree 5 gives a quintic through every (u, v) on
// the imposed knot values, its knot vector held; the third index is not read.
TEST(KORInterpolPtToPNurbs, ImposedQuinticKnotsInTheParameterPlane)
{
  KORFrFTestContainer container;
  const std::vector<KORMathPoint> uv = {KORMathPoint(0.1, 0.2, 0), KORMathPoint(0.4, 0.9, 0),
                                        KORMathPoint(0.7, 0.3, 0), KORMathPoint(1.3, 0.6, 0),
                                        KORMathPoint(1.8, 1.5, 0)};
  const KORMathSetOfPointsND set = InterpolSet(uv);
  const std::vector<double> knots = {2.0, 2.5, 3.5, 3.75, 5.0};
  const std::vector<long> multiplicities = {6, 2, 1, 3, 6};
  const KORKnotVector quintic(5, 0, 5, knots.data(), multiplicities.data());
  const long i0 = 0, i1 = 1, unused = 99;
  KORInterpolPtToPNurbs* interpol =
    CreateInterpolPtToPNurbs(container.Factory(), &set, i0, i1, unused, container.Factory()->CreatePlane(), ADVANCED);
  interpol->SetImposedKnotVector(&quintic);
  interpol->Run();
  const std::unique_ptr<KORFrFNurbsMultiForm> form(interpol->GetNurbsMultiForm());
  EXPECT_EQ(form->GetDimension(), 2);
  EXPECT_EQ(form->GetKnotVector()->GetDegree(), 5);
  for (size_t i = 0; i < uv.size(); ++i)
  {
    EXPECT_EQ(KORInterpolKnot(*form, static_cast<long>(i)), knots[i]);
    EXPECT_LT(KORInterpolEvalForm(*form, knots[i]).Point().DistanceTo(uv[i]), 1e-12) << i;
  }
  EXPECT_NE(interpol->GetPNurbs(), nullptr);
  Remove(interpol);
}
