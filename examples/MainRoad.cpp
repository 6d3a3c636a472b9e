// The main road of the kernel: a container made through the entry points (which load the topology
// library by name), a line, a circle and a NURBS curve created by its factory and evaluated, the line
// and the NURBS curve chained into a composite curve with its length and its point at half its arc length,
// the circle drafted into a cone, constant-radius fillets computed between two planes and between a plane
// and a cylinder standing on it, a chamfer between two planes, the length and curvature of the NURBS curve measured by
// the operators, a NURBS surface with a point's foot on it, the NURBS curve projected onto it and
// intersected with it and with a plane, the NURBS surface cut by a plane and two crossing cylinders
// intersected (edge curves kept, so they are saved with the container), a square of p-lines on a plane with a point inside and one
// outside it, its orientation and a corner circle between two of its sides, a circle revolved into a
// torus by a circular extrusion definition, the circle converted to an exact rational NURBS curve and a
// helix fitted within 1e-3 by NURBS curves kept in the container, a copy of the NURBS surface moved in place by
// the global deformation between two axis frames, the section at w = 0.5 of a loft through two profiles along
// two guides kept as NURBS curves, the container saved to a file, read back (the loft's section found again by
// its tags), compared with the original and dumped, and points of the NURBS curve fitted and smoothed; last, a
// legacy model whose circle, line and plane are served in place as the modeler's circle, line and plane, the
// line crossing the plane; and what a viewer is handed for the NURBS curve, the NURBS surface and a box body.
// Errors are raised and caught the way every caller sees them.

#include "EnergyDeformationSteps.h"
#include "FreeFormSurfaceSteps.h"
#include "LegacyModelSteps.h"
#include "DocumentSteps.h"
#include "VisualizationSteps.h"
#include "KORCartesianPoint.h"
#include "KORCircle.h"
#include "KORConvertCrvToNurbsCrv.h"
#include "KORCrvFittingToNurbsCrv.h"
#include "KORChamferSurface.h"
#include "KORChamferTool.h"
#include "KORCone.h"
#include "KORCreateDraft.h"
#include "KORDraftSurface.h"
#include "KORDraftSurfaceComputer.h"
#include "KORConnect.h"
#include "KORConnectPiece.h"
#include "KORConstantFilletTool.h"
#include "KORCornerPCrvPCrv.h"
#include "KORCreateConnect.h"
#include "KORCreateParameterPlaneOperators.h"
#include "KORCreateDistance.h"
#include "KORCreateFitting.h"
#include "KORCreateIntersection.h"
#include "KORCreateProjection.h"
#include "KORCrvDegreeModification.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORCylinder.h"
#include "KORExtrudeDefCircular.h"
#include "KORSurLimits.h"
#include "KORTorus.h"
#include "KORVariableFilletTool.h"
#include "KORExtrapolNurbsCurve.h"
#include "KORFitting.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFilletSurface.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORGlobalDeformation.h"
#include "KORHelix.h"
#include "KORIntersectionCrvSur.h"
#include "KORIntersectionSurSur.h"
#include "KORMathAxis.h"
#include "KORMathLine.h"
#include "KORKnotVector.h"
#include "KORLiss.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCompositeCurveMapping.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORBreakInfo.h"
#include "KORFrFCreateIntersectCoupling.h"
#include "KORFrFCreateMovingFrame.h"
#include "KORFrFCreateSweepShape.h"
#include "KORFrFCoupling.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFProfile.h"
#include "KORFrFSetOfBaseCurves.h"
#include "KORFrFSetOfGuides.h"
#include "KORFrFSweepShape.h"
#include "KORListPtrKORFrFCompositeCurve.h"
#include "KORLine.h"
#include "KORLinearLaw.h"
#include "KORLocalAnalysis1D.h"
#include "KORMassProperties1D.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathGridOfPoints.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORMathTransformation.h"
#include "KORMathVector.h"
#include "KORNurbsCurve.h"
#include "KORNurbsSurface.h"
#include "KOROrientationLoop.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORPCircle.h"
#include "KORParamData.h"
#include "KORParameterizationOption.h"
#include "KORMathDirection.h"
#include "KORPlane.h"
#include "KORPointOnSurface.h"
#include "KORPositionPtLoop.h"
#include "KORProjectionCrvSur.h"
#include "KORProjectionPtSur.h"
#include "KORRootContainerTOV.h"
#include "KORSurParam.h"
#include "KORTOVObject.h"
#include "KORTOVEntryPoints.h"
#include "KORTOVOutput.h"

#include <algorithm>
#include <utility>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <iostream>
#include <string>
#include <vector>

namespace
{
void ShowPoint(const char* iLabel, const KORMathPoint& iPoint)
{
  std::printf("  %-28s (%.6f, %.6f, %.6f)\n", iLabel, iPoint.GetX(), iPoint.GetY(), iPoint.GetZ());
}

// Evaluates a curve at a few global parameters of its limits: point and first derivative.
void ShowCurve(const char* iName, const KORCurve* iCurve)
{
  KORCrvLimits limits;
  iCurve->GetLimits(limits);
  double low = 0.0;
  double high = 0.0;
  limits.GetExtremities(low, high);
  std::printf("%s, tag %lu, parameters [%g, %g]\n", iName, iCurve->GetPersistentTag(), low, high);
  for (double ratio : {0.0, 0.5, 1.0})
  {
    KORCrvParam param;
    iCurve->CreateParam(low + ratio * (high - low), param);
    KORMathPoint point;
    KORMathVector tangent;
    iCurve->Eval(param, KORCrvEvalCommand::EvalUpToFirstDerivative, &point, &tangent, nullptr, nullptr);
    char label[64];
    std::snprintf(label, sizeof(label), "t = %g: point", param.GetParam());
    ShowPoint(label, point);
    ShowPoint("        tangent", KORMathPoint(tangent.GetX(), tangent.GetY(), tangent.GetZ()));
  }
}

KORLine* MakeLine(KORGeoFactory* iFactory)
{
  return iFactory->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(10., 5., 0.));
}

KORCircle* MakeCircle(KORGeoFactory* iFactory)
{
  const KORMathPlane plane(KORMathPoint(0., 0., 2.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.));
  return iFactory->CreateCircle(3.0, plane, 0.0, KORPIBY2);
}

// A rational quadratic quarter circle of radius 2: weights 1, sqrt(2)/2, 1.
KORNurbsCurve* MakeNurbsCurve(KORGeoFactory* iFactory)
{
  const KORKnotVector knots(2L);
  KORMathSetOfPoints poles;
  poles.AddPoint(KORMathPoint(2., 0., 0.));
  poles.AddPoint(KORMathPoint(2., 2., 0.));
  poles.AddPoint(KORMathPoint(0., 2., 0.));
  const double weights[3] = {1.0, KORSQRT2 / 2.0, 1.0};
  return iFactory->CreateNurbsCurve(knots, 1L, poles, weights, KORParameterizationOption(0));
}

// The surface of the first piece that a connect tool makes between two surfaces, on the sides their
// orientations give, or null when there is none.
KORSurface* MakeConnectSurface(KORGeoFactory* iFactory, KORSurface* iFirst, long iFirstSide, KORSurface* iSecond,
                               long iSecondSide, const KORConnectTool& iTool)
{
  KORConnect* connect = CreateConnect(iFactory, iFirst, iFirstSide, iSecond, iSecondSide, &iTool, BASIC);
  KORSurface* surface = nullptr;
  connect->BeginningPiece();
  if (connect->NextPiece())
  {
    KORConnectPiece* piece = connect->GetPiece();
    KORGeometry* support = nullptr;
    long orientation = 0;
    piece->GetSupportCurve(0, support, orientation);
    KORCrvParam start;
    KORCrvParam end;
    if (const auto* curve = dynamic_cast<const KORCurve*>(support))
    {
      curve->GetStartLimit(start);
      curve->GetEndLimit(end);
    }
    KORGeometry* borders[4] = {};
    KORCrvLimits limits[4];
    long status = 0;
    piece->CreateSurface(surface, status, start, end, 0, 3, borders, limits);
  }
  Remove(connect);
  return surface;
}

// The surface of a constant fillet of radius iRadius between two surfaces; the factory recognises its shape.
KORFilletSurface* MakeFillet(KORGeoFactory* iFactory, KORSurface* iFirst, long iFirstSide, KORSurface* iSecond,
                             long iSecondSide, double iRadius)
{
  const KORConstantFilletTool tool(iRadius);
  return dynamic_cast<KORFilletSurface*>(MakeConnectSurface(iFactory, iFirst, iFirstSide, iSecond, iSecondSide, tool));
}

// A plane limited to [-10, 10] x [-10, 10] about the origin.
KORPlane* MakeLimitedPlane(KORGeoFactory* iFactory, const KORMathVector& iNormal)
{
  KORPlane* plane = iFactory->CreatePlane(KORMathPlane(KORMathPoint(0., 0., 0.), iNormal));
  KORSurLimits limits;
  limits.SetExtremities(-10., -10., 10., 10., nullptr);
  plane->SetLimits(limits);
  return plane;
}

// A ball rolling along y in the corner of the floor z = 0 and the wall x = 0.
KORFilletSurface* MakeCornerFillet(KORGeoFactory* iFactory, double iRadius)
{
  return MakeFillet(iFactory, MakeLimitedPlane(iFactory, KORMathVector(0., 0., 1.)), 1,
                    MakeLimitedPlane(iFactory, KORMathVector(1., 0., 0.)), 1, iRadius);
}

// A ball rolling round a cylinder of radius 2 standing on the floor z = 0, outside it.
KORFilletSurface* MakeStandingFillet(KORGeoFactory* iFactory, double iRadius)
{
  KORCylinder* cylinder = iFactory->CreateCylinder(KORMathAxis(), 2., -5., 5., 0., KOR2PI);
  KORSurParam start;
  cylinder->GetStartLimit(start);
  KORMathPoint at;
  cylinder->EvalPoint(start, at);
  KORMathDirection normal;
  cylinder->EvalNormal(start, normal);
  const long outside = KORMathVector(normal) * KORMathVector(at.GetX(), at.GetY(), 0.) > 0. ? 1 : -1;
  return MakeFillet(iFactory, MakeLimitedPlane(iFactory, KORMathVector(0., 0., 1.)), 1, cylinder, outside, iRadius);
}

// A chamfer in the corner of the floor z = 0 and the wall x = 0, cutting 0.5 off the floor and 0.8 off the
// wall: the plane x / 0.5 + z / 0.8 = 1 between its two contact lines.
void ShowChamfer(KORGeoFactory* iFactory)
{
  const KORChamferTool tool(0.5, 0.8, nullptr);
  KORSurface* chamfer = MakeConnectSurface(iFactory, MakeLimitedPlane(iFactory, KORMathVector(0., 0., 1.)), 1,
                                           MakeLimitedPlane(iFactory, KORMathVector(1., 0., 0.)), 1, tool);
  const auto* surface = dynamic_cast<KORChamferSurface*>(chamfer);
  if (!surface)
  {
    std::printf("Chamfer between two planes: none\n");
    return;
  }
  const KORSurface* representation = surface->GetGeometricRep();
  KORSurParam middle;
  representation->GetStartLimit(middle);
  KORMathPoint at;
  representation->EvalPoint(middle, at);
  std::printf("Chamfer between two planes, tag %lu: represented by %s, x / 0.5 + z / 0.8 at a corner %.12g\n",
              surface->GetPersistentTag(), dynamic_cast<const KORPlane*>(representation) ? "a plane" : "a surface",
              std::fabs(at.GetX()) / 0.5 + std::fabs(at.GetZ()) / 0.8);
}

void ShowFillet(const char* iName, const KORFilletSurface* iFillet)
{
  if (!iFillet)
  {
    std::printf("Fillet %s: none\n", iName);
    return;
  }
  const KORSurface* representation = iFillet->GetGeometricRep();
  const auto* cylinder = dynamic_cast<const KORCylinder*>(representation);
  const auto* torus = dynamic_cast<const KORTorus*>(representation);
  double radius = 0.0;
  iFillet->GetConstantFilletData(radius);
  std::printf("Fillet %s, tag %lu: constant radius %g, represented by %s\n", iName, iFillet->GetPersistentTag(),
              radius, cylinder ? "a cylinder" : torus ? "a torus" : "a free-form surface");
  if (cylinder)
    std::printf("  cylinder radius %g\n", cylinder->GetRadius());
  if (torus)
    std::printf("  torus radii %g and %g\n", torus->GetMajorRadius(), torus->GetMinorRadius());
}

// A fillet between the floor z = 0 and the wall x = 0 whose radius grows linearly from 1 to 2 along
// their common edge, the spine: the radius at both ends of the fillet.
void ShowVariableFillet(KORGeoFactory* iFactory)
{
  KORCrvLimits spineLimits;
  KORLine* spine = iFactory->CreateLine(KORMathPoint(0., -5., 0.), KORMathPoint(0., 5., 0.), spineLimits);
  spine->SetLimits(spineLimits);
  double a = 0.0;
  double b = 0.0;
  spineLimits.GetExtremities(a, b);
  KORLinearLaw* radius = iFactory->CreateLinearLaw(a, 1., b, 2.);
  KORLinearLaw* mapping = iFactory->CreateLinearLaw(a, a, b, b);
  const KORVariableFilletTool tool(spine, radius, mapping);
  KORConnect* connect = CreateConnect(iFactory, MakeLimitedPlane(iFactory, KORMathVector(0., 0., 1.)), 1,
                                      MakeLimitedPlane(iFactory, KORMathVector(1., 0., 0.)), 1, &tool, ADVANCED);
  // The fillet stops at the spine's ends.
  connect->SetSpineLimits(KORCrvParam(0., spineLimits), 1);
  connect->SetSpineLimits(KORCrvParam(1., spineLimits), 2);
  connect->Run();
  connect->BeginningPiece();
  if (!connect->NextPiece())
    std::printf("Variable fillet: none\n");
  else
  {
    KORCrvParam start;
    KORCrvParam end;
    connect->GetPiece()->GetSpineLimits(start, end, 2);
    if (start.GetParam() > end.GetParam())
      std::swap(start, end);
    const KORMathFunctionX* law = tool.GetRadiusFunction();
    KORMathPoint first;
    KORMathPoint last;
    spine->Eval(start, KORCrvEvalCommand::EvalPoint, &first, nullptr, nullptr, nullptr);
    spine->Eval(end, KORCrvEvalCommand::EvalPoint, &last, nullptr, nullptr, nullptr);
    std::printf("Variable fillet along the edge: radius %g at y = %g, %g at y = %g\n", law->Eval(start.GetParam()),
                first.GetY(), law->Eval(end.GetParam()), last.GetY());
  }
  Remove(connect);
}

// The operators at work: the arc length of a curve and its curvature at the middle parameter.
void ShowCurveMeasures(const char* iName, const KORCurve* iCurve)
{
  KORCrvLimits limits;
  iCurve->GetLimits(limits);
  double low = 0.0;
  double high = 0.0;
  limits.GetExtremities(low, high);
  KORCrvParam middle;
  iCurve->CreateParam(0.5 * (low + high), middle);
  KORMassProperties1D length(iCurve);
  KORLocalAnalysis1D analysis(iCurve, middle);
  std::printf("%s: length %.9f, curvature at t = %g: %.9f\n", iName, length.GetLength(), middle.GetParam(),
              analysis.GetCurvature());
}

// iCount points of a curve at evenly spaced parameters over its limits.
std::vector<KORMathPoint> CurveSamples(const KORCurve* iCurve, long iCount)
{
  KORCrvLimits limits;
  iCurve->GetLimits(limits);
  double low = 0.0;
  double high = 0.0;
  limits.GetExtremities(low, high);
  std::vector<KORMathPoint> samples(static_cast<size_t>(iCount));
  for (long i = 0; i < iCount; ++i)
  {
    KORCrvParam param;
    iCurve->CreateParam(low + (high - low) * static_cast<double>(i) / static_cast<double>(iCount - 1), param);
    iCurve->Eval(param, KORCrvEvalCommand::EvalPoint, &samples[static_cast<size_t>(i)], nullptr, nullptr, nullptr);
  }
  return samples;
}

// The circle made an exact rational NURBS curve of the container: a quarter circle needs one quadratic arc.
void ShowCircleConversion(KORGeoFactory* iFactory, const KORCircle* iCircle)
{
  KORConvertCrvToNurbsCrv* conversion = CreateConvertCrvToNurbsCrv(iFactory, *iCircle, BASIC);
  KORNurbsCurve* nurbs = conversion->GetNurbsCurve();
  Remove(conversion);
  std::printf("Circle converted to a %s NURBS curve of degree %d, weights", nurbs->IsRational() ? "rational" : "polynomial",
              nurbs->GetKnotVector()->GetDegree());
  for (long i = 1; i <= nurbs->GetKnotVector()->GetNumberOfControlPoints(); ++i)
    std::printf(" %.9g", nurbs->GetOneWeight(i));
  std::printf("\n");
}

// A helix of radius 10 and pitch 5, three turns, has no exact NURBS form: it is fitted within 1e-3.
void ShowHelixFitting(KORGeoFactory* iFactory)
{
  const double pi = 3.14159265358979323846;
  KORHelix* helix = iFactory->CreateHelix(KORMathLine(KORMathPoint(0., 0., 0.), KORMathVector(0., 0., 1.)),
                                          KORMathPoint(10., 0., 0.), 0.0, 6.0 * pi, 5.0, 1, 0.0);
  const double tolerance = 1e-3;
  KORCrvFittingToNurbsCrv* fitting = CreateCrvFittingToNurbsCrv(iFactory, *helix, tolerance, 1, BASIC);
  KORNurbsCurve* fitted = fitting->GetNurbsCurve();
  const double deviation = fitting->GetMaxDeviation();
  Remove(fitting);
  if (!fitted)
  {
    std::printf("Helix fitted within %g: no result\n", tolerance);
    return;
  }
  std::printf("Helix of three turns fitted within %g: %d arc(s) of degree %d, %ld poles, deviation %.3g\n", tolerance,
              fitted->GetKnotVector()->GetNumberOfArcs(), fitted->GetKnotVector()->GetDegree(),
              static_cast<long>(fitted->GetKnotVector()->GetNumberOfControlPoints()), deviation);
}

// The fitting kernel at work: 200 points of a curve fitted within 1e-6 by one quintic B-spline, made
// into a NURBS curve of the factory; the points' largest distance to it measured by the point/curve
// distance operator.
void ShowFitting(KORGeoFactory* iFactory, const KORCurve* iCurve)
{
  const long count = 200;
  KORMathSetOfPointsNDTwoTangents points(3, count);
  for (const KORMathPoint& point : CurveSamples(iCurve, count))
  {
    const double coordinates[3] = {point.GetX(), point.GetY(), point.GetZ()};
    points.AddPoint(coordinates);
  }
  const double tolerance = 1e-6;
  KORFitting* fitting = CreateFitting(&points, tolerance, BASIC);
  const std::unique_ptr<KORFrFNurbsMultiForm> result(fitting->GetResult());
  KORNurbsCurve* fitted = result->ConvertToNurbsCurve(iFactory);
  double largest = 0.0;
  for (long i = 0; i < count; ++i)
  {
    const double* coordinates = points.GetPoint(i);
    KORDistanceMinPtCrv* distance =
      CreateDistanceMin(iFactory, KORMathPoint(coordinates[0], coordinates[1], coordinates[2]), fitted, BASIC);
    largest = std::max(largest, distance->GetDistance());
    Remove(distance);
  }
  std::printf("%ld points of the NURBS curve fitted within %g: %d arc(s), %ld poles of degree %d, "
              "deviation %.3g, largest distance of a point to the fitted curve %.3g\n",
              count, tolerance, result->GetKnotVector()->GetNumberOfArcs(), result->GetNumberOfCPsByForm(),
              result->GetKnotVector()->GetDegree(), fitting->GetMaxDeviation(), largest);
  Remove(fitting);
  iFactory->Remove(fitted, KORITOVContainer::KORRemoveObjectOnly);
}

// The point-set smoothing at work: 500 points of a curve, moved off it by a fixed pattern of +-1e-4,
// smoothed within 1e-3 into the fewest quintic arcs.
void ShowSmoothing(KORGeoFactory* iFactory, const KORCurve* iCurve)
{
  const long count = 500;
  KORMathSetOfPointsND points(3, count);
  const std::vector<KORMathPoint> samples = CurveSamples(iCurve, count);
  for (size_t i = 0; i < samples.size(); ++i)
  {
    const KORMathPoint& point = samples[i];
    const double moved = (i % 2 == 0 ? 1e-4 : -1e-4);
    const double coordinates[3] = {point.GetX() + moved, point.GetY() - moved, point.GetZ() + moved};
    points.AddPoint(coordinates);
  }
  double tolerance = 1e-3;
  KORLiss* smoothing = CreateLiss(iFactory, &points, tolerance, BASIC);
  const std::unique_ptr<KORFrFNurbsMultiForm> result(smoothing->GetMultiForm());
  std::printf("%ld points of the NURBS curve moved by +-1e-4 and smoothed within %g: %d arc(s) of degree %d, "
              "deviation %.3g\n",
              count, tolerance, result->GetKnotVector()->GetNumberOfArcs(), result->GetKnotVector()->GetDegree(),
              smoothing->GetMaxDeviation());
  Remove(smoothing);
}

// The NURBS quarter circle, made again, raised to degree 5 in place: same object and tag, same shape,
// so its points move by rounding only.
void ShowDegreeRaise(KORGeoFactory* iFactory)
{
  KORNurbsCurve* copy = MakeNurbsCurve(iFactory);
  const unsigned long tag = copy->GetPersistentTag();
  const int degree = copy->GetKnotVector()->GetDegree();
  const std::vector<KORMathPoint> before = CurveSamples(copy, 200);
  KORCrvDegreeModification* modification = CreateCrvDegreeModification(iFactory, copy, 5L, BASIC);
  Remove(modification);
  const std::vector<KORMathPoint> after = CurveSamples(copy, 200);
  double largest = 0.0;
  for (size_t i = 0; i < before.size(); ++i)
    largest = std::max(largest, before[i].DistanceTo(after[i]));
  std::printf("NURBS curve raised from degree %d to %d in place, tag %s: largest change of its points %.3g\n", degree,
              copy->GetKnotVector()->GetDegree(), copy->GetPersistentTag() == tag ? "kept" : "changed", largest);
  iFactory->Remove(copy, KORITOVContainer::KORRemoveObjectOnly);
}

// A bicubic B-spline sheet of 4 x 4 arcs over [-3, 3] x [-3, 3], waving around z = -0.05.
KORNurbsSurface* MakeNurbsSurface(KORGeoFactory* iFactory)
{
  const long arcs = 4;
  const long count = arcs + 3;
  const KORKnotVector knots(3, 0, arcs, 0.0, 1.0);
  KORMathGridOfPoints poles(count, count);
  for (long i = 0; i < count; ++i)
    for (long j = 0; j < count; ++j)
    {
      const double x = -3. + 6. * double(i) / double(count - 1);
      const double y = -3. + 6. * double(j) / double(count - 1);
      poles.SetPoint(KORMathPoint(x, y, -0.05 + 0.3 * std::sin(x) * std::cos(y)), i, j);
    }
  return iFactory->CreateNurbsSurface(knots, knots, 0, poles, nullptr, KORParameterizationAsGiven);
}

// The normal feet of a point on a surface: every point of the surface where the segment to the point is
// normal to it (or that lies on a border).
void ShowFeet(KORGeoFactory* iFactory, KORSurface* iSurface, const KORMathPoint& iPoint)
{
  KORCartesianPoint* point = iFactory->CreateCartesianPoint(iPoint);
  KORProjectionPtSur* projection = CreateProjection(iFactory, point, iSurface, nullptr);
  std::printf("Normal feet of (%g, %g, %g) on the NURBS surface: %ld\n", iPoint.GetX(), iPoint.GetY(), iPoint.GetZ(),
              projection->GetNumberOfPoints());
  projection->BeginningPoint();
  while (projection->NextPoint())
  {
    const KORSurParam foot = projection->GetParam();
    KORMathPoint onSurface;
    iSurface->EvalPoint(foot, onSurface);
    std::printf("  (u, v) = (%.9f, %.9f), distance %.9f\n", foot.GetParamU(), foot.GetParamV(),
                projection->GetDistance());
    ShowPoint("  foot", onSurface);
  }
  Remove(projection);
}

// The curve projected along the surface normals: p-curves kept in the container, so they are saved too.
void ShowProjectedCurve(KORGeoFactory* iFactory, KORCurve* iCurve, KORSurface* iSurface)
{
  KORProjectionCrvSur* projection = CreateProjection(iFactory, iCurve, nullptr, iSurface, nullptr, nullptr);
  std::printf("NURBS curve projected onto the NURBS surface: %ld curve(s), %ld point(s)\n",
              projection->GetNumberOfCurves(), projection->GetNumberOfPoints());
  projection->BeginningCurve();
  while (projection->NextCurve())
  {
    KORPCurve* pcurve = projection->GetPCurve();
    ShowCurve("  p-curve", pcurve);
    std::printf("  largest distance from the curve: %.9f\n", projection->GetDistance());
  }
  Remove(projection);
}

// Where a curve crosses a surface, with the parameters on both.
void ShowCrossings(KORGeoFactory* iFactory, const char* iName, KORCurve* iCurve, KORSurface* iSurface)
{
  KORIntersectionCrvSur* intersection = CreateIntersection(iFactory, iCurve, iSurface);
  std::printf("NURBS curve against %s: %ld point(s), %ld stretch(es) on it\n", iName,
              intersection->GetNumberOfPoints(), intersection->GetNumberOfCurves());
  intersection->BeginningPoint();
  while (intersection->NextPoint())
  {
    KORCrvParam onCurve;
    KORSurParam onSurface;
    intersection->GetCurveParam(onCurve);
    intersection->GetSurfaceParam(onSurface);
    std::printf("  t = %.9f, (u, v) = (%.9f, %.9f)\n", onCurve.GetParam(), onSurface.GetParamU(),
                onSurface.GetParamV());
  }
  Remove(intersection);
}

// Where two surfaces meet: the counts of curves and points, and the largest distance iDistanceToSecond
// measures from points sampled along each curve's p-curve on the first surface. Each curve's edge curve is
// asked for, so it stays in the container and is saved with it.
template <class DistanceToSecond>
void ShowSurfaceIntersection(KORGeoFactory* iFactory, const char* iName, KORSurface* iFirst, KORSurface* iSecond,
                             DistanceToSecond iDistanceToSecond)
{
  KORIntersectionSurSur* intersection = CreateIntersection(iFactory, iFirst, iSecond);
  double largest = 0.;
  intersection->BeginningCurve();
  while (intersection->NextCurve())
  {
    const KORPCurve* onFirst = intersection->GetPCurve(iFirst);
    KORCrvLimits limits;
    onFirst->GetLimits(limits);
    const int samples = 64;
    for (int k = 0; k <= samples; ++k)
    {
      KORCrvParam param;
      onFirst->CreateParam(limits.GetLowParam() + (limits.GetHighParam() - limits.GetLowParam()) * k / samples, param);
      KORMathPoint point;
      onFirst->Eval(param, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
      largest = std::max(largest, iDistanceToSecond(point));
    }
    intersection->GetEdgeCurve();
  }
  std::printf("%s: %ld curve(s), %ld point(s), largest distance of a sampled point from the other surface %.3g\n",
              iName, intersection->GetNumberOfCurves(), intersection->GetNumberOfPoints(), largest);
  Remove(intersection);
}

// A cylinder of radius iRadius around the line through the origin along iAxis, from -2 to 2 along it.
KORSurface* MakeCylinder(KORGeoFactory* iFactory, const KORMathVector& iAxis, const KORMathVector& iFirst,
                         double iRadius)
{
  const KORMathAxis axis(KORMathPoint(0., 0., 0.), iFirst, iAxis ^ iFirst, iAxis);
  return iFactory->CreateCylinder(axis, iRadius, -2., 2., 0., 2. * KORPI);
}

void SaveToFile(KORGeoFactory* iFactory, const std::string& iPath)
{
  std::ofstream file(iPath, std::ios::binary);
  KORSaveTOVContainer(iFactory, file);
}

KORGeoFactory* LoadFromFile(const std::string& iPath)
{
  std::ifstream file(iPath, std::ios::binary);
  return KORLoadTOVContainer(file);
}

// The curves of the given tags read back, each with its start point as it was saved.
void ShowCurvesReadBack(KORGeoFactory* iLoaded, const std::vector<std::pair<unsigned long, KORMathPoint>>& iSaved)
{
  long found = 0;
  double largest = 0.0;
  for (const auto& [tag, start] : iSaved)
  {
    const auto* curve = dynamic_cast<const KORCurve*>(iLoaded->FindObjectFromTag(tag));
    if (!curve)
      continue;
    ++found;
    KORCrvParam param;
    curve->GetStartLimit(param);
    KORMathPoint point;
    curve->Eval(param, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
    largest = std::max(largest, point.DistanceTo(start));
  }
  std::printf("Loft section read back: %ld of %zu curve(s) found by tag, largest start point shift %.3g\n", found,
              iSaved.size(), largest);
}

void ShowRoundTrip(KORGeoFactory* iFactory, const std::vector<std::pair<unsigned long, KORMathPoint>>& iSection)
{
  const std::string path = "MainRoad.container";
  SaveToFile(iFactory, path);
  std::ifstream sized(path, std::ios::binary | std::ios::ate);
  std::cout << "Saved to " << path << ": " << sized.tellg() << " bytes\n";

  KORGeoFactory* loaded = LoadFromFile(path);
  if (!loaded)
  {
    std::cout << "The container could not be read back\n";
    return;
  }
  ShowCurvesReadBack(loaded, iSection);
  KORRootContainerTOV* original = HolderOf(iFactory);
  KORRootContainerTOV* copy = HolderOf(loaded);
  if (original && copy)
  {
    std::cout << "Read back; compared with the original:\n";
    const int differences = original->Diff(copy);
    KORTOVOutput::_std_out.flush();
    std::cout << (differences == 0 ? "no difference" : "they differ") << "\n";
    std::cout << "Dump of the container read back:\n";
    copy->Dump(KORTOVOutput::_std_out);
    for (KORGeometry* geometry = loaded->Next(nullptr, 0); geometry; geometry = loaded->Next(geometry, 0))
    {
      if (const auto* object = dynamic_cast<const KORTOVObject*>(geometry->GetImpl(0)))
        object->Dump(KORTOVOutput::_std_out);
    }
    KORTOVOutput::_std_out.flush();
  }
  KORCloseTOVContainer(loaded);
  std::remove(path.c_str());
}

// Extends the curve by 1 beyond its end, curvature-continuously, and prints the second derivatives on
// both sides of the junction with the old end: they agree.
void ShowExtension(KORGeoFactory* iFactory, KORNurbsCurve* iCurve)
{
  KORCrvLimits limits;
  iCurve->GetMaxLimits(limits);
  KORCrvParam end;
  limits.GetHigh(end);
  const long arc = end.GetArcNumber();
  const double local = end.GetLocalParam();
  KORExtrapolNurbsCurve* extension = CreateExtrapolation(iFactory, iCurve, 1.0, end);
  std::cout << "Extended at its end: degree " << iCurve->GetKnotVector()->GetDegree() << ", "
            << iCurve->GetKnotVector()->GetNumberOfArcs() << " arcs\n";
  const KORCrvParam before(KORParamData{local, arc}, iCurve->GetParamReference());
  const KORCrvParam after(KORParamData{0.0, arc + 1}, iCurve->GetParamReference());
  for (const KORCrvParam* side : {&before, &after})
  {
    KORMathPoint point;
    KORMathVector first;
    KORMathVector second;
    iCurve->Eval(*side, KORCrvEvalCommand::EvalUpToSecondDerivative, &point, &first, &second, nullptr);
    std::printf("  second derivative %s the junction: (%.9f, %.9f, %.9f)\n", side == &before ? "before" : "after ",
                second.GetX(), second.GetY(), second.GetZ());
  }
  Remove(extension);
}

// A square of p-lines on the plane z = 0: where two points lie against it, which way it turns, and the
// corner circle of radius 0.5 inside it between its first two sides, tangent to both at 0.5 from their
// common corner (2, 0): its centre is (1.5, 0.5).
void ShowSquareLoop(KORGeoFactory* iFactory)
{
  KORPlane* plane = iFactory->CreatePlane(KORMathPlane(KORMathPoint(0., 0., 0.), KORMathVector(0., 0., 1.)));
  const double corners[5][2] = {{0., 0.}, {2., 0.}, {2., 2.}, {0., 2.}, {0., 0.}};
  KORPCurve* sides[4];
  const KORPCurve* loop[4];
  KORCrvParam starts[4], ends[4];
  for (int k = 0; k < 4; ++k)
  {
    KORSurParam from, to;
    plane->CreateParam(corners[k][0], corners[k][1], from);
    plane->CreateParam(corners[k + 1][0], corners[k + 1][1], to);
    KORPCurve* side = iFactory->CreatePLine(from, to, plane);
    side->GetStartLimit(starts[k]);
    side->GetEndLimit(ends[k]);
    sides[k] = side;
    loop[k] = side;
  }
  for (const double u : {1.0, 3.0})
  {
    KORSurParam point;
    plane->CreateParam(u, 1.0, point);
    KORPositionPtLoop position(iFactory, point, 4, loop, starts, ends);
    position.Run();
    std::cout << "Point (" << u << ", 1) against the square: " << (position.GetPosition() == 1 ? "inside" : "outside")
              << "\n";
  }
  KOROrientationLoop orientation(iFactory, 4, loop, starts, ends);
  orientation.Run();
  std::cout << "The square turns " << (orientation.GetOrientation() > 0 ? "counter-clockwise" : "clockwise")
            << " in its plane's parameters\n";

  // The near point inside the square picks the side of each p-line the centre lies on.
  KORSurParam inside;
  plane->CreateParam(1.0, 1.0, inside);
  KORPointOnSurface* near = iFactory->CreatePointOnSurface(inside, plane);
  double radius = 0.5;
  KORCornerPCrvPCrv* corner = CreateCornerPCrvPCrv(iFactory, sides[0], sides[1], near, radius);
  while (corner->NextCorner())
  {
    const KORPCircle* circle = corner->GetCircle();
    KORSurParam centre;
    circle->GetCenter(centre);
    std::cout << "Corner circle between the first two sides: centre (" << centre.GetParamU() << ", "
              << centre.GetParamV() << "), radius " << circle->GetRadius() << "\n";
  }
  Remove(corner);
}

// The circle, in a plane normal to z, drafted at 10 degrees while pulled along z: a cone, whose apex
// lies r / tan(10 degrees) from the circle's plane.
void ShowDraft(KORGeoFactory* iFactory, KORCircle* iCircle)
{
  const double degrees = 10.0;
  KORDraftSurfaceComputer* computer = CreateDraftSurfaceComputer(
    iFactory, iCircle, 1, KORMathDirection(0., 0., 1.), degrees, -1.0, 1.0, nullptr, nullptr);
  KORMathSetOfPointsND* mapping = nullptr;
  KORDraftSurface* draft = computer->GetDraftSurface(mapping);
  delete mapping;
  Remove(computer);
  const KORSurface* represented = draft->GetGeometricRep();
  if (!represented || !represented->IsAKindOf("KORCone"))
  {
    std::cout << "The draft of the circle is not a cone\n";
    return;
  }
  KORMathPoint apex;
  static_cast<const KORCone*>(represented)->GetApex(apex);
  std::cout << "Draft of the circle at " << degrees << " degrees: a cone with its apex "
            << std::fabs(apex.GetZ() - 2.0) << " from the circle's plane (r / tan = "
            << 3.0 / std::tan(degrees * KORDegreeToRadian) << ")\n";
}

void ShowTorusOfRevolution(KORGeoFactory* iFactory)
{
  // A circle of radius 1 about (3, 0, 0) in the plane y = 0, turned a full turn about the z axis.
  const KORMathAxis world(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.),
                          KORMathVector(0., 0., 1.));
  KORExtrudeDefCircular revolution(iFactory, world);
  KORCircle* profile = iFactory->CreateCircle(
    1., KORMathPlane(KORMathPoint(3., 0., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 0., 1.)), 0., 2. * M_PI);
  KORCircle* turn = iFactory->CreateCircle(1., KORMathPlane(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.),
                                                            KORMathVector(0., 1., 0.)),
                                           0., 2. * M_PI);
  KORExtrudeParametrization parametrization;
  KORSurface* swept = revolution.Multiply(profile, turn, parametrization);
  if (const auto* torus = dynamic_cast<const KORTorus*>(swept))
    std::cout << "Circle revolved about the z axis: a torus of major radius " << torus->GetMajorRadius()
              << " and minor radius " << torus->GetMinorRadius() << "\n";
}

void ShowError(KORGeoFactory* iFactory)
{
  try
  {
    // A circle of negative radius is refused by the factory.
    iFactory->CreateCircle(-1.0, KORMathPlane());
  }
  catch (const KORError& error)
  {
    std::cout << "Caught " << error.IsA() << " 0x" << std::hex << error.GetId() << std::dec << ": "
              << error.GetNLSMessage() << "\n";
  }
}
} // namespace

// The line and the quarter circle as one composite curve, parameterised by normalised arc length.
void ShowCompositeCurve(KORCurve* iLine, KORCurve* iQuarter)
{
  KORCurve* curves[2] = {iLine, iQuarter};
  KORCrvLimits limits[2];
  iLine->GetLimits(limits[0]);
  iQuarter->GetLimits(limits[1]);
  long orientations[2] = {1, 1};
  KORFrFCompositeCurve* chain = CreateCompositeCurve(2, curves, limits, orientations, nullptr);
  KORFrFCompositeCurveMapping* mapping = CreateCompositeCurveMapping(chain);
  std::cout << "Composite curve of the line and the NURBS curve: length " << mapping->GetTotalLength() << "\n";
  ShowPoint("  point at S = 0.5", mapping->EvalPoint(0.5));
  Remove(mapping);
  Remove(chain);
}

// A second copy of the bicubic sheet turned in place by the global deformation between two axis frames:
// the second frame is the first turned by a quarter turn about a tilted line and moved, so every pole must
// land where that rigid motion puts it.
void ShowSheetMove(KORGeoFactory* iFactory)
{
  KORNurbsSurface* sheet = MakeNurbsSurface(iFactory);
  const KORMathAxis source(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.),
                           KORMathVector(0., 0., 1.));
  const KORMathTransformation motion =
    KORMathTransformation(KORMathVector(2., -1., 0.5)) *
    KORMathTransformation(0.5 * 3.14159265358979323846, KORMathLine(KORMathPoint(1., 1., 0.), KORMathVector(1., 1., 1.)));
  KORMathAxis target(motion * source.GetOrigin(), motion * KORMathVector(source.GetFirstDirection()),
                     motion * KORMathVector(source.GetSecondDirection()), motion * KORMathVector(source.GetThirdDirection()));
  KORMathAxis from = source;
  const long countU = sheet->GetKnotVectorU()->GetNumberOfControlPoints();
  const long countV = sheet->GetKnotVectorV()->GetNumberOfControlPoints();
  std::vector<KORMathPoint> expected;
  for (long i = 1; i <= countU; ++i)
    for (long j = 1; j <= countV; ++j)
    {
      KORMathPoint pole;
      sheet->GetOneControlPoint(i, j, pole);
      expected.push_back(motion * pole);
    }
  KORGeometry* objects[1] = {sheet};
  KORGlobalDeformation* deformation = CreateGlobalDeformation(iFactory, &from, &target, 1, objects, BASIC);
  const long diagnostic = deformation->GetDiagnostic();
  Remove(deformation);
  double largest = 0.0;
  for (long i = 1; i <= countU; ++i)
    for (long j = 1; j <= countV; ++j)
    {
      KORMathPoint pole;
      sheet->GetOneControlPoint(i, j, pole);
      largest = std::max(largest, pole.DistanceTo(expected[(i - 1) * countV + (j - 1)]));
    }
  std::printf("Bicubic sheet of %ld x %ld poles moved between two axis frames (diagnostic %ld): largest distance of a "
              "pole to its rigidly moved place %.3g\n",
              countU, countV, diagnostic, largest);
}

// A profile at w of a loft along the guides (0, 0, 10 w) and (4 + w, w, 10 w): a stub before the first guide, an
// arch of height iHeight between the guides and a stub after the second, carried by the transformations 0, 1
// and 2; guide g lies at the junction after piece g.
KORFrFProfile* MakeLoftProfile(KORGeoFactory* iFactory, double iW, double iHeight)
{
  const KORMathPoint first(0., 0., 10. * iW);
  const KORMathVector chord(4. + iW, iW, 0.);
  const KORMathVector across = KORMathVector(0., 0., 1.) ^ chord;
  const double pieces[3][4][2] = {{{-0.3, -0.2}, {-0.2, -0.1}, {-0.1, -0.05}, {0., 0.}},
                                  {{0., 0.}, {0.3, iHeight}, {0.7, iHeight}, {1., 0.}},
                                  {{1., 0.}, {1.1, -0.05}, {1.2, -0.1}, {1.3, -0.2}}};
  const KORKnotVector knots(3L);
  KORNurbsCurve* curves[3];
  for (int k = 0; k < 3; ++k)
  {
    KORMathSetOfPoints poles;
    for (const auto& xy : pieces[k])
      poles.AddPoint(first + xy[0] * chord + xy[1] * across);
    curves[k] = iFactory->CreateNurbsCurve(knots, 0L, poles, nullptr, KORParameterizationAsGiven);
  }
  KORFrFProfile* profile = CreateProfile(3, curves, nullptr);
  profile->SetParameter(iW);
  const long indices[12] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2};
  profile->SetTransfoIndex(indices);
  KORBreakInfo breaks[4];
  for (int g = 1; g <= 2; ++g)
  {
    breaks[g]._isConstrained = 1;
    breaks[g]._guideNumber = g;
  }
  profile->SetBreakInfo(breaks, 4);
  return profile;
}

// A loft through two profiles (arches of heights 0.3 and 0.1) along two straight guides, coupled by the
// section planes z = 10 w: its section at w = 0.5 made into NURBS curves kept in the container. Returns their
// tags with their start points.
std::vector<std::pair<unsigned long, KORMathPoint>> ShowLoftSection(KORGeoFactory* iFactory)
{
  KORFrFCompositeCurve* rails[2] = {
    CreateCompositeCurve(iFactory->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(0., 0., 10.))),
    CreateCompositeCurve(iFactory->CreateLine(KORMathPoint(4., 0., 0.), KORMathPoint(5., 1., 10.)))};
  KORListPtrKORFrFCompositeCurve coupled;
  coupled.Append(rails[0]);
  coupled.Append(rails[1]);
  const KORMathDirection normal(0., 0., 1.);
  KORFrFMovingFrame* frame = CreateParallelToPlaneMovingFrame(rails[0], &normal);
  KORFrFCoupling* coupling = CreateIntersectCoupling(iFactory, &coupled, frame, 1);
  KORFrFSetOfGuides* guides = CreateSetOfGuides(0, static_cast<KORFrFCompositeCurve**>(nullptr), 2, rails, 0,
                                                static_cast<KORGeometry**>(nullptr));
  KORFrFProfile* profiles[2] = {MakeLoftProfile(iFactory, 0., 0.3), MakeLoftProfile(iFactory, 1., 0.1)};
  KORFrFSetOfBaseCurves* baseCurves = CreateSetOfBaseCurves(2, profiles);
  KORFrFSweepShape* loft = CreateCrvCrvShape(iFactory, guides, baseCurves, frame, coupling, nullptr, 0, nullptr);
  const long count = loft->GetNumberOfSurfaces();
  const std::unique_ptr<KORCurve*[]> section(loft->GetAllProfiles(0.5, iFactory));
  std::vector<std::pair<unsigned long, KORMathPoint>> saved;
  for (long i = 0; section && i < count; ++i)
  {
    if (!section[i])
      continue;
    KORCrvParam start;
    section[i]->GetStartLimit(start);
    KORMathPoint point;
    section[i]->Eval(start, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
    saved.emplace_back(section[i]->GetPersistentTag(), point);
  }
  std::printf("Loft through two profiles along two guides: section at w = 0.5 kept as %zu NURBS curve(s)\n",
              saved.size());
  if (saved.size() > 1)
    ShowPoint("  point on the first guide", saved[1].second);
  Remove(loft);
  Remove(baseCurves);
  for (KORFrFProfile*& profile : profiles)
    Remove(profile);
  Remove(guides);
  Remove(coupling);
  Remove(frame);
  for (KORFrFCompositeCurve*& rail : rails)
    Remove(rail);
  return saved;
}


// The modeler writes its own diagnostics (a fill's analysis of its corners, once-per-process
// warnings) on its output stream: while it lives, they go to a log file, so that the example's
// lines stay readable.
class ModelerLog
{
public:
  explicit ModelerLog(const char* iPath) : _file(iPath)
  {
    if (!_file)
      return;
    _previous = KORTOVOutput::_std_out.SetStream(&_file);
    _redirected = true;
    std::cout << "The modeler's messages go to " << iPath << "\n";
  }
  ~ModelerLog()
  {
    if (_redirected)
      KORTOVOutput::_std_out.SetStream(_previous ? _previous : &std::cout);
  }
  ModelerLog(const ModelerLog&) = delete;
  ModelerLog& operator=(const ModelerLog&) = delete;

private:
  std::ofstream _file;
  std::ostream* _previous = nullptr;
  bool _redirected = false;
};

int main()
{
  const ModelerLog log(KOR_EXAMPLE_LOG);
  KORGeoFactory* factory = KORCreateTOVContainer(0.001);
  if (!factory)
  {
    std::cout << "No container: the topology library was not found beside the libraries\n";
    return 1;
  }
  std::cout << "Container made: resolution " << factory->GetResolution() << ", model size "
            << factory->GetModelSize() << "\n";
  try
  {
    KORLine* line = MakeLine(factory);
    ShowCurve("Line", line);
    KORCircle* circle = MakeCircle(factory);
    ShowCurve("Circle", circle);
    ShowDraft(factory, circle);
    KORNurbsCurve* quarter = MakeNurbsCurve(factory);
    ShowCurve("NURBS curve", quarter);
    ShowCompositeCurve(line, quarter);
    ShowCurveMeasures("NURBS quarter circle of radius 2", quarter);
    ShowFillet("between two planes", MakeCornerFillet(factory, 1.5));
    ShowFillet("between a plane and a cylinder", MakeStandingFillet(factory, 0.5));
    ShowVariableFillet(factory);
    ShowChamfer(factory);
    KORNurbsSurface* sheet = MakeNurbsSurface(factory);
    ShowFeet(factory, sheet, KORMathPoint(0.4, 0.2, 2.0));
    ShowProjectedCurve(factory, quarter, sheet);
    ShowCrossings(factory, "the plane x = 1",
                  quarter, factory->CreatePlane(KORMathPoint(1., 0., 0.), KORMathPoint(1., 1., 0.), KORMathPoint(1., 0., 1.)));
    ShowCrossings(factory, "the NURBS surface", quarter, sheet);
    ShowSurfaceIntersection(factory, "NURBS surface against the plane z = 0", sheet,
                            factory->CreatePlane(KORMathPlane(KORMathPoint(0., 0., 0.), KORMathVector(0., 0., 1.))),
                            [](const KORMathPoint& iPoint) { return std::fabs(iPoint.GetZ()); });
    ShowSurfaceIntersection(factory, "Cylinder of radius 1 along z against one of radius 0.6 along x",
                            MakeCylinder(factory, KORMathVector(0., 0., 1.), KORMathVector(1., 0., 0.), 1.),
                            MakeCylinder(factory, KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.), 0.6),
                            [](const KORMathPoint& iPoint) {
                              return std::fabs(std::hypot(iPoint.GetY(), iPoint.GetZ()) - 0.6);
                            });
    ShowSquareLoop(factory);
    ShowTorusOfRevolution(factory);
    ShowError(factory);
    ShowCircleConversion(factory, circle);
    ShowHelixFitting(factory);
    ShowSheetMove(factory);
    const std::vector<std::pair<unsigned long, KORMathPoint>> loftSection = ShowLoftSection(factory);
    ShowRoundTrip(factory, loftSection);
    ShowDocumentRoundTrip(factory);
    ShowExtension(factory, quarter);
    ShowFitting(factory, quarter);
    ShowSmoothing(factory, quarter);
    ShowDegreeRaise(factory);
    ShowTorusToNurbs(factory);
    ShowFill(factory, sheet);
    ShowCanonicSweep(factory, quarter);
    ShowGeometricBlend(factory);
    ShowEnergyDeformation(sheet);
    ShowCloudFit(sheet);
    ShowLegacyModel();
    ShowCurvePolyline(quarter);
    ShowSurfaceMesh(sheet);
    ShowBoxRepresentation();
  }
  catch (const KORError& error)
  {
    std::cout << "Unexpected error: " << error.GetNLSMessage() << "\n";
    KORCloseTOVContainer(factory);
    return 1;
  }
  KORCloseTOVContainer(factory);
  return 0;
}
