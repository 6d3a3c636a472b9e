#include "KORCrvFittingToNupbsArc.h"
#include "KORCrvOneArcProjection.h"
#include "PowerOperators/KORCrvFittingToNupbsArcMk2.h"
#include "PowerOperators/KORCrvOneArcProjectionMk2.h"

#include "KORCartesianPoint.h"
#include "KORMathDirection.h"
#include "KORPlane.h"
#include "KORMathVector2D.h"
#include "KORPCurve.h"
#include "KORRaisedId.h"
#include "PowerOperators/KORPowerTestSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>

namespace
{
struct OneArcRemover
{
  void operator()(KORCrvFittingToNupbsArc* iOperator) const { Remove(iOperator); }
};
using OneArcPtr = std::unique_ptr<KORCrvFittingToNupbsArc, OneArcRemover>;

struct OneArcProjectionPtrRemover
{
  void operator()(KORCrvOneArcProjection* iOperator) const { Remove(iOperator); }
};
using OneArcProjectionPtr = std::unique_ptr<KORCrvOneArcProjection, OneArcProjectionPtrRemover>;

// A plane of the tilted frame: its parameters are the frame's x and y.
KORSurface* OneArcPlane(KORGeoFactory* iFactory)
{
  const KORMathAxis frame = KitFrame();
  return iFactory->CreatePlane(KORMathPlane(frame.GetOrigin(), frame.GetFirstDirection(), frame.GetSecondDirection()));
}

KORMathPoint OneArcUV(const KORPCurve* iCurve, double iT)
{
  KORCrvParam param;
  iCurve->CreateParam(iT, param);
  KORSurParam uv;
  iCurve->EvalUV(param, KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
  return KORMathPoint(uv.GetParamU(), uv.GetParamV(), 0.0);
}

// The result's degree and number of distinct knots.
void OneArcShape(const KORCurve* iResult, long& oDegree, long& oKnots)
{
  oDegree = iResult->GetKnotVector()->GetDegree();
  oKnots = iResult->GetKnotVector()->GetNumberOfKnots();
}

// The largest gap at equal parameters over [iLow, iHigh], in 3D or in the parameter plane.
double OneArcGap(const KORCurve* iResult, const KORCurve* iInput, double iLow, double iHigh, long iDimension)
{
  double gap = 0.0;
  for (long k = 0; k <= 200; ++k)
  {
    const double t = iLow + (iHigh - iLow) * k / 200.0;
    const double d = iDimension == 3 ? KitPoint(iResult, t).DistanceTo(KitPoint(iInput, t))
                                     : OneArcUV(dynamic_cast<const KORPCurve*>(iResult), t)
                                         .DistanceTo(OneArcUV(dynamic_cast<const KORPCurve*>(iInput), t));
    gap = std::max(gap, d);
  }
  return gap;
}

// The distance from a point to a polyline.
double OneArcToPolyline(const KORMathPoint& iPoint, const std::vector<KORMathPoint>& iPolyline)
{
  double best = std::numeric_limits<double>::infinity();
  for (size_t k = 0; k + 1 < iPolyline.size(); ++k)
  {
    const KORMathVector side = iPolyline[k + 1] - iPolyline[k];
    const double along = std::clamp(((iPoint - iPolyline[k]) * side) / side.SquareNorm(), 0.0, 1.0);
    best = std::min(best, iPoint.DistanceTo(iPolyline[k] + along * side));
  }
  return best;
}

// A fit whose every degree fails once asked to.
class OneArcFailingFit : public KORCrvFittingToNupbsArcMk2
{
public:
  using KORCrvFittingToNupbsArcMk2::KORCrvFittingToNupbsArcMk2;
  bool failing = false;

protected:
  bool RunAtDegree(KORFitting& ioFitting, long iDegree) const override
  {
    return !failing && KORCrvFittingToNupbsArcMk2::RunAtDegree(ioFitting, iDegree);
  }
};

// A projection whose first piece no degree fits.
class OneArcFirstPieceUnfit : public KORCrvOneArcProjectionMk2
{
public:
  using KORCrvOneArcProjectionMk2::KORCrvOneArcProjectionMk2;
  KORGeoFactory* factory = nullptr;
  long pieces = 0;

protected:
  KORCrvFittingToNupbsArc* FitPiece(KORPCurve* iPiece, const KORCrvLimits& iLimits) override
  {
    if (++pieces > 1)
      return KORCrvOneArcProjectionMk2::FitPiece(iPiece, iLimits);
    auto* fit = new OneArcFailingFit(factory, iPiece, iLimits, 2, 1e-3, 5);
    fit->failing = true;
    fit->Run();
    return fit;
  }
};
} // namespace

// A straight segment, in 3D or in a parameter plane, over its limits or part of them, comes back as
// one degree-1 arc with deviation 0, parameterised as the input.
TEST(KORCrvFittingToNupbsArc, SegmentGivesOneStraightArc)
{
  const struct
  {
    long dimension;
    double from, to; // part of the limits, 0 to 1
  } cases[] = {{3, 0.0, 1.0}, {3, 0.2, 0.7}, {2, 0.0, 1.0}, {2, 0.1, 0.9}};
  for (const auto& c : cases)
  {
    KORFrFTestContainer container;
    KORGeoFactory* factory = container.Factory();
    const KORMathAxis frame = KitFrame();
    KORCurve* segment = nullptr;
    if (c.dimension == 3)
      segment = factory->CreateLine(frame.EvalPoint(1, 2, 3), frame.EvalPoint(-4, 6, 1));
    else
    {
      KORSurface* plane = OneArcPlane(factory);
      KORSurParam start, end;
      plane->CreateParam(0.5, -1.0, start);
      plane->CreateParam(3.0, 2.5, end);
      segment = factory->CreatePLine(start, end, plane);
    }
    double low = 0, high = 0;
    KitLimits(segment, low, high);
    const double a = low + c.from * (high - low), b = low + c.to * (high - low);
    const KORCrvLimits limits(a, b, segment->GetParamReference());
    OneArcPtr fit(CreateCrvFittingToNupbsArc(factory, segment, &limits, c.dimension, 1e-3, 5, BASIC));
    const KORCurve* result = c.dimension == 3 ? fit->GetCurveResult() : fit->GetPCurveResult();
    ASSERT_NE(result, nullptr) << c.dimension;
    EXPECT_EQ(c.dimension == 3 ? fit->GetPCurveResult() : fit->GetCurveResult(), nullptr);
    long degree = 0, knots = 0;
    OneArcShape(result, degree, knots);
    EXPECT_EQ(degree, 1);
    EXPECT_EQ(knots, 2);
    EXPECT_EQ(fit->GetFittingDeviation(), 0.0);
    double r0 = 0, r1 = 0;
    KitLimits(result, r0, r1);
    EXPECT_NEAR(r0, a, 1e-12);
    EXPECT_NEAR(r1, b, 1e-12);
    EXPECT_LT(OneArcGap(result, segment, a, b, c.dimension), 1e-12) << c.dimension << " " << c.from;
  }
}

// A curve that is one cubic polynomial written on several spans comes back as one arc of degree 3
// within 1e-12, in 3D and in a parameter plane; allowed only degree 1 it stops there with the better
// fit and reports a deviation beyond the tolerance.
TEST(KORCrvFittingToNupbsArc, CubicPolynomialComesBackAtDegreeThree)
{
  for (const long dimension : {3L, 2L})
  {
    KORFrFTestContainer container;
    KORGeoFactory* factory = container.Factory();
    KORCurve* cubic = nullptr;
    if (dimension == 3)
      cubic = PowerCubic().Curve(factory);
    else
    {
      // One cubic polynomial in (u, v) over [0, 4], written on knots 0, 1, 2, 4.
      const double values[] = {0.0, 4.0};
      const long multiplicities[] = {4, 4};
      const KORKnotVector bezier(3, 0, 2, values, multiplicities);
      const KORMathPoint uv[] = {{0.0, 0.0, 0.0}, {1.2, 2.0, 0.0}, {2.9, -1.3, 0.0}, {4.1, 0.7, 0.0}};
      const KORMathSetOfPoints poles(4, uv);
      KORFrFNurbsMultiForm form(&poles, 0, &bezier, 2, 1, nullptr);
      form.KnotInsertion(1.0, 1);
      form.KnotInsertion(2.0, 1);
      cubic = form.ConvertToPNurbs(factory, OneArcPlane(factory));
    }
    const KORCrvLimits limits(0.0, 4.0, cubic->GetParamReference());
    OneArcPtr fit(CreateCrvFittingToNupbsArc(factory, cubic, &limits, dimension, 1e-6, 6, BASIC));
    const KORCurve* result = dimension == 3 ? fit->GetCurveResult() : fit->GetPCurveResult();
    ASSERT_NE(result, nullptr);
    long degree = 0, knots = 0;
    OneArcShape(result, degree, knots);
    EXPECT_EQ(degree, 3) << dimension;
    EXPECT_EQ(knots, 2) << dimension;
    EXPECT_LT(fit->GetFittingDeviation(), 1e-12);
    EXPECT_LT(OneArcGap(result, cubic, 0.0, 4.0, dimension), 1e-12) << dimension;

    fit->SetMaxArcDegree(1);
    fit->Run();
    OneArcShape(result, degree, knots);
    EXPECT_EQ(degree, 1) << dimension;
    EXPECT_EQ(knots, 2) << dimension;
    EXPECT_GT(fit->GetFittingDeviation(), 1e-6);
  }
}

// A circular arc is fitted within the tolerance at the lowest degree that meets it: the result stays
// within the tolerance of the arc on a dense sample, and one degree less would not.
TEST(KORCrvFittingToNupbsArc, ArcOfCircleMeetsTheTolerance)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* arc = container.Arc(KORMathPoint(5, -3, 8), 4.0, 0.2, 1.9);
  const KORCrvLimits limits = KORFrFLimitsOf(arc);
  const double tolerance = 1e-4;
  OneArcPtr fit(CreateCrvFittingToNupbsArc(factory, arc, &limits, 3, tolerance, 9, BASIC));
  const KORCurve* result = fit->GetCurveResult();
  ASSERT_NE(result, nullptr);
  long degree = 0, knots = 0;
  OneArcShape(result, degree, knots);
  EXPECT_EQ(knots, 2);
  EXPECT_LT(fit->GetFittingDeviation(), tolerance);
  double a = 0, b = 0;
  limits.GetExtremities(a, b);
  double worst = 0.0;
  for (long k = 0; k <= 400; ++k)
  {
    const KORMathPoint p = KitPoint(result, a + (b - a) * k / 400.0);
    const double dx = p.GetX() - 5.0, dy = p.GetY() + 3.0;
    worst = std::max(worst, std::hypot(std::hypot(dx, dy) - 4.0, p.GetZ() - 8.0));
  }
  EXPECT_LT(worst, 1.5 * tolerance);
  OneArcPtr lower(CreateCrvFittingToNupbsArc(factory, arc, &limits, 3, tolerance, degree - 1, BASIC));
  EXPECT_GE(lower->GetFittingDeviation(), tolerance);
}

// A run in which no degree gives a fit makes no result and raises nothing; an earlier run's result is
// not handed out as this run's.
TEST(KORCrvFittingToNupbsArc, NoDegreeFittingGivesNoResult)
{
  KORFrFTestContainer container;
  KORCurve* arc = container.Arc(KORMathPoint(1, 2, 3), 2.0, 0.0, 1.5);
  const KORCrvLimits limits = KORFrFLimitsOf(arc);
  OneArcFailingFit fit(container.Factory(), arc, limits, 3, 1e-3, 6);
  fit.Run();
  KORCurve* first = fit.GetCurveResult();
  ASSERT_NE(first, nullptr);
  fit.failing = true;
  EXPECT_NO_THROW(fit.Run());
  EXPECT_EQ(fit.GetCurveResult(), nullptr);
  EXPECT_EQ(fit.GetPCurveResult(), nullptr);
  EXPECT_EQ(fit.GetFittingDeviation(), 0.0);
  // The earlier result is the caller's and stays in the container.
  EXPECT_EQ(container.Factory()->FindObjectFromTag(first->GetPersistentTag()), first);
}

// A curve whose projection leaves a patch and comes back gives two pieces, each fitted by one arc that
// follows the projection within the tolerance. A piece that no degree fits keeps a null result and the
// other piece is still fitted; getters out of range or of the other dimension give nothing and take
// nothing; results not handed out go with the operator, the projected pieces too.
TEST(KORCrvOneArcProjection, PiecesAreFittedOneByOne)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathAxis frame = KitFrame();
  const double values[] = {0.0, 1.0};
  const long multiplicities[] = {2, 2};
  const KORKnotVector linear(1, 0, 2, values, multiplicities);
  const KORMathPoint corners[] = {frame.EvalPoint(0, 0, 0), frame.EvalPoint(0, 2, 0), frame.EvalPoint(4, 0, 0),
                                  frame.EvalPoint(4, 2, 0)};
  const KORMathSetOfPoints cornerSet(4, corners);
  KORSurface* patch = KORFrFNurbsBipar(&cornerSet, 0, &linear, &linear, 2, 2, nullptr).ConvertToNurbsSurface(factory);
  KORCurve* dipping = container.Nurbs(3, {frame.EvalPoint(0.2, 0.5, 2), frame.EvalPoint(1.3, -1.5, 2),
                                          frame.EvalPoint(2.7, -1.5, 2), frame.EvalPoint(3.8, 0.5, 2)});
  const KORCrvLimits limits = KORFrFLimitsOf(dipping);
  // The projection of the curve along the patch's normal, as a dense polyline.
  std::vector<KORMathPoint> shadow;
  double c0 = 0, c1 = 0;
  KitLimits(dipping, c0, c1);
  for (long k = 0; k <= 2000; ++k)
    shadow.push_back(KitPoint(dipping, c0 + (c1 - c0) * k / 2000.0) - 2.0 * KORMathVector(frame.GetThirdDirection()));
  const double tolerance = 1e-3;
  for (const bool unfitFirst : {false, true})
  {
    const unsigned long before = factory->CreateCartesianPoint(KORMathPoint(0, 0, 0))->GetPersistentTag();
    std::unique_ptr<KORCrvOneArcProjectionMk2> projection;
    if (unfitFirst)
    {
      auto* own = new OneArcFirstPieceUnfit(factory, dipping, limits, patch, nullptr, tolerance, 6, nullptr);
      own->factory = factory;
      projection.reset(own);
    }
    else
      projection =
        std::make_unique<KORCrvOneArcProjectionMk2>(factory, dipping, limits, patch, nullptr, tolerance, 6, nullptr);
    projection->Run();
    ASSERT_EQ(projection->GetNumberOfResults(), 2);
    for (const long outside : {0L, 3L})
    {
      EXPECT_EQ(projection->GetPCurveResult(outside), nullptr);
      EXPECT_EQ(projection->GetFittingDeviation(outside), 0.0);
    }
    EXPECT_EQ(projection->GetCurveResult(2), nullptr); // made in dimension 2
    if (unfitFirst)
    {
      EXPECT_EQ(projection->GetPCurveResult(1), nullptr);
      EXPECT_EQ(projection->GetFittingDeviation(1), 0.0);
    }
    KORPCurve* second = projection->GetPCurveResult(2);
    ASSERT_NE(second, nullptr);
    EXPECT_LT(projection->GetFittingDeviation(2), tolerance);
    EXPECT_EQ(second->GetSurface(), patch);
    double a = 0, b = 0;
    KitLimits(second, a, b);
    for (long k = 0; k <= 50; ++k)
    {
      const KORMathPoint uv = OneArcUV(second, a + (b - a) * k / 50.0);
      EXPECT_LT(OneArcToPolyline(PowerPoint(patch, uv.GetX(), uv.GetY()), shadow), 1.5 * tolerance) << k;
    }
    if (!unfitFirst)
    {
      // In 3D the results are curves; the first run's piece 1, never handed out, is gone.
      projection->SetFittingDimension(3);
      projection->Run();
      EXPECT_NE(projection->GetCurveResult(1), nullptr);
      EXPECT_EQ(projection->GetPCurveResult(1), nullptr);
    }
    const unsigned long after = factory->CreateCartesianPoint(KORMathPoint(0, 0, 0))->GetPersistentTag();
    projection.reset();
    long alive = 0;
    for (unsigned long tag = before + 1; tag < after; ++tag)
      alive += factory->FindObjectFromTag(tag) ? 1 : 0;
    // What the getters handed out stays: the second piece, and the 3D first piece.
    EXPECT_EQ(alive, unfitFirst ? 1 : 2);
    EXPECT_EQ(factory->FindObjectFromTag(second->GetPersistentTag()), second);
  }
}

// Bad input raises before anything is made.
TEST(KORCrvFittingToNupbsArc, BadInputIsRefused)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* arc = container.Arc(KORMathPoint(1, 2, 3), 2.0, 0.0, 1.5);
  KORSurface* plane = OneArcPlane(factory);
  const KORCrvLimits limits = KORFrFLimitsOf(arc);
  double a = 0, b = 0;
  limits.GetExtremities(a, b);
  const KORCrvLimits reversed(b, b, arc->GetParamReference());
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double tolerance = 1e-3, negative = -1.0;
  const long three = 3, two = 2, four = 4, five = 5, zero = 0;
  const struct
  {
    const char* what;
    std::function<void()> call;
    unsigned int id;
  } cases[] = {
    {"null factory", [&] { CreateCrvFittingToNupbsArc(nullptr, arc, &limits, three, tolerance, five, BASIC); }, 0x20003},
    {"null curve", [&] { CreateCrvFittingToNupbsArc(factory, nullptr, &limits, three, tolerance, five, BASIC); }, 0x20003},
    {"null limits", [&] { CreateCrvFittingToNupbsArc(factory, arc, nullptr, three, tolerance, five, BASIC); }, 0x20003},
    {"dimension 4", [&] { CreateCrvFittingToNupbsArc(factory, arc, &limits, four, tolerance, five, BASIC); }, 0x20008},
    {"dimension 2 of a 3D curve", [&] { CreateCrvFittingToNupbsArc(factory, arc, &limits, two, tolerance, five, BASIC); },
     0x20008},
    {"NaN tolerance", [&] { CreateCrvFittingToNupbsArc(factory, arc, &limits, three, nan, five, BASIC); }, 0x20008},
    {"negative tolerance", [&] { CreateCrvFittingToNupbsArc(factory, arc, &limits, three, negative, five, BASIC); },
     0x20008},
    {"degree 0", [&] { CreateCrvFittingToNupbsArc(factory, arc, &limits, three, tolerance, zero, BASIC); }, 0x20008},
    {"empty limits", [&] { CreateCrvFittingToNupbsArc(factory, arc, &reversed, three, tolerance, five, BASIC); }, 0x20008},
    {"projection, null surface",
     [&] { CreateCrvOneArcProjection(factory, arc, &limits, nullptr, nullptr, tolerance, five, nullptr, BASIC); }, 0x20003},
    {"projection, null curve",
     [&] { CreateCrvOneArcProjection(factory, nullptr, &limits, plane, nullptr, tolerance, five, nullptr, BASIC); }, 0x20003},
    {"projection, null limits",
     [&] { CreateCrvOneArcProjection(factory, arc, nullptr, plane, nullptr, tolerance, five, nullptr, BASIC); }, 0x20003},
    {"projection, NaN tolerance",
     [&] { CreateCrvOneArcProjection(factory, arc, &limits, plane, nullptr, nan, five, nullptr, BASIC); }, 0x20008},
  };
  for (const auto& c : cases)
    EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(c.call), c.id) << c.what;
}

// The fitted arc is a container object that survives save and load.
TEST(KORCrvFittingToNupbsArc, ResultSurvivesSaveAndLoad)
{
  KORFrFTestContainer container;
  KORCurve* arc = container.Arc(KORMathPoint(1, 2, 3), 2.0, 0.0, 1.5);
  const KORCrvLimits limits = KORFrFLimitsOf(arc);
  OneArcPtr fit(CreateCrvFittingToNupbsArc(container.Factory(), arc, &limits, 3, 1e-4, 8, BASIC));
  KORCurve* result = fit->GetCurveResult();
  ASSERT_NE(result, nullptr);
  result->SetMode(KORTOVMode(1));
  std::stringstream stream;
  KORSaveTOVContainer(container.Factory(), stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  const auto* back = dynamic_cast<KORCurve*>(reloaded->FindObjectFromTag(result->GetPersistentTag()));
  ASSERT_NE(back, nullptr);
  double a = 0, b = 0;
  limits.GetExtremities(a, b);
  EXPECT_LT(OneArcGap(back, result, a, b, 3), 1e-12);
  KORCloseTOVContainer(reloaded);
}
