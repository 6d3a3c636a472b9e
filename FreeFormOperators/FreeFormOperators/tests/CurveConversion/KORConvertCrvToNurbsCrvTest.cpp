#include "KORCartesianPoint.h"
#include "KORCircle.h"
#include "KORConvTestSupport.h"
#include "KORConvertCrvToNurbsCrv.h"
#include "KORCrvParam.h"
#include "KOREllipse.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORHelix.h"
#include "KORMathAxis2D.h"
#include "KORMathDirection2D.h"
#include "KORPHyperbola.h"
#include "KORKnotVector.h"
#include "KORLine.h"
#include "KORListPtrKORCurve.h"
#include "KORListPtrKORFrFNurbsMultiForm.h"
#include "KORMathLine.h"
#include "KORMathPolynomX.h"
#include "KORPCurveEquation.h"
#include "KORPlane.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORNurbsCurve.h"
#include "KORPParabola.h"
#include "KORParameterizationOption.h"
#include "KORRaisedId.h"
#include "KORSimCurve.h"
#include "KORSplineCurve.h"
#include "KORTOVEntryPoints.h"
#include "KORTOVMode.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

namespace
{
constexpr double kConvPi = std::numbers::pi;

// The tag the factory gives its next object.
unsigned long ConvNextTag(KORGeoFactory* iFactory)
{
  return iFactory->CreateCartesianPoint(KORMathPoint(0, 0, 0))->GetPersistentTag();
}

// Tags made between two marks, other than the kept ones, name no object any more.
void ConvExpectNothingLeft(KORGeoFactory* iFactory, unsigned long iBefore, unsigned long iAfter,
                           std::vector<unsigned long> iKept = {})
{
  for (unsigned long tag = iBefore + 1; tag < iAfter; ++tag)
  {
    if (std::find(iKept.begin(), iKept.end(), tag) == iKept.end())
    {
      EXPECT_EQ(iFactory->FindObjectFromTag(tag), nullptr) << tag;
    }
  }
}

// A cubic spline through points of a wavy space curve with their tangents, at uneven parameters.
KORSplineCurve* ConvSpline(KORGeoFactory* iFactory)
{
  const std::vector<double> parameters = {0.0, 0.7, 1.5, 2.0, 3.1, 4.0};
  KORMathSetOfPointsNDWithVectors set(3);
  for (long i = 0; i < 6; ++i)
  {
    const double t = parameters[i];
    const double point[3] = {1.0 + 2.0 * std::cos(t), -3.0 + std::sin(2 * t), 4.0 + 0.5 * t};
    const double tangent[3] = {-2.0 * std::sin(t), 2.0 * std::cos(2 * t), 0.5};
    set.AddPointWithVector(point, tangent);
  }
  return iFactory->CreateSplineCurve(&set, parameters.data());
}

// A quintic spline through the same curve with its first and second derivatives.
KORSplineCurve* ConvQuinticSpline(KORGeoFactory* iFactory)
{
  KORMathSetOfPointsND parameters(1), points(3), firsts(3), seconds(3);
  for (double t : {0.0, 0.7, 1.5, 2.0, 3.1, 4.0})
  {
    const double point[3] = {1.0 + 2.0 * std::cos(t), -3.0 + std::sin(2 * t), 4.0 + 0.5 * t};
    const double first[3] = {-2.0 * std::sin(t), 2.0 * std::cos(2 * t), 0.5};
    const double second[3] = {-2.0 * std::cos(t), -4.0 * std::sin(2 * t), 0.0};
    parameters.AddPoint(&t);
    points.AddPoint(point);
    firsts.AddPoint(first);
    seconds.AddPoint(second);
  }
  return iFactory->CreateSplineCurve(&parameters, &points, &firsts, &seconds, 0, 1, 2);
}

// A periodic cubic B-spline of six arcs around a tilted loop.
KORNurbsCurve* ConvPeriodicNurbs(KORGeoFactory* iFactory, long iRational)
{
  const KORKnotVector knots(3, 1, 6, 0.0, 1.0);
  const KORMathPlane plane = KORConvTiltedPlane();
  std::vector<KORMathPoint> poles;
  std::vector<double> weights;
  for (long i = 0; i < knots.GetNumberOfControlPoints(); ++i)
  {
    const double a = 2 * kConvPi * i / knots.GetNumberOfControlPoints();
    poles.push_back(plane.GetOrigin() + (4.0 + i % 2) * std::cos(a) * KORMathVector(plane.GetFirstDirection()) +
                    3.0 * std::sin(a) * KORMathVector(plane.GetSecondDirection()));
    weights.push_back(1.0 + 0.25 * (i % 3));
  }
  return iFactory->CreateNurbsCurve(knots, iRational, KORMathSetOfPoints(static_cast<long>(poles.size()), poles.data()),
                                    iRational ? weights.data() : nullptr, KORParameterizationAsGiven);
}

KORMathVector ConvLocal(const KORMathPlane& iPlane, const KORMathPoint& iPoint)
{
  const KORMathVector d = iPoint - iPlane.GetOrigin();
  return KORMathVector(d * KORMathVector(iPlane.GetFirstDirection()), d * KORMathVector(iPlane.GetSecondDirection()),
                       d * KORMathVector(iPlane.GetNormal()));
}

void ConvExpectClampedAndAlike(const KORKnotVector& iKnots)
{
  EXPECT_FALSE(iKnots.IsPeriodic());
  EXPECT_EQ(iKnots.GetKnotMultiplicity(1), iKnots.GetDegree() + 1);
  EXPECT_EQ(iKnots.GetKnotMultiplicity(iKnots.GetNumberOfKnots()), iKnots.GetDegree() + 1);
}
} // namespace

TEST(KORConvertCrvToNurbsCrv, CircleDegreeFollowsTheSpanAndEveryPointStaysOnTheCircle)
{
  KORFrFTestContainer container;
  const KORMathPlane plane = KORConvTiltedPlane();
  const double radius = 7.0, start = 0.3;
  struct Row
  {
    double span;
    bool quintic;
    long degree;
  };
  const Row rows[] = {{2 * kConvPi / 3 - 1e-9, false, 2},
                      {2 * kConvPi / 3, false, 4},
                      {1.75 * kConvPi, false, 5},
                      {2 * kConvPi, false, 5},
                      {1.0, true, 5}};
  for (const Row& row : rows)
  {
    KORCircle* circle = container.Factory()->CreateCircle(radius, plane, start, start + row.span);
    KORConvPtr conversion = KORConvMake(container.Factory(), *circle, 3, row.quintic);
    const KORNurbsCurve* nurbs = conversion->GetNurbsCurve();
    ASSERT_NE(nurbs, nullptr) << row.span;
    EXPECT_EQ(nurbs->GetKnotVector()->GetDegree(), row.degree) << row.span;
    EXPECT_EQ(nurbs->GetKnotVector()->GetNumberOfControlPoints(), row.degree + 1) << row.span;
    double worst = 0.0;
    for (double t : KORConvParameters(*nurbs))
    {
      const KORMathVector local = ConvLocal(plane, KORPointAt(*nurbs, t));
      worst = std::max({worst, std::fabs(std::hypot(local.GetX(), local.GetY()) - radius), std::fabs(local.GetZ())});
    }
    EXPECT_LT(worst, 1e-12 * radius) << row.span;
    // Same ends as the circle: from its start angle to its end angle.
    const std::vector<double> ours = KORConvParameters(*nurbs, 2), theirs = KORConvParameters(*circle, 2);
    for (int end : {0, 1})
      EXPECT_LT(KORPointAt(*nurbs, ours[end]).DistanceTo(KORPointAt(*circle, theirs[end])), 1e-12 * radius);
    EXPECT_EQ(conversion->RunWithSameParametrisation(), 0);
  }
}

TEST(KORConvertCrvToNurbsCrv, FullCircleHasTheQuinticWeightsAndMultiformsMatchCurves)
{
  KORFrFTestContainer container;
  KORCircle* circle = container.Factory()->CreateCircle(2.5, KORConvTiltedPlane(), 0.0, 2 * kConvPi);
  KORConvPtr conversion = KORConvMake(container.Factory(), *circle);
  const KORNurbsCurve* nurbs = conversion->GetNurbsCurve();
  ASSERT_NE(nurbs, nullptr);
  const double expected[6] = {1, 0.2, 0.2, 0.2, 0.2, 1};
  for (long i = 1; i <= 6; ++i)
    EXPECT_NEAR(nurbs->GetOneWeight(i), expected[i - 1], 1e-15) << i;

  // The multiform of output -3 holds the same poles and weights.
  KORConvPtr memory = KORConvMake(container.Factory(), *circle, -3);
  EXPECT_EQ(memory->GetNurbsCurve(), nullptr);
  std::unique_ptr<KORListPtrKORFrFNurbsMultiForm> list(memory->GetListOfNurbsMultiForm());
  ASSERT_TRUE(list);
  ASSERT_EQ(list->Size(), 1);
  const std::unique_ptr<KORFrFNurbsMultiForm> form((*list)[1]);
  EXPECT_EQ(form->GetDimension(), 3);
  for (long i = 1; i <= 6; ++i)
  {
    EXPECT_EQ(form->GetOneWeight(i, 1), nurbs->GetOneWeight(i));
    EXPECT_EQ(form->GetOneControlPoint(i, 1), nurbs->GetOneControlPoint(i));
  }
  // A multiform nobody asked for goes with its operator (the leak checker of the sanitized build sees it).
  KORConvMake(container.Factory(), *circle, -3).reset();
  std::unique_ptr<KORListPtrKORCurve> curves(conversion->GetListOfNurbsCurves());
  ASSERT_TRUE(curves);
  EXPECT_EQ((*curves)[1], nurbs);
  EXPECT_EQ(conversion->GetListOfPNurbs(), nullptr);
}

TEST(KORConvertCrvToNurbsCrv, EllipsesKeepTheirEquationAndTheWeightsOfTheCircleOfTheirSpan)
{
  KORFrFTestContainer container;
  const KORMathPlane plane = KORConvTiltedPlane();
  const double a = 5.0, b = 2.0;
  for (const auto& [start, end] : {std::pair{0.0, 2 * kConvPi}, std::pair{-0.4, 1.6}, std::pair{1.0, 5.5}})
  {
    KOREllipse* ellipse = container.Factory()->CreateEllipse(a, b, plane, start, end);
    KORCircle* circle = container.Factory()->CreateCircle(a, plane, start, end);
    KORConvPtr conversion = KORConvMake(container.Factory(), *ellipse);
    KORConvPtr reference = KORConvMake(container.Factory(), *circle);
    const KORNurbsCurve* nurbs = conversion->GetNurbsCurve();
    ASSERT_NE(nurbs, nullptr);
    double worst = 0.0;
    for (double t : KORConvParameters(*nurbs))
    {
      const KORMathVector local = ConvLocal(plane, KORPointAt(*nurbs, t));
      const double x = local.GetX() / a, y = local.GetY() / b;
      worst = std::max({worst, std::fabs(x * x + y * y - 1.0), std::fabs(local.GetZ())});
    }
    EXPECT_LT(worst, 1e-12) << start;
    const std::vector<double> ours = KORConvParameters(*nurbs, 2), theirs = KORConvParameters(*ellipse, 2);
    for (int i : {0, 1})
      EXPECT_LT(KORPointAt(*nurbs, ours[i]).DistanceTo(KORPointAt(*ellipse, theirs[i])), 1e-12 * a) << start;
    const long poles = nurbs->GetKnotVector()->GetNumberOfControlPoints();
    ASSERT_EQ(poles, reference->GetNurbsCurve()->GetKnotVector()->GetNumberOfControlPoints());
    for (long i = 1; i <= poles; ++i)
      EXPECT_NEAR(nurbs->GetOneWeight(i), reference->GetNurbsCurve()->GetOneWeight(i), 1e-15) << start;
  }
}

TEST(KORConvertCrvToNurbsCrv, LinesSplinesAndNurbsKeepTheirPointsAtTheSameParameters)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORLine* line = factory->CreateLine(KORMathPoint(1.5, -2.0, 3.0), KORMathPoint(-4.0, 6.0, 0.5));
  KORSplineCurve* spline = ConvSpline(factory);
  KORSplineCurve* quintic = ConvQuinticSpline(factory);
  KORNurbsCurve* rational = ConvPeriodicNurbs(factory, 1);
  for (const KORCurve* curve : {static_cast<const KORCurve*>(line), static_cast<const KORCurve*>(spline),
                                static_cast<const KORCurve*>(quintic), static_cast<const KORCurve*>(rational)})
  {
    for (long dimension : {3L, -3L})
    {
      KORConvPtr conversion = KORConvMake(factory, *curve, dimension);
      EXPECT_EQ(conversion->RunWithSameParametrisation(), 1);
      std::unique_ptr<KORFrFNurbsMultiForm> form(conversion->GetNurbsMultiForm());
      const KORCurve* result = dimension == 3 ? conversion->GetNurbsCurve() : form->ConvertToNurbsCurve(factory);
      ASSERT_NE(result, nullptr);
      EXPECT_LT(KORConvGapAtSameParameters(*curve, *result), 1e-12) << dimension;
    }
  }
  // A NURBS curve in 3D is its own result, kept by the container.
  KORConvPtr same = KORConvMake(factory, *rational);
  EXPECT_EQ(same->GetNurbsCurve(), rational);
  same.reset();
  EXPECT_EQ(factory->FindObjectFromTag(rational->GetPersistentTag()), rational);

  // A line's knots are its limits.
  KORConvPtr segment = KORConvMake(factory, *line);
  const double* knots = nullptr;
  segment->GetNurbsCurve()->GetKnotVector()->GetKnots(knots);
  const std::vector<double> ends = KORConvParameters(*line, 2);
  EXPECT_EQ(knots[0], ends[0]);
  EXPECT_EQ(knots[1], ends[1]);
  EXPECT_EQ(segment->GetNurbsCurve()->GetKnotVector()->GetDegree(), 1);
}

// An extrapolated NURBS curve gives a new curve of its current limits only; the input stays.
TEST(KORConvertCrvToNurbsCrv, ExtrapolatedNurbsGiveTheirLimitedPart)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathPoint poles[4] = {KORMathPoint(1, 0, 2), KORMathPoint(2, 3, 1), KORMathPoint(4, -1, 0),
                                 KORMathPoint(5, 2, 3)};
  KORNurbsCurve* curve =
    factory->CreateNurbsCurve(KORKnotVector(3), 0, KORMathSetOfPoints(4, poles), nullptr, KORParameterizationAsGiven);
  KORFrFNurbsMultiForm longer(curve, nullptr);
  longer.ParametricExtend(1, -1.0);
  longer.KnotInsertion(0.0, 1);
  KORKnotVector knots(*longer.GetKnotVector());
  knots.SetIndexOffset(1);
  curve->Extrapol(knots, 0, KORMathSetOfPoints(longer.GetNumberOfCPsByForm(), longer.GetControlPoints()), nullptr);
  ASSERT_NE(curve->GetKnotVector()->GetIndexOffset(), 0);

  KORConvPtr conversion = KORConvMake(factory, *curve);
  const KORNurbsCurve* nurbs = conversion->GetNurbsCurve();
  ASSERT_NE(nurbs, nullptr);
  EXPECT_NE(nurbs, curve);
  EXPECT_EQ(nurbs->GetKnotVector()->GetIndexOffset(), 0);
  const double* values = nullptr;
  nurbs->GetKnotVector()->GetKnots(values);
  EXPECT_NEAR(values[0], 0.0, 1e-15);
  EXPECT_NEAR(values[nurbs->GetKnotVector()->GetNumberOfKnots() - 1], 1.0, 1e-15);
  EXPECT_LT(KORConvGapAtSameParameters(*curve, *nurbs), 1e-12);
  EXPECT_EQ(factory->FindObjectFromTag(curve->GetPersistentTag()), curve);
}

TEST(KORConvertCrvToNurbsCrv, PeriodicResultsGetClampedEndsAndKeepTheirPoints)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  for (long rational : {0L, 1L})
  {
    KORNurbsCurve* loop = ConvPeriodicNurbs(factory, rational);
    ASSERT_TRUE(loop->GetKnotVector()->IsPeriodic());
    KORConvPtr conversion = KORConvMake(factory, *loop, 3, false, true);
    const KORNurbsCurve* nurbs = conversion->GetNurbsCurve();
    ASSERT_NE(nurbs, nullptr);
    EXPECT_NE(nurbs, loop);
    ConvExpectClampedAndAlike(*nurbs->GetKnotVector());
    EXPECT_LT(KORConvGapAtSameParameters(*loop, *nurbs), 1e-12) << rational;
    // The input is never removed.
    EXPECT_EQ(factory->FindObjectFromTag(loop->GetPersistentTag()), loop);

    // A periodic multiform gets the same knot rebuild.
    KORConvPtr memory = KORConvMake(factory, *loop, -3, false, true);
    std::unique_ptr<KORFrFNurbsMultiForm> form(memory->GetNurbsMultiForm());
    ASSERT_TRUE(form);
    ConvExpectClampedAndAlike(*form->GetKnotVector());
    EXPECT_LT(KORConvGapAtSameParameters(*loop, *form->ConvertToNurbsCurve(factory)), 1e-12) << rational;
  }
}

TEST(KORConvertCrvToNurbsCrv, ReplacedResultsAndFailedRunsLeaveNothingBehind)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  // An edge curve's periodic NURBS: copied so that the edge keeps its own, then made non-periodic;
  // the copy goes, the edge's curve stays.
  KORNurbsCurve* loop = ConvPeriodicNurbs(factory, 1);
  KORSimCurve* edge = factory->CreateSimCurve(loop);
  const unsigned long before = ConvNextTag(factory);
  KORConvPtr conversion = KORConvMake(factory, *edge, 3, false, true);
  const KORNurbsCurve* nurbs = conversion->GetNurbsCurve();
  ASSERT_NE(nurbs, nullptr);
  EXPECT_NE(nurbs, loop);
  ConvExpectClampedAndAlike(*nurbs->GetKnotVector());
  EXPECT_LT(KORConvGapAtSameParameters(*loop, *nurbs), 1e-12);
  ConvExpectNothingLeft(factory, before, ConvNextTag(factory), {nurbs->GetPersistentTag()});
  EXPECT_EQ(factory->FindObjectFromTag(loop->GetPersistentTag()), loop);

  // A curve that cannot be converted made nothing that stays.
  KORHelix* helix = factory->CreateHelix(KORMathLine(KORMathPoint(1, 1, 0), KORMathVector(0, 1, 2)),
                                         KORMathPoint(4, 0, 0), 0.0, 9.0, 2.5, -1, 0.375);
  const unsigned long mark = ConvNextTag(factory);
  KORConvPtr failing(CreateConvertCrvToNurbsCrv(factory, *helix, ADVANCED));
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { failing->Run(); }), 0x2000au);
  EXPECT_EQ(failing->GetNurbsCurve(), nullptr);
  EXPECT_EQ(failing->GetNurbsMultiForm(), nullptr);
  ConvExpectNothingLeft(factory, mark, ConvNextTag(factory));
}

TEST(KORConvertCrvToNurbsCrv, NewParametersGiveTheSamePoints)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathPlane plane = KORConvTiltedPlane();
  const KORCurve* curves[] = {factory->CreateCircle(3.0, plane, 0.0, 2 * kConvPi),
                              factory->CreateCircle(3.0, plane, 0.5, 2.0),
                              factory->CreateEllipse(5.0, 2.0, plane, -1.0, 2.5),
                              factory->CreateLine(KORMathPoint(1, 2, 3), KORMathPoint(-2, 0, 7)),
                              ConvSpline(factory)};
  for (const KORCurve* curve : curves)
  {
    for (long dimension : {3L, -3L})
    {
      KORConvPtr conversion = KORConvMake(factory, *curve, dimension);
      std::unique_ptr<KORFrFNurbsMultiForm> form(conversion->GetNurbsMultiForm());
      const KORCurve* result = dimension == 3 ? conversion->GetNurbsCurve() : form->ConvertToNurbsCurve(factory);
      const std::vector<double> parameters = KORConvParameters(*curve, 200);
      const std::vector<double> ends = KORConvParameters(*result, 2);
      double worst = 0.0;
      for (size_t i = 0; i < parameters.size(); ++i)
      {
        KORCrvParam in;
        curve->CreateParam(parameters[i], in);
        const double out = conversion->ComputeNewParameter(in).GetParam();
        worst = std::max(worst, KORPointAt(*curve, parameters[i]).DistanceTo(KORPointAt(*result, out)));
        // The ends of a closed input stay on their own side.
        if (i == 0)
        {
          EXPECT_NEAR(out, ends[0], 1e-12);
        }
        if (i + 1 == parameters.size())
        {
          EXPECT_NEAR(out, ends[1], 1e-12);
        }
      }
      EXPECT_LT(worst, 1e-10) << dimension;
    }
  }
}

TEST(KORConvertCrvToNurbsCrv, BadInputsRaiseClearErrorsAndChangeNothing)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORLine* line = factory->CreateLine(KORMathPoint(0, 0, 0), KORMathPoint(1, 1, 1));
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { CreateConvertCrvToNurbsCrv(nullptr, *line, BASIC); }), 0x20003u);

  KORConvPtr conversion(CreateConvertCrvToNurbsCrv(factory, *line, ADVANCED));
  for (long dimension : {4L, 0L, 1L, -1L, -4L})
    EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { conversion->SetOutputDimension(dimension); }), 0x20008u);
  EXPECT_EQ(KORFrFDiagnosticOf([&] { conversion->SetOutputDimension(4); }).find("Output Dimension") !=
              std::string::npos,
            true);
  // Still 3: a NURBS curve comes out.
  conversion->Run();
  EXPECT_NE(conversion->GetNurbsCurve(), nullptr);
  // A space curve cannot be drawn in a parameter plane.
  for (long dimension : {2L, -2L})
  {
    conversion->SetOutputDimension(dimension);
    EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { conversion->Run(); }), 0x20008u);
    EXPECT_EQ(conversion->GetPNurbs(), nullptr);
    EXPECT_EQ(conversion->GetNurbsMultiForm(), nullptr);
  }
  // Nothing is asked of the operator before its first run.
  KORConvPtr fresh(CreateConvertCrvToNurbsCrv(factory, *line, ADVANCED));
  EXPECT_EQ(fresh->GetNurbsCurve(), nullptr);
  EXPECT_EQ(fresh->GetListOfNurbsCurves(), nullptr);
  EXPECT_EQ(fresh->GetListOfNurbsMultiForm(), nullptr);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { fresh->ComputeNewParameter(KORCrvParam()); }), 0x20001u);
  KORConvertCrvToNurbsCrv* none = nullptr;
  Remove(none);
  EXPECT_EQ(none, nullptr);
}

TEST(KORConvertCrvToNurbsCrv, ResultsSurviveSaveAndLoad)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORConvPtr circle = KORConvMake(factory, *factory->CreateCircle(2.5, KORConvTiltedPlane(), 0.2, 5.0));
  KORConvPtr ellipse = KORConvMake(factory, *factory->CreateEllipse(5.0, 2.0, KORConvTiltedPlane(), 0.0, 1.0));
  KORConvPtr spline = KORConvMake(factory, *ConvSpline(factory));
  std::vector<KORNurbsCurve*> written = {circle->GetNurbsCurve(), ellipse->GetNurbsCurve(), spline->GetNurbsCurve()};
  for (KORNurbsCurve* curve : written)
    curve->SetMode(KORTOVMode(1));
  std::stringstream stream;
  KORSaveTOVContainer(factory, stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  for (const KORNurbsCurve* curve : written)
  {
    const auto* read = dynamic_cast<KORNurbsCurve*>(reloaded->FindObjectFromTag(curve->GetPersistentTag()));
    ASSERT_NE(read, nullptr);
    const KORKnotVector& a = *curve->GetKnotVector();
    const KORKnotVector& b = *read->GetKnotVector();
    ASSERT_EQ(a.GetNumberOfKnots(), b.GetNumberOfKnots());
    EXPECT_EQ(a.GetDegree(), b.GetDegree());
    const double *ka = nullptr, *kb = nullptr;
    a.GetKnots(ka);
    b.GetKnots(kb);
    for (long k = 0; k < a.GetNumberOfKnots(); ++k)
    {
      EXPECT_EQ(ka[k], kb[k]);
      EXPECT_EQ(a.GetKnotMultiplicity(k + 1), b.GetKnotMultiplicity(k + 1));
    }
    EXPECT_EQ(curve->IsRational(), read->IsRational());
    for (long i = 1; i <= a.GetNumberOfControlPoints(); ++i)
    {
      EXPECT_EQ(curve->GetOneControlPoint(i), read->GetOneControlPoint(i));
      if (curve->IsRational())
      {
        EXPECT_EQ(curve->GetOneWeight(i), read->GetOneWeight(i));
      }
    }
  }
  KORCloseTOVContainer(reloaded);
}

// Curves shrunk to a point convert to the point; kinds without an exact form are refused, nothing made.
TEST(KORConvertCrvToNurbsCrv, PointCurvesAndForeignKindsAnswerSoundly)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathPoint point(1, 2, 3);
  KORPlane* plane = factory->CreatePlane(KORMathPlane(point, KORMathVector(1, 0, 0), KORMathVector(0, 1, 0)));
  const double zero[1] = {0.0};
  const KORMathPolynomX constant(0, zero);
  const KORMathPoint poles[4] = {point, point, point, point};
  KORMathSetOfPointsNDWithVectors set(3);
  const double xyz[3] = {1, 2, 3}, still[3] = {0, 0, 0}, parameters[2] = {0.0, 1.0};
  set.AddPointWithVector(xyz, still);
  set.AddPointWithVector(xyz, still);
  const KORCurve* points[] = {
    factory->CreatePCurveEquation(&constant, &constant, 0.0, 1.0, 0.0, 1.0, plane),
    factory->CreateNurbsCurve(KORKnotVector(3), 0, KORMathSetOfPoints(4, poles), nullptr, KORParameterizationAsGiven),
    factory->CreateSplineCurve(&set, parameters)};
  for (const KORCurve* curve : points)
  {
    for (long dimension : {3L, -3L})
    {
      KORConvPtr conversion = KORConvMake(factory, *curve, dimension);
      std::unique_ptr<KORFrFNurbsMultiForm> form(conversion->GetNurbsMultiForm());
      const KORCurve* result = dimension == 3 ? conversion->GetNurbsCurve() : form->ConvertToNurbsCurve(factory);
      ASSERT_NE(result, nullptr);
      for (double t : KORConvParameters(*result, 200))
        EXPECT_LT(KORPointAt(*result, t).DistanceTo(point), 1e-12);
    }
  }
  const KORMathAxis2D axis(KORMathPoint2D(0.5, -1.0), KORMathDirection2D(1.0, 0.0), KORMathDirection2D(0.0, 1.0));
  const KORCurve* foreign[] = {factory->CreatePParabola(axis, 0.5, -1.0, 2.0, plane),
                               factory->CreatePHyperbola(axis, 2.0, 1.0, -1.0, 1.5, plane)};
  for (const KORCurve* curve : foreign)
  {
    const unsigned long before = ConvNextTag(factory);
    KORConvPtr conversion(CreateConvertCrvToNurbsCrv(factory, *curve, ADVANCED));
    EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { conversion->Run(); }), 0x2000au);
    ConvExpectNothingLeft(factory, before, ConvNextTag(factory));
  }
}
