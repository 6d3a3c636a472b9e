// Creation of points, macro points, 3D curves and edge curves.

#include "KORGeoFactoryImpl.h"

#include "KORBezierCurve.h"
#include "KORCartesianPoint.h"
#include "KORCircle.h"
#include "KORCloudOfPoints.h"
#include "KORContactCurve.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KOREllipse.h"
#include "KORGeoFactoryTools.h"
#include "KORHyperbola.h"
#include "KORIntCurve.h"
#include "KORKnotVector.h"
#include "KORLine.h"
#include "KORListPtrKORCrvLimits.h"
#include "KORListPtrKORCurve.h"
#include "KORListPtrKORMathSetOfPointsND.h"
#include "KORListPtrKORPoint.h"
#include "KORMacroPoint.h"
#include "KORMathCircleArc2D.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathPoint2D.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMergedCurve.h"
#include "KORNurbsCurve.h"
#include "KORParabola.h"
#include "KORPCurve.h"
#include "KORPlane.h"
#include "KORPointOnEdgeCurve.h"
#include "KORPointOnSurface.h"
#include "KORRawCollint.h"
#include "KORSimCurve.h"
#include "KORSplineCurve.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORWriteUneSeuleFois.h"

#include <memory>
#include <vector>

namespace
{
// The placements (curve, parameter) of a point on an edge curve, in order.
struct EdgeSpecs
{
  std::vector<const KORCurve*> curves;
  std::vector<KORCrvParam> params;

  void Add(const KORCurve* iCurve, const KORCrvParam& iParam)
  {
    curves.push_back(iCurve);
    params.push_back(iParam);
  }
  long Count() const { return static_cast<long>(curves.size()); }
};

EdgeSpecs ReadSpecs(const KORPointOnEdgeCurve* iPoint)
{
  EdgeSpecs specs;
  const long count = iPoint->GetSpecsCount();
  for (long i = 0; i < count; ++i)
  {
    const KORCurve* curve = nullptr;
    KORCrvParam param;
    iPoint->GetSpec(i, curve, param);
    specs.Add(curve, param);
  }
  return specs;
}

const KOREdgeCurve* EdgeCurveOrRaise(const KORCurve* iCurve)
{
  const auto* edge = dynamic_cast<const KOREdgeCurve*>(iCurve);
  if (!edge)
    KORGeoThrowInputError(0x2000e, "curve", "KOREdgeCurve");
  return edge;
}

// The edge curve of a pair of points on it, and the limits that hold their placements mapped onto it.
const KOREdgeCurve* EdgeCurveLimits(const KORPointOnEdgeCurve* iStart, const KORPointOnEdgeCurve* iEnd,
                                    KORCrvLimits& oLimits)
{
  KORGeoFactoryCheckPointer(iStart, "PointOnEdgeCurve");
  KORGeoFactoryCheckPointer(iEnd, "PointOnEdgeCurve");
  const KOREdgeCurve* edge = EdgeCurveOrRaise(iStart->GetCurve());
  oLimits = KORCrvLimits();
  for (const KORPointOnEdgeCurve* point : {iStart, iEnd})
  {
    const EdgeSpecs specs = ReadSpecs(point);
    for (long i = 0; i < specs.Count(); ++i)
    {
      KORCrvParam onEdge;
      edge->GetEquivalentPoint(specs.params[i], specs.curves[i], edge, onEdge, 1);
      oLimits.AddInside(onEdge);
    }
  }
  return edge;
}

// The parameter of a defining point on a new curve; internal error 0x2000c when it is not found.
KORCrvParam FindParam(const KORCurve* iCurve, const KORMathPoint& iPoint)
{
  KORCrvParam param;
  if (iCurve->GetParam(iPoint, param) == KORCurve::KORNoSolution)
    KORGeoThrowInternalError(0x2000c, iPoint.GetX(), iPoint.GetY(), iPoint.GetZ());
  return param;
}

KORMathPlane SupportOf(const KORConic* iConic)
{
  KORMathPlane plane;
  iConic->GetSupport(plane);
  return plane;
}

} // namespace

// ---- Points ----

KORCartesianPoint* KORGeoFactoryImpl::CreateCartesianPoint()
{
  KORGeoFactoryWriteLine("KORGeoFactory::CreateCartesianPoint () ne plus utiliser. Merci.");
  return CreateCartesianPointBasic(0., 0., 0.);
}

KORCartesianPoint* KORGeoFactoryImpl::CreateCartesianPoint(KORCartesianPoint* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreateCartesianPoint (KORCartesianPoint "
                               "*ToCopy) . Utiliser un KORCloneManager.");
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  return CreateCartesianPointBasic(iToCopy->GetX(), iToCopy->GetY(), iToCopy->GetZ());
}

KORCartesianPoint* KORGeoFactoryImpl::CreateCartesianPoint(const KORMathPoint& iPoint)
{
  return CreateCartesianPointBasic(iPoint.GetX(), iPoint.GetY(), iPoint.GetZ());
}

KORCartesianPoint* KORGeoFactoryImpl::CreateCartesianPoint(double iX, double iY, double iZ)
{
  return CreateCartesianPointBasic(iX, iY, iZ);
}

KORPointOnCurve* KORGeoFactoryImpl::CreatePointOnCurve(KORPointOnCurve* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreatePointOnCurve (KORPointOnCurve "
                               "*ToCopy) . Utiliser un KORCloneManager.");
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  return CreatePointOnCurveBasic(iToCopy->GetParam(), iToCopy->GetCurve());
}

KORPointOnCurve* KORGeoFactoryImpl::CreatePointOnCurve(const KORCrvParam& iParam, KORCurve* iCurve)
{
  return CreatePointOnCurveBasic(iParam, iCurve);
}

KORPointOnEdgeCurve* KORGeoFactoryImpl::CreatePointOnEdgeCurve(KORPointOnEdgeCurve* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreatePointOnEdgeCurve( "
                               "KORPointOnEdgeCurve* ToCopy ) . Utiliser un KORCloneManager.");
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  KORCurve* curve = iToCopy->GetCurve();
  const auto* edge = dynamic_cast<const KOREdgeCurve*>(curve);
  EdgeSpecs specs = ReadSpecs(iToCopy);
  if (specs.Count() == 0)
    specs.Add(curve, iToCopy->GetParam());
  return CreatePointOnEdgeCurveBasic(specs.Count(), specs.curves.data(), specs.params.data(), edge);
}

KORPointOnEdgeCurve* KORGeoFactoryImpl::CreatePointOnEdgeCurve(const KORPointOnCurve* iPoint,
                                                               const KOREdgeCurve* iEdgeCurve)
{
  KORGeoFactoryCheckPointer(iPoint, "PointOnCurve");
  KORGeoFactoryCheckPointer(iEdgeCurve, "EdgeCurve");
  const auto* onEdge =
    iPoint->IsATypeOf(KORGeoTypePointOnEdgeCurve) ? dynamic_cast<const KORPointOnEdgeCurve*>(iPoint) : nullptr;
  const EdgeSpecs all = onEdge ? ReadSpecs(onEdge) : EdgeSpecs();
  if (all.Count() == 0)
  {
    const KORCurve* edgeAsCurve = iEdgeCurve;
    const KORCrvParam param = iPoint->GetParam();
    return CreatePointOnEdgeCurveBasic(1, &edgeAsCurve, &param, iEdgeCurve);
  }
  EdgeSpecs kept;
  for (long i = 0; i < all.Count(); ++i)
    if (iEdgeCurve->IsContaining(all.curves[i]))
      kept.Add(all.curves[i], all.params[i]);
  return CreatePointOnEdgeCurveBasic(kept.Count(), kept.curves.data(), kept.params.data(), iEdgeCurve);
}

KORPointOnEdgeCurve* KORGeoFactoryImpl::CreatePointOnEdgeCurve(long iNbSpecs, const KORCurve** iCurves,
                                                               const KORCrvParam* const iParams,
                                                               const KOREdgeCurve* iEdgeCurve)
{
  return CreatePointOnEdgeCurveBasic(iNbSpecs, iCurves, iParams, iEdgeCurve);
}

KORPointOnEdgeCurve* KORGeoFactoryImpl::CreatePointOnEdgeCurve(const KORCurve* iCurve1, const KORCrvParam& iParam1,
                                                               const KORCurve* iCurve2, const KORCrvParam& iParam2,
                                                               const KOREdgeCurve* iEdgeCurve)
{
  const KORCurve* curves[2] = {iCurve1, iCurve2};
  const KORCrvParam params[2] = {iParam1, iParam2};
  return CreatePointOnEdgeCurveBasic(2, curves, params, iEdgeCurve);
}

KORPointOnEdgeCurve* KORGeoFactoryImpl::CreatePointOnEdgeCurve(const KORCurve* iCurve, const KORCrvParam& iParam,
                                                               const KOREdgeCurve* iEdgeCurve)
{
  const KORCurve* curves[1] = {iCurve};
  return CreatePointOnEdgeCurveBasic(1, curves, &iParam, iEdgeCurve);
}

KORPointOnSurface* KORGeoFactoryImpl::CreatePointOnSurface(KORPointOnSurface* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::KORGeoFactoryImpl::CreatePointOnSurface "
                               "(KORPointOnSurface *ToCopy) . Utiliser un KORCloneManager.");
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  return CreatePointOnSurfaceBasic(iToCopy->GetParam(), iToCopy->GetSurface());
}

KORPointOnSurface* KORGeoFactoryImpl::CreatePointOnSurface(const KORMathPoint2D& iUV)
{
  KORSurface* xyPlane = KORGeoFactoryXYDatum(*this);
  KORSurParam param;
  xyPlane->GetParam(KORMathPoint(iUV.GetX(), iUV.GetY(), 0.), param);
  return CreatePointOnSurface(param, xyPlane);
}

KORPointOnSurface* KORGeoFactoryImpl::CreatePointOnSurface(const KORSurParam& iParam, KORSurface* iSurface)
{
  return CreatePointOnSurfaceBasic(iParam, iSurface);
}

KORMacroPoint* KORGeoFactoryImpl::CreateMacroPoint(KORMacroPoint* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreateMacroPoint ( KORMacroPoint *ToCopy "
                               ") . Utiliser un KORCloneManager.");
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  KORMacroPoint* copy = CreateMacroPointBasic();
  if (!copy)
    return copy;
  for (KORPoint* point = iToCopy->Next(nullptr); point; point = iToCopy->Next(point))
    copy->Append(point);
  return copy;
}

KORMacroPoint* KORGeoFactoryImpl::CreateMacroPoint() { return CreateMacroPointBasic(); }

KORMacroPoint* KORGeoFactoryImpl::CreateMacroPoint(KORListPtrKORPoint& iPoints)
{
  KORMacroPoint* macro = CreateMacroPointBasic();
  if (!macro)
    return macro;
  for (KORPoint* point : iPoints)
    macro->Append(point);
  return macro;
}

KORCloudOfPoints* KORGeoFactoryImpl::CreateCloudOfPoints(KORCloudOfPoints* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreateCloudOfPoints(KORCloudOfPoints "
                               "*ToCopy) . Utiliser un KORCloneManager.");
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  // The new cloud owns the copies of the scans once it is created.
  std::vector<std::unique_ptr<KORMathSetOfPointsND>> scans;
  KORListPtrKORMathSetOfPointsND list;
  const long count = iToCopy->GetNumberOfScans();
  for (long i = 0; i < count; ++i)
  {
    const KORMathSetOfPointsND* scan = iToCopy->GetScan(i);
    KORGeoFactoryCheckPointer(scan, "Scan");
    scans.push_back(std::make_unique<KORMathSetOfPointsND>(*scan));
    list.Append(scans.back().get());
  }
  KORCloudOfPoints* copy = CreateCloudOfPointsBasic(list, iToCopy->GetOperatingDistance());
  for (auto& scan : scans)
    scan.release();
  return copy;
}

KORCloudOfPoints* KORGeoFactoryImpl::CreateCloudOfPoints(KORListPtrKORMathSetOfPointsND& iScans,
                                                         double iOperatingDistance)
{
  return CreateCloudOfPointsBasic(iScans, iOperatingDistance);
}

// ---- Lines ----

KORLine* KORGeoFactoryImpl::CreateLine(KORLine* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreateLine (KORLine *ToCopy) . Utiliser "
                               "un KORCloneManager.");
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  KORLine* copy = CreateLineBasic(iToCopy->GetOrigin(), iToCopy->GetDirection());
  if (!copy)
    return copy;
  KORGeoFactoryNewObjectGuard guard(*this, copy);
  KORCrvParam ends[2];
  iToCopy->GetStartLimit(ends[0]);
  iToCopy->GetEndLimit(ends[1]);
  KORCrvParam onCopy[2];
  for (int i = 0; i < 2; ++i)
  {
    KORMathPoint point;
    iToCopy->Eval(ends[i], KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
    onCopy[i] = FindParam(copy, point);
  }
  copy->SetLimits(KORCrvLimits(onCopy[0], onCopy[1], KORVerifyOrder));
  guard.Keep();
  return copy;
}

KORLine* KORGeoFactoryImpl::CreateLine(const KORPoint* iStart, const KORPoint* iEnd, KORCrvLimits& oLimits)
{
  KORGeoFactoryCheckPointer(iStart, "Start point");
  KORGeoFactoryCheckPointer(iEnd, "End point");
  return CreateLine(iStart->GetMathPoint(), iEnd->GetMathPoint(), oLimits);
}

KORLine* KORGeoFactoryImpl::CreateLine(const KORMathPoint& iStart, const KORMathPoint& iEnd, KORCrvLimits& oLimits)
{
  const KORMathVector along = iEnd - iStart;
  if (along.Norm() == 0.)
    KORGeoThrowInputError(0x20008, "Line length", 0.);
  KORLine* line = CreateLineBasic(iStart, KORMathDirection(along));
  if (!line)
    return line;
  // A line whose ends cannot be found does not stay in the factory.
  KORGeoFactoryNewObjectGuard guard(*this, line);
  const KORCrvParam low = FindParam(line, iStart);
  const KORCrvParam high = FindParam(line, iEnd);
  oLimits = KORCrvLimits(low, high, KORNoVerification);
  guard.Keep();
  return line;
}

KORLine* KORGeoFactoryImpl::CreateLine(const KORMathPoint& iOrigin, const KORMathDirection& iDirection)
{
  const double distance = KORMathO.DistanceTo(iOrigin);
  if (GetModelSize() * KORSQRT3 >= distance)
    return CreateLineBasic(iOrigin, iDirection);
  // An origin far outside the model moves to the foot of the perpendicular from the global origin.
  const KORMathPoint foot = iOrigin - ((iOrigin - KORMathO) * iDirection) * iDirection;
  return CreateLineBasic(foot, iDirection);
}

KORLine* KORGeoFactoryImpl::CreateLine(const KORMathPoint& iStart, const KORMathPoint& iEnd)
{
  return CreateLineBasic(iStart, iEnd);
}

KORLine* KORGeoFactoryImpl::CreateLine(const KORPoint* iStart, const KORPoint* iEnd)
{
  KORGeoFactoryCheckPointer(iStart, "Start point");
  KORGeoFactoryCheckPointer(iEnd, "End point");
  return CreateLine(iStart->GetMathPoint(), iEnd->GetMathPoint());
}

// ---- Circles, ellipses, parabolas, hyperbolas ----

KORCircle* KORGeoFactoryImpl::CreateCircle(KORCircle* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreateCircle (KORCircle *ToCopy) . "
                               "Utiliser un KORCloneManager.");
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  return CreateCircleBasic(iToCopy->GetRadius(), SupportOf(iToCopy), iToCopy->GetStartAngle(), iToCopy->GetEndAngle());
}

KORCircle* KORGeoFactoryImpl::CreateCircle(double iRadius) { return CreateCircle(iRadius, KORMathPlane()); }

KORCircle* KORGeoFactoryImpl::CreateCircle(const KORMathSetOfPoints* iPoints, KORCrvLimits&)
{
  KORGeoFactoryCheckPointer(iPoints, "Points");
  if (iPoints->GetNumberOfPoints() < 3)
    KORGeoThrowInputError(0x20005, "Number of points", 2);
  const KORMathPoint& p0 = iPoints->GetPoint(0);
  const KORMathPoint& p1 = iPoints->GetPoint(1);
  const KORMathPoint& p2 = iPoints->GetPoint(2);
  KORMathPlane plane(p0, p1, p2);
  KORMathPoint2D inPlane[3];
  const KORMathPoint* points[3] = {&p0, &p1, &p2};
  for (int i = 0; i < 3; ++i)
  {
    double u = 0., v = 0.;
    Projection(*points[i], plane, u, v);
    inPlane[i] = KORMathPoint2D(u, v);
  }
  const KORMathCircleArc2D arc(inPlane[0], inPlane[1], inPlane[2]);
  const KORMathPoint2D& center = arc.GetCenter();
  plane.SetOrigin(plane.EvalPoint(center.GetX(), center.GetY()));
  return CreateCircle(arc.GetRadius(), plane, arc.GetStartAngle(), arc.GetEndAngle());
}

KORCircle* KORGeoFactoryImpl::CreateCircle(double iRadius, const KORMathPlane& iPlane, double iStartAngle,
                                           double iEndAngle)
{
  return CreateCircleBasic(iRadius, iPlane, iStartAngle, iEndAngle);
}

KORCircle* KORGeoFactoryImpl::CreateCircle(double iRadius, const KORMathPlane& iPlane)
{
  return CreateCircleBasic(iRadius, iPlane, 0., KOR2PI);
}

KOREllipse* KORGeoFactoryImpl::CreateEllipse(double iMajorAxis, double iMinorAxis)
{
  return CreateEllipse(iMajorAxis, iMinorAxis, KORMathPlane());
}

KOREllipse* KORGeoFactoryImpl::CreateEllipse(KOREllipse* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreateEllipse (KOREllipse *ToCopy) . "
                               "Utiliser un KORCloneManager.");
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  return CreateEllipseBasic(iToCopy->GetMajorAxis(), iToCopy->GetMinorAxis(), SupportOf(iToCopy),
                            iToCopy->GetStartAngle(), iToCopy->GetEndAngle());
}

KOREllipse* KORGeoFactoryImpl::CreateEllipse(double iMajorAxis, double iMinorAxis, const KORMathPlane& iPlane,
                                             double iStartAngle, double iEndAngle)
{
  return CreateEllipseBasic(iMajorAxis, iMinorAxis, iPlane, iStartAngle, iEndAngle);
}

KOREllipse* KORGeoFactoryImpl::CreateEllipse(double iMajorAxis, double iMinorAxis, const KORMathPlane& iPlane)
{
  return CreateEllipseBasic(iMajorAxis, iMinorAxis, iPlane, 0., KOR2PI);
}

KORParabola* KORGeoFactoryImpl::CreateParabola(KORParabola* iToCopy)
{
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  KORParabola* copy = CreateParabolaBasic(iToCopy->GetFocalDistance(), SupportOf(iToCopy));
  if (copy)
    MapCrvLimits(iToCopy, copy);
  return copy;
}

KORParabola* KORGeoFactoryImpl::CreateParabola(const double& iFocalDistance, const KORMathPlane& iPlane)
{
  return CreateParabolaBasic(iFocalDistance, iPlane);
}

KORHyperbola* KORGeoFactoryImpl::CreateHyperbola(KORHyperbola* iToCopy)
{
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  KORHyperbola* copy = CreateHyperbolaBasic(iToCopy->GetMajorAxis(), iToCopy->GetMinorAxis(), SupportOf(iToCopy));
  if (copy)
    MapCrvLimits(iToCopy, copy);
  return copy;
}

KORHyperbola* KORGeoFactoryImpl::CreateHyperbola(const double& iMajorAxis, const double& iMinorAxis,
                                                 const KORMathPlane& iPlane)
{
  return CreateHyperbolaBasic(iMajorAxis, iMinorAxis, iPlane);
}

KORHelix* KORGeoFactoryImpl::CreateHelix(const KORMathLine& iAxis, const KORMathPoint& iStartingPoint,
                                         double iStartAngle, double iEndAngle, double iPitch, long iOrientation,
                                         double iRadiusEvolution)
{
  return CreateHelixBasic(iAxis, iStartingPoint, iStartAngle, iEndAngle, iPitch, iOrientation, iRadiusEvolution);
}

// ---- NURBS, spline and Bezier curves ----

KORNurbsCurve* KORGeoFactoryImpl::CreateNurbsCurve(KORNurbsCurve* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreateNurbsCurve (KORNurbsCurve *ToCopy) "
                               ". Utiliser un KORCloneManager.");
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  const KORKnotVector* source = iToCopy->GetKnotVector();
  KORGeoFactoryCheckPointer(source, "KnotVector");
  const KORKnotVector knots(*source, 1.0, 0.0);
  const long count = knots.GetNumberOfControlPoints();
  const long rational = iToCopy->IsRational() ? 1 : 0;
  KORMathSetOfPoints points(count);
  std::vector<double> weights;
  for (long i = 1; i <= count; ++i)
  {
    points.SetPoint(iToCopy->GetOneControlPoint(i), i - 1);
    if (rational)
      weights.push_back(iToCopy->GetOneWeight(i));
  }
  KORNurbsCurve* copy =
    CreateNurbsCurveBasic(knots, rational, points, rational ? weights.data() : nullptr, KORParameterizationAsGiven);
  if (copy)
    MapCrvLimits(iToCopy, copy);
  return copy;
}

KORNurbsCurve* KORGeoFactoryImpl::CreateNurbsCurve(const KORKnotVector& iKnotVector, const long& iIsRational,
                                                   const KORMathSetOfPoints& iControlPoints, const double* iWeights,
                                                   KORParameterizationOption iOption)
{
  return CreateNurbsCurveBasic(iKnotVector, iIsRational, iControlPoints, iWeights, iOption);
}

KORSplineCurve* KORGeoFactoryImpl::CreateSplineCurve(KORSplineCurve* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreateSplineCurve(KORSplineCurve *ToCopy) "
                               ". Utiliser un KORCloneManager.");
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  const KORKnotVector* knotVector = iToCopy->GetKnotVector();
  KORGeoFactoryCheckPointer(knotVector, "KnotVector");
  KORCrvLimits maxLimits;
  iToCopy->GetMaxLimits(maxLimits);
  KORMathSetOfPointsNDWithVectors set(3);
  for (long i = maxLimits.GetLowArcNumber(); i <= maxLimits.GetHighArcNumber() + 1; ++i)
  {
    const KORMathPoint point = iToCopy->GetOnePoint(i);
    const KORMathVector tangent = iToCopy->GetOneTangent(i);
    const double coordinates[3] = {point.GetX(), point.GetY(), point.GetZ()};
    const double vector[3] = {tangent.GetX(), tangent.GetY(), tangent.GetZ()};
    set.AddPointWithVector(coordinates, vector);
  }
  if (iToCopy->IsClosed())
  {
    // The last point repeats the first one exactly.
    const KORMathPoint point = iToCopy->GetOnePoint(1);
    const KORMathVector tangent = iToCopy->GetOneTangent(1);
    const double coordinates[3] = {point.GetX(), point.GetY(), point.GetZ()};
    const double vector[3] = {tangent.GetX(), tangent.GetY(), tangent.GetZ()};
    set.ReplacePoint(coordinates);
    set.ReplaceVector(vector);
    set.SetPeriodic();
  }
  const double* parameters = nullptr;
  knotVector->GetKnots(parameters);
  KORSplineCurve* copy = CreateSplineCurveBasic(&set, parameters);
  if (copy)
    MapCrvLimits(iToCopy, copy);
  return copy;
}

KORSplineCurve* KORGeoFactoryImpl::CreateSplineCurve(const KORMathSetOfPointsNDWithVectors* iPoints,
                                                     const double* iParameters)
{
  KORGeoFactoryCheckPointer(iPoints, "Points");
  if (iPoints->GetDimension() != 3)
    KORGeoThrowInternalError(0x20002, "KORSplineCurve");
  return CreateSplineCurveBasic(iPoints, iParameters);
}

KORSplineCurve* KORGeoFactoryImpl::CreateSplineCurve(const KORMathSetOfPointsND* iParameters,
                                                     const KORMathSetOfPointsND* iPoints,
                                                     const KORMathSetOfPointsND* iFirstDerivs,
                                                     const KORMathSetOfPointsND* iSecondDerivs, long iX, long iY,
                                                     long iZ)
{
  return CreateSplineCurveBasic(iParameters, iPoints, iFirstDerivs, iSecondDerivs, iX, iY, iZ);
}

KORSplineCurve* KORGeoFactoryImpl::CreateSplineCurve(const KORMathSetOfPointsND* iPoints, const long& iX,
                                                     const long& iY, const long& iZ, const double* iParameters)
{
  KORGeoFactoryCheckPointer(iPoints, "Points");
  const long dimension = iPoints->GetDimension();
  const long count = iPoints->GetNumberOfPoints();
  if (dimension < 3 || count < 2)
    KORGeoThrowInternalError(0x20002, "KORSplineCurve");
  const long indices[3] = {iX, iY, iZ};
  for (long index : indices)
    KORGeoFactoryCheckCoordinateIndex(index, dimension);

  std::vector<double> ownParameters;
  if (!iParameters)
  {
    ownParameters.resize(static_cast<std::size_t>(count));
    iPoints->InitializeParameters(ownParameters.data());
    iParameters = ownParameters.data();
  }
  // Tangents coordinate after coordinate: coordinate c of point k at c * count + k.
  std::vector<double> tangents(static_cast<std::size_t>(dimension * count));
  iPoints->ComputeTangents(iParameters, tangents.data());

  KORMathSetOfPointsNDWithVectors set(3, count);
  for (long k = 0; k < count; ++k)
  {
    const double* point = iPoints->GetPoint(k);
    double coordinates[3];
    double vector[3];
    for (int c = 0; c < 3; ++c)
    {
      coordinates[c] = point[indices[c]];
      vector[c] = tangents[static_cast<std::size_t>(indices[c] * count + k)];
    }
    set.AddPointWithVector(coordinates, vector);
  }
  if (iPoints->IsPeriodic())
    set.SetPeriodic();
  return CreateSplineCurveBasic(&set, iParameters);
}

KORBezierCurve* KORGeoFactoryImpl::CreateBezierCurve(KORBezierCurve* iToCopy)
{
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  const long count = iToCopy->GetNumberOfControlPoints();
  const long arcs = iToCopy->GetNumberOfComponent();
  std::vector<int> degrees;
  for (long i = 1; i <= arcs; ++i)
    degrees.push_back(static_cast<int>(iToCopy->GetDegreeOfOneArc(i)));
  std::vector<KORMathPoint> points;
  for (long i = 1; i <= count; ++i)
    points.push_back(iToCopy->GetOneControlPoint(i));
  const int nbPoints = static_cast<int>(count);
  const int nbArcs = static_cast<int>(arcs);
  return CreateBezierCurveBasic(nbPoints, nbArcs, degrees.data(), points.data());
}

KORBezierCurve* KORGeoFactoryImpl::CreateBezierCurve(const KORMathSetOfPoints* iPoints)
{
  KORGeoFactoryCheckPointer(iPoints, "Points");
  return CreateBezierCurve(iPoints->GetNumberOfPoints(), iPoints->GetPoints());
}

KORBezierCurve* KORGeoFactoryImpl::CreateBezierCurve(const KORMathSetOfPoints* iPoints, const long& iDegree)
{
  KORGeoFactoryCheckPointer(iPoints, "Points");
  return CreateBezierCurve(iPoints->GetNumberOfPoints(), iDegree, iPoints->GetPoints());
}

KORBezierCurve* KORGeoFactoryImpl::CreateBezierCurve(const KORMathSetOfPoints* iPoints, const long& iNbArcs,
                                                     const long* iDegrees)
{
  KORGeoFactoryCheckPointer(iPoints, "Points");
  return CreateBezierCurve(iPoints->GetNumberOfPoints(), iNbArcs, iDegrees, iPoints->GetPoints());
}

KORBezierCurve* KORGeoFactoryImpl::CreateBezierCurve(long iNbPoints, const KORMathPoint* iPoints)
{
  const int degree = static_cast<int>(iNbPoints - 1);
  const int nbPoints = static_cast<int>(iNbPoints);
  const int nbArcs = 1;
  return CreateBezierCurveBasic(nbPoints, nbArcs, &degree, iPoints);
}

KORBezierCurve* KORGeoFactoryImpl::CreateBezierCurve(long iNbPoints, long iDegree, const KORMathPoint* iPoints)
{
  if (iDegree < 1)
    KORGeoThrowInputError(0x20005, "Bezier degree", 0);
  const long arcs = (iNbPoints - 1) / iDegree;
  const std::vector<int> degrees(static_cast<std::size_t>(arcs > 0 ? arcs : 0), static_cast<int>(iDegree));
  const int nbPoints = static_cast<int>(iNbPoints);
  const int nbArcs = static_cast<int>(arcs);
  return CreateBezierCurveBasic(nbPoints, nbArcs, degrees.data(), iPoints);
}

KORBezierCurve* KORGeoFactoryImpl::CreateBezierCurve(long iNbPoints, long iNbArcs, const long* iDegrees,
                                                     const KORMathPoint* iPoints)
{
  if (iNbArcs > 0)
    KORGeoFactoryCheckPointer(iDegrees, "Degrees");
  std::vector<int> degrees;
  for (long i = 0; i < iNbArcs; ++i)
    degrees.push_back(static_cast<int>(iDegrees[i]));
  const int nbPoints = static_cast<int>(iNbPoints);
  const int nbArcs = static_cast<int>(iNbArcs);
  return CreateBezierCurveBasic(nbPoints, nbArcs, degrees.data(), iPoints);
}

KORBezierCurve* KORGeoFactoryImpl::CreateBezierCurve(const int& iNbPoints, const int& iNbArcs, const int* iDegrees,
                                                     const KORMathPoint* iPoints)
{
  return CreateBezierCurveBasic(iNbPoints, iNbArcs, iDegrees, iPoints);
}

KORIForeignCurve* KORGeoFactoryImpl::CreateForeignCurve(KORForeignCurveData* iData)
{
  return CreateForeignCurveBasic(iData);
}

// ---- Edge curves ----

KORIntCurve* KORGeoFactoryImpl::CreateIntCurve(KORIntCurve* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreateIntCurve ( KORIntCurve *ToCopy  . "
                               "Utiliser un KORCloneManager.");
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  const KORCurve* first = iToCopy->Next(nullptr);
  const KORCurve* second = iToCopy->Next(first);
  KORGeoFactory* implicitFactory = GetImplicitGeoFactory();
  KORGeoFactoryCheckPointer(implicitFactory, "ImplicitGeoFactory");
  auto* firstCopy = dynamic_cast<KORPCurve*>(implicitFactory->Clone(first));
  auto* secondCopy = dynamic_cast<KORPCurve*>(implicitFactory->Clone(second));
  KORIntCurve* copy = CreateIntCurve(firstCopy, secondCopy);
  if (copy)
    MapCrvLimits(iToCopy, copy);
  return copy;
}

KORIntCurve* KORGeoFactoryImpl::CreateIntCurve(long iNbMaps, const KORMapX** iMaps, double iMaxGap)
{
  return CreateIntCurveBasic(iNbMaps, iMaps, iMaxGap);
}

KORIntCurve* KORGeoFactoryImpl::CreateIntCurve(KORPCurve* iPCurve1, KORPCurve* iPCurve2)
{
  return CreateIntCurveBasic(iPCurve1, iPCurve2);
}

KORSimCurve* KORGeoFactoryImpl::CreateSimCurve(KORSimCurve* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreateSimCurve ( KORSimCurve *ToCopy )  . "
                               "Utiliser un KORCloneManager.");
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  KORCrvParam start, end;
  iToCopy->GetStartLimit(start);
  iToCopy->GetEndLimit(end);
  KORListPtrKORCurve curves;
  std::vector<std::unique_ptr<KORCrvLimits>> ownLimits;
  KORListPtrKORCrvLimits limits;
  KORRawCollint orientations;
  for (const KORCurve* component = iToCopy->Next(nullptr); component; component = iToCopy->Next(component))
  {
    const short orientation = iToCopy->GetRelativeOrientation(component);
    KORCrvParam low, high;
    iToCopy->GetEquivalentPoint(start, iToCopy, component, low, 1);
    iToCopy->GetEquivalentPoint(end, iToCopy, component, high, 1);
    if (orientation < 1)
      std::swap(low, high);
    ownLimits.push_back(std::make_unique<KORCrvLimits>(low, high, KORNoVerification));
    curves.Append(const_cast<KORCurve*>(component));
    limits.Append(ownLimits.back().get());
    orientations.Append(orientation);
  }
  return CreateSimCurveBasic(curves, limits, orientations, iToCopy->GetMaxGap());
}

KORSimCurve* KORGeoFactoryImpl::CreateSimCurve(long iNbMaps, const KORMapX** iMaps, double iMaxGap)
{
  return CreateSimCurveBasic(iNbMaps, iMaps, iMaxGap);
}

KORSimCurve* KORGeoFactoryImpl::CreateSimCurve(KORCurve* iCurve)
{
  KORListPtrKORCurve curves;
  curves.Append(iCurve);
  return CreateSimCurve(curves, 0.);
}

KORSimCurve* KORGeoFactoryImpl::CreateSimCurve(KORListPtrKORCurve& iCurves, double iMaxGap)
{
  KORRawCollint orientations;
  for (int i = 0; i < iCurves.Size(); ++i)
    orientations.Append(1);
  return CreateSimCurve(iCurves, orientations, iMaxGap);
}

KORSimCurve* KORGeoFactoryImpl::CreateSimCurve(KORListPtrKORCurve& iCurves, KORRawCollint& iOrientations,
                                               double iMaxGap)
{
  std::vector<std::unique_ptr<KORCrvLimits>> ownLimits;
  KORListPtrKORCrvLimits limits;
  for (KORCurve* curve : iCurves)
  {
    KORGeoFactoryCheckPointer(curve, "Curve");
    ownLimits.push_back(std::make_unique<KORCrvLimits>());
    curve->GetLimits(*ownLimits.back());
    limits.Append(ownLimits.back().get());
  }
  return CreateSimCurveBasic(iCurves, limits, iOrientations, iMaxGap);
}

KORSimCurve* KORGeoFactoryImpl::CreateSimCurve(KORListPtrKORCurve& iCurves, KORListPtrKORCrvLimits& iLimits,
                                               KORRawCollint& iOrientations, double iMaxGap)
{
  return CreateSimCurveBasic(iCurves, iLimits, iOrientations, iMaxGap);
}

KORMergedCurve* KORGeoFactoryImpl::CreateMergedCurve(long iNbMaps, const KORMapX** iMaps, double iMaxGap)
{
  return CreateMergedCurveBasic(iNbMaps, iMaps, iMaxGap);
}

KORMergedCurve* KORGeoFactoryImpl::CreateMergedCurve(const KORPointOnEdgeCurve* iStart1,
                                                     const KORPointOnEdgeCurve* iEnd1,
                                                     const KORPointOnEdgeCurve* iStart2,
                                                     const KORPointOnEdgeCurve* iEnd2,
                                                     const KORMathSetOfPointsND& iParams, double iMaxGap)
{
  KORCrvLimits limits1, limits2;
  const KOREdgeCurve* edge1 = EdgeCurveLimits(iStart1, iEnd1, limits1);
  const KOREdgeCurve* edge2 = EdgeCurveLimits(iStart2, iEnd2, limits2);
  return CreateMergedCurveBasic(edge1, limits1, edge2, limits2, iParams, iMaxGap);
}

KORMergedCurve* KORGeoFactoryImpl::CreateMergedCurve(const KORCurve* iCurve1, const KORCrvLimits& iLimits1,
                                                     const KORCurve* iCurve2, const KORCrvLimits& iLimits2,
                                                     const KORMathSetOfPointsND& iParams, double iMaxGap)
{
  return CreateMergedCurveBasic(iCurve1, iLimits1, iCurve2, iLimits2, iParams, iMaxGap);
}

KORMergedCurve* KORGeoFactoryImpl::CreateMergedCurve(const KORPointOnEdgeCurve* iStart1,
                                                     const KORPointOnEdgeCurve* iEnd1, const KORCurve* iCurve2,
                                                     const KORCrvLimits& iLimits2)
{
  KORCrvLimits limits1;
  const KOREdgeCurve* edge1 = EdgeCurveLimits(iStart1, iEnd1, limits1);
  return CreateMergedCurveBasic(edge1, limits1, iCurve2, iLimits2);
}

KORMergedCurve* KORGeoFactoryImpl::CreateMergedCurve(const KORPointOnEdgeCurve* iStart1,
                                                     const KORPointOnEdgeCurve* iEnd1,
                                                     const KORPointOnEdgeCurve* iStart2,
                                                     const KORPointOnEdgeCurve* iEnd2)
{
  KORCrvLimits limits1, limits2;
  const KOREdgeCurve* edge1 = EdgeCurveLimits(iStart1, iEnd1, limits1);
  const KOREdgeCurve* edge2 = EdgeCurveLimits(iStart2, iEnd2, limits2);
  return CreateMergedCurveBasic(edge1, limits1, edge2, limits2);
}

KORMergedCurve* KORGeoFactoryImpl::CreateMergedCurve(KORMergedCurve* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreateMergedCurve ( KORMergedCurve "
                               "*ToCopy ) . Utiliser un KORCloneManager.");
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  const KORCurve* first = iToCopy->Next(nullptr);
  const KORCurve* second = iToCopy->Next(first);
  KORCrvLimits maxLimits;
  iToCopy->GetMaxLimits(maxLimits);
  KORCrvParam low, high;
  maxLimits.GetExtremities(low, high);
  const auto onComponent = [&](const KORCurve* iComponent) {
    KORCrvParam componentLow, componentHigh;
    iToCopy->GetEquivalentPoint(low, iToCopy, iComponent, componentLow, 1);
    iToCopy->GetEquivalentPoint(high, iToCopy, iComponent, componentHigh, 1);
    return KORCrvLimits(componentLow, componentHigh, KORVerifyOrder);
  };
  KORMergedCurve* copy = CreateMergedCurve(first, onComponent(first), second, onComponent(second));
  if (!copy)
    return copy;
  copy->SetLimits(KORCrvLimits(low, high, KORNoVerification));
  MapCrvLimits(iToCopy, copy);
  return copy;
}

KORMergedCurve* KORGeoFactoryImpl::CreateMergedCurve(const KORCurve* iCurve1, const KORCrvLimits& iLimits1,
                                                     const KORCurve* iCurve2, const KORCrvLimits& iLimits2)
{
  return CreateMergedCurveBasic(iCurve1, iLimits1, iCurve2, iLimits2);
}

KORMergedCurve* KORGeoFactoryImpl::CreateMergedCurve(const KORCurve* iCurve1, const KORCurve* iCurve2)
{
  KORGeoFactoryCheckPointer(iCurve1, "Curve1");
  KORCrvLimits limits1;
  iCurve1->GetLimits(limits1);
  KORCrvLimits limits2;
  if (iCurve2)
    iCurve2->GetLimits(limits2);
  return CreateMergedCurveBasic(iCurve1, limits1, iCurve2, limits2);
}

KORContactCurve* KORGeoFactoryImpl::CreateContactCurve(KORContactCurve* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreateContactCurve ( KORContactCurve "
                               "*ToCopy ) . Utiliser un KORCloneManager.");
  return KORGeoFactoryIdentityCopy(iToCopy);
}

KORContactCurve* KORGeoFactoryImpl::CreateContactCurve(KOREdgeCurve* iEdgeCurve, KORSurface* iSurface)
{
  return CreateContactCurveBasic(iEdgeCurve, iSurface);
}
