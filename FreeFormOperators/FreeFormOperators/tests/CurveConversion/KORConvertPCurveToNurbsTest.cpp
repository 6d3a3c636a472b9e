#include "KORCartesianPoint.h"
#include "KORCircle.h"
#include "KORConvTestSupport.h"
#include "KORConvertCrvToNurbsCrv.h"
#include "KORCrvParam.h"
#include "KORCylinder.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORHelix.h"
#include "KORKnotVector.h"
#include "KORMathAxis.h"
#include "KORMathLine.h"
#include "KORMathPolynomX.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORNurbsCurve.h"
#include "KORPCircle.h"
#include "KORPCurveEquation.h"
#include "KORPEllipse.h"
#include "KORPLine.h"
#include "KORPNurbs.h"
#include "KORPSpline.h"
#include "KORParameterizationOption.h"
#include "KORPlane.h"
#include "KORRaisedId.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTabulatedCylinder.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{
constexpr double kPConvPi = std::numbers::pi;

KORSurParam PConvUV(const KORSurface* iSurface, double iU, double iV)
{
  KORSurParam param;
  iSurface->CreateParam(iU, iV, param);
  return param;
}

KORMathPoint PConvOnSurface(const KORSurface* iSurface, double iU, double iV)
{
  KORMathPoint point;
  iSurface->EvalPoint(PConvUV(iSurface, iU, iV), point);
  return point;
}

// The (u, v, 0) of a p-curve or a p-NURBS at a global parameter.
KORMathPoint PConvUVAt(const KORPCurve& iCurve, double iGlobal)
{
  KORCrvParam param;
  iCurve.CreateParam(iGlobal, param);
  const KORSurParam uv = iCurve.EvalPointUV(param);
  return KORMathPoint(uv.GetParamU(), uv.GetParamV(), 0.0);
}

unsigned long PConvNextTag(KORGeoFactory* iFactory)
{
  return iFactory->CreateCartesianPoint(KORMathPoint(0, 0, 0))->GetPersistentTag();
}
} // namespace

TEST(KORConvertPCurveToNurbs, PCirclesAndPEllipsesInTheirPlaneAndOnAPlaneIn3D)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathPlane frame = KORConvTiltedPlane();
  KORPlane* plane = factory->CreatePlane(frame);
  const double radius = 1.5, u = 0.75, v = -2.0;
  for (const auto& [start, end] : {std::pair{0.0, 2 * kPConvPi}, std::pair{0.4, 2.2}, std::pair{-1.0, 3.0}})
  {
    KORPCircle* pcircle = factory->CreatePCircle(radius, PConvUV(plane, u, v), start, end, plane);
    // In 3D: the image circle, pole for pole the conversion of the 3D circle about the image centre.
    const KORMathPoint centre = PConvOnSurface(plane, u, v);
    KORCircle* image = factory->CreateCircle(
      radius, KORMathPlane(centre, KORMathVector(frame.GetFirstDirection()), KORMathVector(frame.GetSecondDirection())),
      start, end);
    KORConvPtr inSpace = KORConvMake(factory, *pcircle);
    KORConvPtr reference = KORConvMake(factory, *image);
    const KORNurbsCurve* nurbs = inSpace->GetNurbsCurve();
    ASSERT_NE(nurbs, nullptr);
    const long poles = nurbs->GetKnotVector()->GetNumberOfControlPoints();
    ASSERT_EQ(poles, reference->GetNurbsCurve()->GetKnotVector()->GetNumberOfControlPoints());
    for (long i = 1; i <= poles; ++i)
    {
      EXPECT_LT(nurbs->GetOneControlPoint(i).DistanceTo(reference->GetNurbsCurve()->GetOneControlPoint(i)), 1e-13);
      EXPECT_NEAR(nurbs->GetOneWeight(i), reference->GetNurbsCurve()->GetOneWeight(i), 1e-15);
    }
    for (double t : KORConvParameters(*nurbs))
      EXPECT_NEAR(KORPointAt(*nurbs, t).DistanceTo(centre), radius, 1e-12 * radius);

    // In the plane: a p-NURBS whose (u, v) stay at the radius from the centre.
    KORConvPtr inPlane = KORConvMake(factory, *pcircle, 2);
    const KORPNurbs* pnurbs = inPlane->GetPNurbs();
    ASSERT_NE(pnurbs, nullptr);
    EXPECT_EQ(inPlane->GetNurbsCurve(), nullptr);
    for (double t : KORConvParameters(*pnurbs))
      EXPECT_NEAR(PConvUVAt(*pnurbs, t).DistanceTo(KORMathPoint(u, v, 0)), radius, 1e-12 * radius);
  }

  // A p-ellipse turned by its offset angle: its equation holds in the plane, in 3D and in memory.
  const double a = 3.0, b = 1.25, phi = 0.6;
  KORPEllipse* pellipse = factory->CreatePEllipse(a, b, phi, PConvUV(plane, u, v), -0.5, 4.0, plane);
  const auto onEllipse = [&](const KORMathPoint& iUV) {
    const double du = iUV.GetX() - u, dv = iUV.GetY() - v;
    const double x = (std::cos(phi) * du + std::sin(phi) * dv) / a, y = (-std::sin(phi) * du + std::cos(phi) * dv) / b;
    return std::fabs(x * x + y * y - 1.0);
  };
  KORConvPtr flat = KORConvMake(factory, *pellipse, 2);
  double worst = 0.0;
  for (double t : KORConvParameters(*flat->GetPNurbs()))
    worst = std::max(worst, onEllipse(PConvUVAt(*flat->GetPNurbs(), t)));
  KORConvPtr spatial = KORConvMake(factory, *pellipse, 3);
  EXPECT_EQ(spatial->GetPNurbs(), nullptr);
  ASSERT_NE(spatial->GetNurbsCurve(), nullptr);
  for (double t : KORConvParameters(*spatial->GetNurbsCurve()))
  {
    double pu = 0, pv = 0;
    frame.Project(KORPointAt(*spatial->GetNurbsCurve(), t), pu, pv);
    worst = std::max(worst, onEllipse(KORMathPoint(pu, pv, 0)));
  }
  EXPECT_LT(worst, 1e-12);
}

TEST(KORConvertPCurveToNurbs, PLinesPNurbsPSplinesAndEquationsKeepTheirPoints)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = factory->CreatePlane(KORConvTiltedPlane());
  KORPLine* pline = factory->CreatePLine(PConvUV(plane, -1.0, 2.0), PConvUV(plane, 3.0, 0.5), plane);

  const KORKnotVector knots(3, 0, 3, 1.0, 0.5);
  const double uv[12] = {0, 0, 1, 2, 2, -1, 3, 0.5, 4, 1, 5, 3};
  const double weights[6] = {1, 0.5, 2, 1, 0.75, 1};
  KORKnotVector copy(knots);
  KORPNurbs* pnurbs = factory->CreatePNurbs(copy, 1, uv, weights, plane, KORParameterizationAsGiven);

  KORMathSetOfPointsNDWithVectors set(2);
  const std::vector<double> parameters = {0.5, 1.0, 2.25, 3.0, 4.5};
  for (double t : parameters)
  {
    const double point[2] = {std::cos(t) * 2, std::sin(1.5 * t)};
    const double tangent[2] = {-2 * std::sin(t), 1.5 * std::cos(1.5 * t)};
    set.AddPointWithVector(point, tangent);
  }
  KORPSpline* pspline = factory->CreatePSpline(&set, parameters.data(), plane);

  // u of degree 2 and v of degree 3 on [0.5, 2]: one cubic arc, 4 poles.
  const double uc[3] = {1.0, -0.5, 0.25}, vc[4] = {0.0, 1.0, 0.5, -0.2};
  const KORMathPolynomX pu(2, uc), pv(3, vc);
  KORPCurveEquation* equation = factory->CreatePCurveEquation(&pu, &pv, 0.5, 2.0, 0.5, 2.0, plane);

  for (const KORPCurve* curve : {static_cast<const KORPCurve*>(pline), static_cast<const KORPCurve*>(pnurbs),
                                 static_cast<const KORPCurve*>(pspline), static_cast<const KORPCurve*>(equation)})
  {
    for (long dimension : {3L, -3L, 2L, -2L})
    {
      KORConvPtr conversion = KORConvMake(factory, *curve, dimension);
      EXPECT_EQ(conversion->RunWithSameParametrisation(), 1);
      std::unique_ptr<KORFrFNurbsMultiForm> form(conversion->GetNurbsMultiForm());
      const KORCurve* result = dimension == 3   ? conversion->GetNurbsCurve()
                               : dimension == 2 ? conversion->GetPNurbs()
                               : dimension == -3 ? static_cast<KORCurve*>(form->ConvertToNurbsCurve(factory))
                                                 : form->ConvertToPNurbs(factory, plane);
      ASSERT_NE(result, nullptr) << dimension;
      EXPECT_LT(KORConvGapAtSameParameters(*curve, *result), 1e-12) << dimension;
    }
  }
  // A p-NURBS in its plane is its own result; on the plane in 3D it keeps knots and weights, its
  // poles being the plane's points.
  KORConvPtr itself = KORConvMake(factory, *pnurbs, 2);
  EXPECT_EQ(itself->GetPNurbs(), pnurbs);
  KORConvPtr spatial = KORConvMake(factory, *pnurbs);
  for (long i = 1; i <= 6; ++i)
  {
    EXPECT_EQ(spatial->GetNurbsCurve()->GetOneWeight(i), weights[i - 1]);
    EXPECT_LT(spatial->GetNurbsCurve()->GetOneControlPoint(i).DistanceTo(
                PConvOnSurface(plane, uv[2 * i - 2], uv[2 * i - 1])),
              1e-13);
  }
  // A periodic p-NURBS keeps its points with clamped ends, in its plane and in 3D.
  const KORKnotVector loopKnots(3, 1, 5, 0.0, 1.0);
  std::vector<double> loopPoles;
  for (long i = 0; i < loopKnots.GetNumberOfControlPoints(); ++i)
  {
    loopPoles.push_back(2.0 * std::cos(1.3 * i) + 0.1 * i);
    loopPoles.push_back(1.5 * std::sin(1.3 * i));
  }
  KORKnotVector loopCopy(loopKnots);
  KORPNurbs* loop = factory->CreatePNurbs(loopCopy, 0, loopPoles.data(), nullptr, plane, KORParameterizationAsGiven);
  ASSERT_TRUE(loop->GetKnotVector()->IsPeriodic());
  for (long dimension : {2L, 3L})
  {
    KORConvPtr clamped = KORConvMake(factory, *loop, dimension, false, true);
    const KORCurve* result = dimension == 2 ? static_cast<KORCurve*>(clamped->GetPNurbs()) : clamped->GetNurbsCurve();
    ASSERT_NE(result, nullptr);
    EXPECT_NE(result, loop);
    const KORKnotVector& knots = *result->GetKnotVector();
    EXPECT_FALSE(knots.IsPeriodic());
    EXPECT_EQ(knots.GetKnotMultiplicity(1), 4);
    EXPECT_EQ(knots.GetKnotMultiplicity(knots.GetNumberOfKnots()), 4);
    EXPECT_LT(KORConvGapAtSameParameters(*loop, *result), 1e-12) << dimension;
  }
  EXPECT_EQ(factory->FindObjectFromTag(loop->GetPersistentTag()), loop);

  KORConvPtr cubic = KORConvMake(factory, *equation);
  EXPECT_EQ(cubic->GetNurbsCurve()->GetKnotVector()->GetDegree(), 3);
  EXPECT_EQ(cubic->GetNurbsCurve()->GetKnotVector()->GetNumberOfControlPoints(), 4);
  EXPECT_EQ(KORConvMake(factory, *pline, 2)->GetPNurbs()->GetKnotVector()->GetDegree(), 1);
}

TEST(KORConvertPCurveToNurbs, OffAPlaneOnlyIsoParametricLinesGoTo3D)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPLine* ruling = KORFrFCylinderRuling(factory);
  KORSurface* cylinder = ruling->GetSurface();
  const std::vector<double> ends = KORConvParameters(*ruling, 2);
  const KORMathPoint start3D = KORPointAt(*ruling, ends[0]), end3D = KORPointAt(*ruling, ends[1]);

  // The ruling entered from its end: the result still starts at the line's start.
  KORCrvParam first, last;
  ruling->GetStartLimit(first);
  ruling->GetEndLimit(last);
  KORPLine* reversed = factory->CreatePLine(ruling->EvalPointUV(last), ruling->EvalPointUV(first), cylinder);
  for (const KORPLine* line : {ruling, reversed})
  {
    const bool back = line == reversed;
    KORConvPtr conversion(CreateConvertCrvToNurbsCrv(factory, *line, ADVANCED));
    EXPECT_EQ(conversion->RunWithSameParametrisation(), 0);
    const KORNurbsCurve* nurbs = conversion->GetNurbsCurve();
    ASSERT_NE(nurbs, nullptr);
    const std::vector<double> own = KORConvParameters(*nurbs, 2);
    EXPECT_LT(KORPointAt(*nurbs, own[0]).DistanceTo(back ? end3D : start3D), 1e-12);
    EXPECT_LT(KORPointAt(*nurbs, own[1]).DistanceTo(back ? start3D : end3D), 1e-12);
  }

  // A p-line across the cylinder's directions has no exact 3D image; in its plane it is a segment.
  KORSurLimits limits;
  cylinder->GetLimits(limits);
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  limits.GetExtremities(u0, v0, u1, v1);
  KORPLine* diagonal = factory->CreatePLine(PConvUV(cylinder, u0, v0), PConvUV(cylinder, u1, v1), cylinder);
  KORConvPtr conversion(CreateConvertCrvToNurbsCrv(factory, *diagonal, ADVANCED));
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { conversion->Run(); }), 0x2000bu);
  EXPECT_EQ(KORConvMake(factory, *diagonal, 2)->GetPNurbs()->GetKnotVector()->GetDegree(), 1);
  KORPCircle* arc = factory->CreatePCircle(0.25, PConvUV(cylinder, (u0 + u1) / 2, (v0 + v1) / 2), 0.0, 1.0, cylinder);
  KORConvPtr circle(CreateConvertCrvToNurbsCrv(factory, *arc, ADVANCED));
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { circle->Run(); }), 0x2000bu);
}

// The iso curve made on the way is removed when its conversion fails.
TEST(KORConvertPCurveToNurbs, AFailedIsoParametricConversionLeavesNothingBehind)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORHelix* helix = factory->CreateHelix(KORMathLine(KORMathPoint(0, 0, 0), KORMathVector(0, 0, 1)),
                                         KORMathPoint(2, 0, 0), 0.0, 6.0, 1.5, 1, 0.0);
  KORTabulatedCylinder* sweep =
    factory->CreateTabulatedCylinder(helix, KORMathDirection(1.0, 0.0, 0.0), 0.0, 3.0);
  KORSurLimits limits;
  sweep->GetLimits(limits);
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  limits.GetExtremities(u0, v0, u1, v1);
  int failures = 0;
  for (const auto& [from, to] : {std::pair{PConvUV(sweep, u0, (v0 + v1) / 2), PConvUV(sweep, u1, (v0 + v1) / 2)},
                                 std::pair{PConvUV(sweep, (u0 + u1) / 2, v0), PConvUV(sweep, (u0 + u1) / 2, v1)}})
  {
    KORPLine* line = factory->CreatePLine(from, to, sweep);
    const unsigned long before = PConvNextTag(factory);
    KORConvPtr conversion(CreateConvertCrvToNurbsCrv(factory, *line, ADVANCED));
    unsigned int raised = 0;
    unsigned long result = 0;
    try
    {
      conversion->Run();
      result = conversion->GetNurbsCurve()->GetPersistentTag();
    }
    catch (const KORFrFOpeInputError& error)
    {
      raised = error.GetId();
    }
    const unsigned long after = PConvNextTag(factory);
    // One of the two directions is the helix, which has no exact form.
    if (raised)
    {
      ++failures;
      EXPECT_EQ(raised, 0x2000au);
      EXPECT_EQ(conversion->GetNurbsCurve(), nullptr);
    }
    for (unsigned long tag = before + 1; tag < after; ++tag)
    {
      if (tag != result)
      {
        EXPECT_EQ(factory->FindObjectFromTag(tag), nullptr) << tag;
      }
    }
  }
  EXPECT_EQ(failures, 1);
}
