#include "KORChildProcess.h"
#include "Support/KORPCurveTestGeometry.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvEvalLocal.h"
#include "KORCrvEvalResult.h"
#include "KORError.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListValKORString.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfVectors.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORMathVector2D.h"
#include "KORRawCollint.h"
#include "KORSetOfCrvParams.h"
#include "KORSurEvalCommand.h"
#include "KORSurLimits.h"
#include "KORTransfoManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace
{
class KORPCurveTOVTest : public KORPCurveTest
{
protected:
  static void ExpectBox(const KORSurLimits& iBox, double iUMin, double iVMin, double iUMax, double iVMax, double iTol)
  {
    ASSERT_FALSE(iBox.IsEmpty());
    double u0 = 0.0;
    double v0 = 0.0;
    double u1 = 0.0;
    double v1 = 0.0;
    iBox.GetExtremities(u0, v0, u1, v1);
    EXPECT_NEAR(u0, iUMin, iTol);
    EXPECT_NEAR(v0, iVMin, iTol);
    EXPECT_NEAR(u1, iUMax, iTol);
    EXPECT_NEAR(v1, iVMax, iTol);
  }
  static int Count(const std::string& iText, const std::string& iWhat)
  {
    int count = 0;
    for (std::size_t at = iText.find(iWhat); at != std::string::npos; at = iText.find(iWhat, at + 1))
      ++count;
    return count;
  }
};

// Derivatives of t -> O + U u(t) + V v(t) from those of (u, v).
KORMathVector OnPlane(const KORMathVector2D& iD, const KORMathVector& iU, const KORMathVector& iV)
{
  return iD.GetX() * iU + iD.GetY() * iV;
}
} // namespace

TEST_F(KORPCurveTOVTest, EvaluationOnAPlaneIsTheAffineImageOfTheParameterPlane)
{
  const KORMathPoint origin(1.0, 2.0, 3.0);
  const KORMathVector u(2.0, 0.0, 0.0);
  const KORMathVector v(0.0, 1.0, 1.0);
  KORPCurveTestPlane* plane = Plane(origin, u, v);
  const double r = 0.5;
  KORPCurveTestArc* segment = On(plane, KORPCurveTestArc::Segment(KORMathPoint2D(0.5, -1.0), KORMathPoint2D(2.0, 3.0)));
  KORPCurveTestArc* circle = On(plane, KORPCurveTestArc::Circle(KORMathPoint2D(1.0, 1.0), r));

  // Closed forms of (u, v) and its derivatives.
  const auto segmentDerivs = [](double, int iOrder)
  { return iOrder == 1 ? KORMathVector2D(1.5, 4.0) : KORMathVector2D(); };
  const auto circleDerivs = [r](double iT, int iOrder)
  {
    const double c = std::cos(iT);
    const double s = std::sin(iT);
    const KORMathVector2D d[3] = {KORMathVector2D(-r * s, r * c), KORMathVector2D(-r * c, -r * s),
                                  KORMathVector2D(r * s, -r * c)};
    return d[iOrder - 1];
  };
  struct Case
  {
    KORPCurveTestArc* curve;
    std::function<KORMathVector2D(double, int)> derivs;
  };
  for (const Case& c : {Case{segment, segmentDerivs}, Case{circle, circleDerivs}})
    for (double t : {0.0, 0.3, 1.0, 2.5})
    {
      const KORCurveSample sample = KOREvalAt(c.curve->Itf(), t);
      const KORMathPoint2D uv = c.curve->UV(t);
      KORExpectNearPoint(sample.point, origin + uv.GetX() * u + uv.GetY() * v, 1e-14);
      KORExpectNearVector(sample.d1, OnPlane(c.derivs(t, 1), u, v), 1e-14);
      KORExpectNearVector(sample.d2, OnPlane(c.derivs(t, 2), u, v), 1e-14);
      KORExpectNearVector(sample.d3, OnPlane(c.derivs(t, 3), u, v), 1e-14);
    }

  // The point alone asks the plane no derivative; samples take the plane's derivatives once.
  const int before = plane->_firstDerivCalls;
  KORMathPoint point;
  circle->Itf()->Eval(KORParamAt(circle->Itf(), 0.7), KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
  EXPECT_EQ(plane->_firstDerivCalls, before);
  KORCrvEvalResult samples;
  circle->Itf()->Eval(circle->GetLimits(), 9, KORCrvEvalCommand::EvalUpToSecondDerivative, samples);
  EXPECT_EQ(plane->_firstDerivCalls, before + 1);
  for (long i = 0; i < 9; ++i)
  {
    const KORCurveSample at = KOREvalAt(circle->Itf(), KOR2PI * i / 8.0);
    KORExpectNearPoint(samples.GetPoints().GetPoint(i), at.point, 1e-14);
    KORExpectNearVector(samples.GetFirstDeriv().GetVector(i), at.d1, 1e-14);
    KORExpectNearVector(samples.GetSecondDeriv().GetVector(i), at.d2, 1e-14);
  }
  // A single sample is the start of the limits.
  KORCrvEvalResult single;
  circle->Itf()->Eval(circle->GetLimits(), 1, KORCrvEvalCommand::EvalPoint, single);
  KORExpectNearPoint(single.GetPoints().GetPoint(0), KOREvalAt(circle->Itf(), 0.0).point, 1e-15);
}

TEST_F(KORPCurveTOVTest, EvaluationOnACurvedSupportFollowsTheChainRule)
{
  const double radius = 2.0;
  auto* cylinder = Add(new KORPCurveTestCylinder(radius));
  KORPCurveTestArc* circle = On(cylinder, KORPCurveTestArc::Circle(KORMathPoint2D(1.0, 0.5), 0.4));
  const KORPCurve* curve = circle->Itf();
  for (double t : {0.2, 1.9, 4.0})
  {
    const KORMathPoint2D uv = circle->UV(t);
    const KORCurveSample sample = KOREvalAt(curve, t);
    KORExpectNearPoint(sample.point,
                       KORMathPoint(radius * std::cos(uv.GetX()), radius * std::sin(uv.GetX()), uv.GetY()), 1e-14);
    KORExpectConsistentDerivatives(curve, t, 1e-4, 1e-7);
  }

  // The third derivative alone still needs every lower order of (u, v) and of the support.
  KORMathVector third;
  const KORCrvParam param = KORParamAt(curve, 1.2);
  curve->Eval(param, KORCrvEvalCommand::EvalThirdDerivative, nullptr, nullptr, nullptr, &third);
  EXPECT_EQ(cylinder->_lastLocalMask, KORSurEvalCommand(15).GetMask());
  KORExpectNearVector(third, KOREvalAt(curve, 1.2).d3, 1e-15);

  // The record form gives the same results, and the point alone goes through the support's point.
  KORCrvEvalLocal local;
  const int localCalls = cylinder->_localCalls;
  curve->Eval(param, KORCrvEvalCommand::EvalPoint, local);
  EXPECT_EQ(cylinder->_localCalls, localCalls);
  KORMathPoint point;
  local.GetPoint(point);
  KORExpectNearPoint(point, KOREvalAt(curve, 1.2).point, 1e-15);
  curve->Eval(param, KORCrvEvalCommand::EvalUpToSecondDerivative, local);
  KORMathVector second;
  local.GetSecondDeriv(second);
  KORExpectNearVector(second, KOREvalAt(curve, 1.2).d2, 1e-15);
}

TEST_F(KORPCurveTOVTest, TheSetFormSamplesTheLimitsAndRefusesASingleSample)
{
  KORPCurveTestArc* segment = On(PlaneXY(), KORPCurveTestArc::Segment(KORMathPoint2D(0, 0), KORMathPoint2D(4, 2)));
  auto* points = new KORMathSetOfPoints(3);
  KORMathSetOfPoints* set = points;
  KORMathSetOfVectors* none = nullptr;
  segment->Itf()->Eval(segment->GetLimits(), 1, set, none, none);
  KORExpectNearPoint(set->GetPoint(1), KORMathPoint(2.0, 1.0, 0.0), 1e-15);
  delete points;

  auto* lone = new KORMathSetOfPoints(1);
  set = lone;
  EXPECT_EQ(KORRaisedBy([&] { segment->Itf()->Eval(segment->GetLimits(), 1, set, none, none); }).id, 0x20005u);
  delete lone;
}

TEST_F(KORPCurveTOVTest, BoxesInTheParameterPlaneEncloseTheCurveTightly)
{
  KORPCurveTestPlane* plane = PlaneXY();
  KORPCurveTestArc* circle = On(plane, KORPCurveTestArc::Circle(KORMathPoint2D(1.0, 1.0), 0.5));
  KORSurLimits box;
  circle->Itf()->GetBoundingBoxUV(box);
  ExpectBox(box, 0.5, 0.5, 1.5, 1.5, 1e-12);
  // A quarter of the circle, and the same quarter as the curve's limits.
  KORCrvLimits quarter(0.0, KORPIBY2, circle->GetParamReference());
  circle->Itf()->GetBoundingBoxUV(quarter, box);
  ExpectBox(box, 1.0, 1.0, 1.5, 1.5, 1e-12);
  circle->SetLimits(quarter);
  EXPECT_EQ(circle->GetBoxesUVCache(), nullptr);
  circle->Itf()->GetBoundingBoxUV(box);
  ExpectBox(box, 1.0, 1.0, 1.5, 1.5, 1e-12);
  circle->Itf()->GetInternalMaxBoundingBoxUV(1, box);
  ExpectBox(box, 0.5, 0.5, 1.5, 1.5, 1e-12);

  // Arcs of a square trimmed to [1.5, 2.5]: arc 1 lies outside (its box untouched), arc 2 is cut.
  KORPCurveTestPolygon* square = Square(plane, false);
  square->SetLimits(KORCrvLimits(1.5, 2.5, square->GetParamReference()));
  KORSurLimits untouched;
  untouched.SetExtremities(7.0, 7.0, 8.0, 8.0, plane->GetParamReference());
  square->Itf()->GetInternalBoundingBoxUV(1, untouched);
  ExpectBox(untouched, 7.0, 7.0, 8.0, 8.0, 0.0);
  square->Itf()->GetInternalBoundingBoxUV(2, box);
  ExpectBox(box, 1.0, 0.5, 1.0, 1.0, 1e-12);
  square->Itf()->GetBoundingBoxUV(box);
  ExpectBox(box, 0.5, 0.5, 1.0, 1.0, 1e-12);
  EXPECT_EQ(KORRaisedBy([&] { square->Itf()->GetInternalMaxBoundingBoxUV(5, box); }).id, 0x20006u);
  {
    KORTOVCapturedOutput quiet;
    EXPECT_TRUE(square->Itf()->GetInternalBoundingBoxUV(1).IsEmpty());
  }

  // On a support closed in u the box stays within its u range.
  auto* cylinder = Add(new KORPCurveTestCylinder(1.0));
  KORPCurveTestArc* across =
    On(cylinder, KORPCurveTestArc::Segment(KORMathPoint2D(-1.0, 0.0), KORMathPoint2D(7.0, 1.0)));
  across->Itf()->GetBoundingBoxUV(box);
  ExpectBox(box, 0.0, 0.0, KOR2PI, 1.0, 1e-12);
}

TEST_F(KORPCurveTOVTest, BoxesInSpaceAreTheSupportsBoxOverTheParameterBox)
{
  KORPCurveTestPlane* plane = Plane(KORMathPoint(0, 0, 1), KORMathVector(1, 0, 0), KORMathVector(0, 0, 1));
  KORPCurveTestArc* segment = On(plane, KORPCurveTestArc::Segment(KORMathPoint2D(1.0, 2.0), KORMathPoint2D(3.0, -1.0)));
  KORMathBox box;
  segment->Itf()->GetBoundingBox(box);
  const double resolution = segment->GetResolution();
  double low[3];
  double high[3];
  box.GetExtremities(low[0], low[1], low[2], high[0], high[1], high[2]);
  const double expectedLow[3] = {1.0, 0.0, 0.0};
  const double expectedHigh[3] = {3.0, 0.0, 3.0};
  for (int c = 0; c < 3; ++c)
  {
    EXPECT_NEAR(low[c], expectedLow[c] - resolution, 1e-12);
    EXPECT_NEAR(high[c], expectedHigh[c] + resolution, 1e-12);
  }
}

TEST_F(KORPCurveTOVTest, InversionGivesTheParameterWithinTheLimits)
{
  KORPCurveTestArc* circle = On(PlaneXY(), KORPCurveTestArc::Circle(KORMathPoint2D(1.0, 1.0), 0.5));
  const KORPCurve* curve = circle->Itf();
  KORCrvParam found;
  EXPECT_EQ(curve->GetParam(KOREvalAt(curve, 2.0).point, found), KORCurve::KOROneSolution);
  EXPECT_NEAR(found.GetParam(), 2.0, 1e-14);
  // Outside the limits given: nothing found, the parameter kept.
  const KORCrvLimits firstHalf(0.0, KORPI, curve->GetParamReference());
  EXPECT_EQ(curve->GetParam(KOREvalAt(curve, 4.0).point, found, firstHalf), KORCurve::KORNoSolution);
  EXPECT_NEAR(found.GetParam(), 2.0, 1e-14);
  // The seam: on it over the whole turn, an end of the limits over half of it.
  const KORMathPoint seam(1.5, 1.0, 0.0);
  EXPECT_EQ(curve->GetParam(seam, found), KORCurve::KORSolutionOnSeam);
  EXPECT_EQ(curve->GetParam(seam, found, firstHalf), KORCurve::KOROneSolution);
  EXPECT_NEAR(found.GetParam(), 0.0, 1e-14);
  // The centre has every parameter.
  EXPECT_EQ(curve->GetParam(KORMathPoint(1.0, 1.0, 0.0), found), KORCurve::KORInfiniteSolutions);
}

TEST_F(KORPCurveTOVTest, LinksNoticesAndPlainAnswers)
{
  KOR_TEST_IN_CHILD_PROCESS();
  KORPCurveTestPlane* plane = PlaneXY();
  KORPCurveTestArc* segment = On(plane, KORPCurveTestArc::Segment(KORMathPoint2D(0, 0), KORMathPoint2D(1, 1)));
  KORListPtrKORITOVObject links;
  KORRawCollint kinds;
  KORListValKORString names;
  segment->GetLinksTOV(links, KORTOVDirectLinks, &kinds, &names);
  ASSERT_EQ(links.Size(), 1);
  EXPECT_EQ(links[1], static_cast<KORITOVObject*>(plane->Itf()));
  EXPECT_EQ(kinds[1], 0);
  EXPECT_STREQ(names[1].CastToCharPtr(), "Support");

  KORTOVCapturedOutput output;
  const KORPCurve* curve = segment->Itf();
  for (int i = 0; i < 2; ++i)
  {
    const KORSurParam uv = curve->EvalPointUV(KORParamAt(curve, 0.5));
    EXPECT_EQ(uv.GetParamU(), 0.5);
    EXPECT_EQ(curve->GetCurve(), static_cast<const KORCurve*>(curve));
  }
  EXPECT_EQ(curve->EvalFirstDerivUV(KORParamAt(curve, 0.5)), KORMathVector2D(1.0, 1.0));
  EXPECT_EQ(Count(output.Out(), " \033[31mWarning. Ne plus utiliser KORSurParam KORPCurveTOV::EvalPointUV(... ) . "
                                "Remplacer par void KORPCurveTOV::EvalUV(...) .  \033[0m\n"),
            1);
  EXPECT_EQ(Count(output.Out(), "Warning: KORPCurveTOV::GetCurve ne retourne pas une courbe 3D.\n"), 2);

  EXPECT_EQ(curve->Create3DCurve(Factory(), nullptr, nullptr), nullptr);
  std::unique_ptr<KORError> refused(KORPCurveTOV::CheckSupport(nullptr, 0));
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->GetId(), 0x20001u);
  EXPECT_STREQ(refused->GetStringParameter(1), "Surface pointer");
  EXPECT_EQ(KORPCurveTOV::CheckSupport(plane->Itf(), 1), nullptr);
  EXPECT_EQ(KORRaisedBy([] { KORPCurveTOV::CheckSupport(nullptr, 1); }).text, "Surface pointer");

  // Only the identity maps every curve of a parameter plane onto itself.
  KORMathTransformation1D map(2.0, 3.0);
  EXPECT_EQ(curve->IsInvariantUV(KORMathTransformation2D(), &map), 1);
  EXPECT_TRUE(map.IsIdentity());
  EXPECT_EQ(curve->IsInvariantUV(KORMathTransformation2D(KORMathPoint2D(0, 0), 0.5), &map), 0);
}

TEST_F(KORPCurveTOVTest, ProjectionOntoAnInclinedPlaneIsTheSameCurveThroughTheMapOfThePlanes)
{
  KORPCurveTestPlane* support = Plane(KORMathPoint(0, 0, 0), KORMathVector(1, 0, 0), KORMathVector(0, 2, 0));
  KORPCurveTestArc* segment =
    On(support, KORPCurveTestArc::Segment(KORMathPoint2D(0.5, 0.25), KORMathPoint2D(2.0, 1.0)));
  const double angle = 0.6;
  const KORMathVector normal(0.0, -std::sin(angle), std::cos(angle));
  KORPCurveTestPlane* target =
    Plane(KORMathPoint(0, 0, 5), KORMathVector(1, 0, 0), KORMathVector(0, std::cos(angle), std::sin(angle)));

  KORSetOfCrvParams params;
  params.SetNumberOfPoints(2);
  params.SetReference(segment->GetParamReference());
  params.SetPoint(0, KORParamAt(segment->Itf(), 0.25));
  params.SetPoint(1, KORParamAt(segment->Itf(), 0.75));
  KORSetOfCrvParams images;
  KORPCurve* projection = nullptr;
  ASSERT_EQ(segment->Itf()->CreateProjection(target->Itf(), projection, &params, &images), KORCurve::KORProjectionDone);
  ASSERT_NE(projection, nullptr);
  EXPECT_EQ(projection->GetSurface(), static_cast<KORSurface*>(target->Itf()));
  for (long i = 0; i < 2; ++i)
  {
    KORCrvParam param;
    params.GetPoint(i, param);
    const KORMathPoint point = KOREvalAt(segment->Itf(), param.GetParam()).point;
    const KORMathPoint expected = point - ((point - KORMathPoint(0, 0, 5)) * normal) * normal;
    KORCrvParam image;
    images.GetPoint(i, image);
    KORExpectNearPoint(KOREvalAt(projection, image.GetParam()).point, expected, 1e-13);
  }
}

TEST_F(KORPCurveTOVTest, AMotionThatKeepsTheSupportMovesTheCurveInItsParameterPlane)
{
  KORPCurveTestPlane* plane = Plane(KORMathPoint(0, 0, 1), KORMathVector(1, 0, 0), KORMathVector(0, 1, 0));
  KORPCurveTestArc* circle = On(plane, KORPCurveTestArc::Circle(KORMathPoint2D(2.0, 0.5), 0.5, 0.5, 2.0));
  // A quarter turn about the plane's normal through (1, 1, 1): the plane is kept, its parameters turn;
  // the curve is copied, turned in the plane.
  KORMathTransformation turn;
  const double coef[12] = {0.0, 1.0, 0.0, -1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 2.0, 0.0, 0.0};
  turn.SetCoef(coef);
  KORMathPoint before[3];
  for (int i = 0; i < 3; ++i)
    before[i] = KOREvalAt(circle->Itf(), 0.5 + 0.75 * i).point;
  KORTransfoManager manager(turn, Factory(), KORTransfoManager::KORTransfoShareInvariant);
  manager.Add(circle->Itf(), nullptr);
  manager.Run();
  auto* image = dynamic_cast<KORPCurve*>(manager.ReadImage(circle->Itf()));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetSurface(), static_cast<KORSurface*>(plane->Itf()));
  KORMathTransformation1D* paramMap = nullptr;
  manager.RetrieveTransfoW(circle->Itf(), paramMap);
  // The copy's parameter turned with it: the manager knows by how much.
  ASSERT_NE(paramMap, nullptr);
  EXPECT_NEAR(paramMap->GetVector1D(), KORPIBY2, 1e-15);
  for (int i = 0; i < 3; ++i)
    KORExpectNearPoint(KOREvalAt(image, paramMap->Apply(0.5 + 0.75 * i)).point, turn.Apply(before[i]), 1e-13);
}
