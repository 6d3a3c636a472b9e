#include "Analysis/KORCurveSquareSpeed.h"
#include "KORCheckCurve.h"
#include "KORCylinder.h"
#include "KOREquationSquareNormDerivCrv.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORSphere.h"
#include "KORConfusionPtOnCrvPtOnCrv.h"
#include "KORCrvEvalCommand.h"
#include "KORCurve.h"
#include "KOREdgeCurve.h"
#include "KORError.h"
#include "KORKnotVector.h"
#include "KORLine.h"
#include "KORMergedCurve.h"
#include "KORNurbsCurve.h"
#include "KORPCircle.h"
#include "KORSimCurve.h"
#include "KORMassProperties1D.h"
#include "KORMathPoint2D.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "KORPCurve.h"
#include "KORParameterizationOption.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVOutput.h"
#include "KORTOVTypeCodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The point/point confusion as the distance family defines it: equal parameters are confused; other
// ones when both their chord and the arc between them are within the tolerance.
class CheckTestPointConfusion : public KORConfusionPtOnCrvPtOnCrv
{
public:
  CheckTestPointConfusion(const KORCrvParam& iParam1, const KORCrvParam& iParam2, const KORCurve* iCurve,
                          double iTolerance)
    : _param1(iParam1), _param2(iParam2), _curve(iCurve), _tolerance(iTolerance)
  {
  }

  int Run() override
  {
    _confused = 0;
    if (_param1 == _param2)
    {
      _confused = 1;
      return 0;
    }
    KORMathPoint point1, point2;
    _curve->Eval(_param1, KORCrvEvalCommand::EvalPoint, &point1, nullptr, nullptr, nullptr);
    _curve->Eval(_param2, KORCrvEvalCommand::EvalPoint, &point2, nullptr, nullptr, nullptr);
    if (point1.DistanceTo(point2) > _tolerance)
      return 0;
    KORMassProperties1D length(_curve);
    _confused = std::fabs(length.GetLengthFromParams(_param1, _param2)) <= _tolerance ? 1 : 0;
    return 0;
  }

  unsigned char GetConfusion() const override { return _confused; }

private:
  KORCrvParam _param1;
  KORCrvParam _param2;
  const KORCurve* _curve;
  double _tolerance;
  unsigned char _confused = 0;
};

// The check with the test's confusion in place of the distance family's.
class CheckCurveWithConfusion : public KORCheckCurve
{
public:
  using KORCheckCurve::KORCheckCurve;

protected:
  KORConfusionPtOnCrvPtOnCrv* CreatePointConfusion(const KORCrvParam& iParam1, const KORCrvParam& iParam2,
                                                   const KORCurve* iCurve, double iTolerance) override
  {
    return new CheckTestPointConfusion(iParam1, iParam2, iCurve, iTolerance);
  }
};

// One finding: its key and, for those that have one, its parameter read as a number.
struct CurveFinding
{
  std::string key;
  std::optional<double> parameter;
};

struct CurveCheckOutcome
{
  std::vector<CurveFinding> findings;
  std::string console;
};

CurveCheckOutcome RunCheck(KORCheckCurve& ioCheck)
{
  std::ostringstream written;
  std::ostream* previous = KORTOVOutput::_std_out.SetStream(&written);
  ioCheck.SetConsoleOutput();
  const int returned = ioCheck.Run();
  KORTOVOutput::_std_out.SetStream(previous);
  EXPECT_EQ(returned, 1);
  CurveCheckOutcome outcome{{}, written.str()};
  long count = -1;
  KORError** errors = ioCheck.GetCheckResult(count);
  EXPECT_EQ(errors == nullptr, count == 0);
  for (long i = 0; i < count; ++i)
  {
    EXPECT_STREQ(errors[i]->GetMsgCatalog(), "KORGeometricObjects");
    const char* parameter = errors[i]->GetStringParameter(1);
    outcome.findings.push_back(
      {errors[i]->GetMsgId(), parameter ? std::optional<double>(std::stod(parameter)) : std::nullopt});
    delete errors[i];
  }
  delete[] errors;
  return outcome;
}

void ExpectFindings(const CurveCheckOutcome& iOutcome, const std::vector<CurveFinding>& iExpected)
{
  ASSERT_EQ(iOutcome.findings.size(), iExpected.size());
  for (size_t i = 0; i < iExpected.size(); ++i)
  {
    EXPECT_EQ(iOutcome.findings[i].key, iExpected[i].key);
    ASSERT_EQ(iOutcome.findings[i].parameter.has_value(), iExpected[i].parameter.has_value()) << iExpected[i].key;
    if (iExpected[i].parameter)
    {
      EXPECT_NEAR(*iOutcome.findings[i].parameter, *iExpected[i].parameter, 1e-4) << iExpected[i].key;
    }
  }
}

// A non-rational NURBS curve of degree iDegree through the given poles, parameter as the knots give it.
KORCurve* NurbsCurve(KORGeoFactory* iFactory, long iDegree, const std::vector<double>& iKnots,
                     const std::vector<long>& iMultiplicities, const std::vector<KORMathPoint>& iPoles)
{
  const KORKnotVector knots(iDegree, 0, static_cast<long>(iKnots.size()), iKnots.data(), iMultiplicities.data());
  return iFactory->CreateNurbsCurve(knots, 0, KORMathSetOfPoints(static_cast<long>(iPoles.size()), iPoles.data()),
                                    nullptr, KORParameterizationAsGiven);
}

// A segment and the quadratic arc over it whose middle pole rises 2 x iGap (so that the arc rises iGap
// at its middle), merged with the declared maximum gap iDeclared.
KOREdgeCurve* BulgingMerge(KORGeoFactory* iFactory, double iGap, double iDeclared)
{
  KORCurve* segment = iFactory->CreateLine(KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(10.0, 0.0, 0.0));
  KORCurve* arc =
    NurbsCurve(iFactory, 2, {0.0, 1.0}, {3, 3}, {{0.0, 0.0, 0.0}, {5.0, 2.0 * iGap, 0.0}, {10.0, 0.0, 0.0}});
  KORCrvLimits segmentLimits, arcLimits;
  segment->GetLimits(segmentLimits);
  arc->GetLimits(arcLimits);
  KORMathSetOfPointsND mapping(2);
  for (int i = 0; i <= 10; ++i)
  {
    const double pair[2] = {KORCrvParam(i / 10.0, segmentLimits).GetParam(), i / 10.0};
    mapping.AddPoint(pair);
  }
  return iFactory->CreateMergedCurve(segment, segmentLimits, arc, arcLimits, mapping, iDeclared);
}

// Points at both ends of an edge curve, given on one of its curves.
struct EdgeEnds
{
  KORPointOnEdgeCurve* start;
  KORPointOnEdgeCurve* end;
};

EdgeEnds EndsOf(KORGeoFactory* iFactory, const KOREdgeCurve* iEdgeCurve, const KORCurve* iOn)
{
  KORCrvLimits limits;
  iOn->GetLimits(limits);
  return {iFactory->CreatePointOnEdgeCurve(iOn, limits.GetStartParam(), iEdgeCurve),
          iFactory->CreatePointOnEdgeCurve(iOn, limits.GetEndParam(), iEdgeCurve)};
}
} // namespace

TEST(KORCheckCurve, FindsShortCurvesShortArcsAndNullTangents)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  struct CurveCase
  {
    const char* name;
    std::function<KORCurve*()> curve;
    std::function<void(KORCheckCurve&, KORCurve*)> limit;
    std::vector<CurveFinding> findings;
    std::string console;
  };
  const auto noLimits = [](KORCheckCurve&, KORCurve*) {};
  const auto line = [&] { return factory->CreateLine(KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(10.0, 0.0, 0.0)); };
  // Arcs 2 and 4 of this polyline are 0.0005 and 0.0004 long, below the resolution 0.001; every arc
  // runs at speed 5 or so, so no tangent is null.
  const auto polyline = [&] {
    return NurbsCurve(factory, 1, {0.0, 1.0, 1.0001, 2.0, 2.0001, 3.0}, {2, 1, 1, 1, 1, 2},
                      {{0.0, 0.0, 0.0}, {5.0, 0.0, 0.0}, {5.0005, 0.0, 0.0}, {8.0, 0.0, 0.0}, {8.0004, 0.0, 0.0},
                       {10.0, 0.0, 0.0}});
  };
  // (t^2, t^3) for t in [-1, 1] in Bezier form: its speed vanishes at t = 0.
  const auto cusp = [&] {
    return NurbsCurve(factory, 3, {-1.0, 1.0}, {4, 4},
                      {{1.0, -1.0, 0.0}, {-1.0 / 3.0, 1.0, 0.0}, {-1.0 / 3.0, -1.0, 0.0}, {1.0, 1.0, 0.0}});
  };
  // The cusp's curve doubled back: the same point at both ends, 2 x sqrt(2) long.
  const auto closedCusp = [&] {
    return NurbsCurve(factory, 3, {0.0, 1.0}, {4, 4},
                      {{0.0, 0.0, 0.0}, {2.0, 0.0, 0.0}, {2.0, 0.0, 0.0}, {0.0, 0.0, 0.0}});
  };
  const CurveCase cases[] = {
    {"a clean segment", line, noLimits, {}, ""},
    {"a segment shrunk to one point", line,
     [](KORCheckCurve& ioCheck, KORCurve* iCurve) {
       KORCrvLimits limits;
       iCurve->GetLimits(limits);
       const KORCrvParam middle(0.5, limits);
       ioCheck.SetLimits(KORCrvLimits(middle, middle, KORNoVerification));
     },
     {{"GeoObIntCurveToSmall", std::nullopt}},
     ""},
    {"a polyline with two arcs below the resolution, the last one reported", polyline, noLimits,
     {{"GeoObIntArcOfCurveToSmall", 4.0}},
     "Arc number 2 too short\nArc number 4 too short\n"},
    {"a cusp", cusp, noLimits, {{"GeoObIntNullTangentCurve", 0.0}}, "Tangent null at global parameter "},
    {"a curve doubling back to its start: null tangent at the turn, not short", closedCusp, noLimits,
     {{"GeoObIntNullTangentCurve", 0.5}}, "Tangent null at global parameter "},
  };
  for (const CurveCase& item : cases)
  {
    SCOPED_TRACE(item.name);
    KORCurve* curve = item.curve();
    CheckCurveWithConfusion check(factory, curve);
    item.limit(check, curve);
    const CurveCheckOutcome outcome = RunCheck(check);
    ExpectFindings(outcome, item.findings);
    EXPECT_EQ(outcome.console.substr(0, item.console.size()), item.console);
    if (item.console.empty())
    {
      EXPECT_EQ(outcome.console, "");
    }
  }
}

// A p-circle of a sphere's parameter plane touching the pole row: its 3D speed vanishes there, which is
// the pole's doing, not the curve's.
TEST(KORCheckCurve, ANullSpeedAtAPoleIsNoFinding)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSphere* sphere = container.Sphere(KORMathPoint(0.0, 0.0, 0.0), 5.0);
  KORSurLimits limits;
  sphere->GetLimits(limits);
  double lowU = 0.0, lowV = 0.0, highU = 0.0, highV = 0.0;
  limits.GetExtremities(lowU, lowV, highU, highV);
  const double radius = 0.2 * (highV - lowV);
  const KORSurParam centre(0.5 * (lowU + highU), highV - radius, sphere->GetParamReference());
  KORPCurve* touching = factory->CreatePCircle(radius, centre, 0.0, 2.0 * M_PI, sphere);
  KORCrvLimits circleLimits;
  touching->GetLimits(circleLimits);
  KORMathVector speed;
  touching->Eval(KORCrvParam(0.25, circleLimits), KORCrvEvalCommand::EvalFirstDerivative, nullptr, &speed, nullptr,
                 nullptr);
  ASSERT_LT(speed.Norm(), 1e-9) << "the circle should touch the pole a quarter of the way round";

  CheckCurveWithConfusion check(factory, touching);
  ExpectFindings(RunCheck(check), {});
}

// Each curve of an edge curve is measured against the reference curve between the two points: a gap is
// bad only above both 0.1 and the declared gap. A nested edge curve is checked between points of its
// own, which go again afterwards.
TEST(KORCheckCurve, EdgeCurvesFailOnlyAboveBothTheThresholdAndTheirDeclaredGap)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  struct GapCase
  {
    double gap;
    double declared;
    bool bad;
  };
  const GapCase cases[] = {{0.05, 0.01, false}, {0.2, 0.3, false}, {0.2, 0.1, true}};
  for (const GapCase& item : cases)
  {
    SCOPED_TRACE(testing::Message() << "gap " << item.gap << ", declared " << item.declared);
    KOREdgeCurve* merged = BulgingMerge(factory, item.gap, item.declared);
    ASSERT_EQ(merged->GetMaxGap(), item.declared);
    const EdgeEnds ends = EndsOf(factory, merged, merged->GetRefCurve());
    std::vector<CurveFinding> expected;
    if (item.bad)
      expected.push_back({"GeoObIntBadGeometry", std::nullopt});

    CheckCurveWithConfusion direct(factory, merged);
    direct.SetEdgeCurveLimits(ends.start, ends.end);
    ExpectFindings(RunCheck(direct), expected);

    // Without the points, only the curve itself is checked.
    CheckCurveWithConfusion unbounded(factory, merged);
    ExpectFindings(RunCheck(unbounded), {});

    KOREdgeCurve* outer = factory->CreateSimCurve(merged);
    const EdgeEnds outerEnds = EndsOf(factory, outer, merged);
    const long points = KORTestCountOf(factory, KORPointOnCurveType);
    CheckCurveWithConfusion nested(factory, outer);
    nested.SetEdgeCurveLimits(outerEnds.start, outerEnds.end);
    ExpectFindings(RunCheck(nested), expected);
    EXPECT_EQ(KORTestCountOf(factory, KORPointOnCurveType), points);
  }
}

TEST(KORCheckCurve, PointsLimitOnlyEdgeCurves)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KOREdgeCurve* merged = BulgingMerge(factory, 0.2, 0.1);
  const EdgeEnds ends = EndsOf(factory, merged, merged->GetRefCurve());
  // A plain curve ignores them: its whole length is checked and nothing is compared.
  KORCurve* line = factory->CreateLine(KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(10.0, 0.0, 0.0));
  CheckCurveWithConfusion plain(factory, line);
  plain.SetEdgeCurveLimits(ends.start, ends.end);
  ExpectFindings(RunCheck(plain), {});
}

// The library's own point confusion serves the run: a plain line has nothing to report.
TEST(KORCheckCurve, TheLibraryPointConfusionServesTheRun)
{
  KOROperatorTestContainer container;
  KORCurve* line =
    container.Factory()->CreateLine(KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(10.0, 0.0, 0.0));
  KORCheckCurve check(container.Factory(), line);
  ExpectFindings(RunCheck(check), {});
}

// The speed of a p-line on a plane or a cylinder is one number, read off in closed form: it agrees with
// the speed the minimisation evaluates all along the curve, on surfaces tilted off the origin, and
// the check reports a null tangent exactly when that number is below the squared resolution (short
// p-lines fall back to the minimisation). Other surfaces have no closed form.
TEST(KORCheckCurve, PLinesOfConstantSpeedAgreeWithTheMinimisation)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double resolution = container.Resolution();
  KORSurface* plane = container.Plane(KORMathPoint(3.0, -2.0, 5.0), KORMathVector(1.0 / 3.0, 2.0 / 3.0, 2.0 / 3.0));
  KORSurface* cylinder =
    container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(1.0, 2.0, -3.0), 0.7), 2.5);
  KORSurface* sphere = container.Sphere(KORMathPoint(-1.0, 4.0, 2.0), 3.0);
  struct SpeedCase
  {
    const char* name;
    KORSurface* surface;
    double du, dv;
    bool closedForm;
  };
  // Directions in the parameter plane: along u, along v, slanted (a helix on the cylinder); lengths
  // in 3D from far above the resolution to just around it.
  const SpeedCase cases[] = {
    {"plane, along u", plane, 1.0, 0.0, true},       {"plane, slanted", plane, 0.6, -0.8, true},
    {"cylinder, a circle", cylinder, 1.0, 0.0, true}, {"cylinder, a ruling", cylinder, 0.0, 1.0, true},
    {"cylinder, a helix", cylinder, 0.7, 0.3, true},  {"sphere, slanted", sphere, 0.3, 0.2, false},
  };
  for (const SpeedCase& item : cases)
    for (const double scale : {2.0, 1.1e-3, 0.9e-3})
    {
      SCOPED_TRACE(testing::Message() << item.name << ", scale " << scale);
      KORSurLimits limits;
      item.surface->GetLimits(limits);
      double lowU = 0.0, lowV = 0.0, highU = 0.0, highV = 0.0;
      limits.GetExtremities(lowU, lowV, highU, highV);
      const KORSurParam start(lowU + 0.3 * (highU - lowU), lowV + 0.4 * (highV - lowV),
                              item.surface->GetParamReference());
      // The direction scaled so that the 3D length is about the scale.
      KORMathVector su, sv;
      item.surface->EvalFirstDeriv(start, su, sv);
      const double unit = (item.du * su + item.dv * sv).Norm();
      const double k = scale / unit;
      const KORSurParam end(start.GetParamU() + k * item.du, start.GetParamV() + k * item.dv,
                            item.surface->GetParamReference());
      KORPLine* line = factory->CreatePLine(start, end, item.surface);
      KORCrvLimits lineLimits;
      line->GetLimits(lineLimits);
      double square = -1.0;
      ASSERT_EQ(KORConstantSquareSpeed(line, lineLimits, square), item.closedForm);
      if (!item.closedForm)
        continue;
      const KOREquationSquareNormDerivCrv speed(line);
      for (int i = 0; i <= 10; ++i)
      {
        const double t = lineLimits.GetLowParam() + 0.1 * i * (lineLimits.GetHighParam() - lineLimits.GetLowParam());
        EXPECT_NEAR(square, speed.Eval(t), 1e-10 * square) << "at " << t;
      }
      CheckCurveWithConfusion check(factory, line);
      const CurveCheckOutcome outcome = RunCheck(check);
      bool nullTangent = false;
      for (const CurveFinding& finding : outcome.findings)
        if (finding.key == "GeoObIntNullTangentCurve")
        {
          nullTangent = true;
          ASSERT_TRUE(finding.parameter.has_value());
          EXPECT_GE(*finding.parameter, lineLimits.GetLowParam() - 1e-9);
          EXPECT_LE(*finding.parameter, lineLimits.GetHighParam() + 1e-9);
        }
      EXPECT_EQ(nullTangent, square < resolution * resolution);
    }
}
