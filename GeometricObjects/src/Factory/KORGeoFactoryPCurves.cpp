// Creation of curves in the parameter plane of a surface.

#include "KORGeoFactoryImpl.h"

#include "KORCrvLimits.h"
#include "KORGeoFactoryTools.h"
#include "KORKnotVector.h"
#include "KORMathAxis2D.h"
#include "KORMathCircleArc2D.h"
#include "KORMathConstants.h"
#include "KORMathLine2D.h"
#include "KORMathPoint.h"
#include "KORMathPoint2D.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathVector2D.h"
#include "KORPCircle.h"
#include "KORPCurveEquation.h"
#include "KORPEllipse.h"
#include "KORPLine.h"
#include "KORPNurbs.h"
#include "KORPSpline.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORWriteUneSeuleFois.h"

#include <cmath>
#include <vector>

namespace
{
// The parameter of the xy datum plane found for the 3D point (u, v, 0).
KORSurParam ProjectedParam(const KORSurface* iPlane, const KORMathPoint2D& iPoint)
{
  KORSurParam param;
  iPlane->GetParam(KORMathPoint(iPoint.GetX(), iPoint.GetY(), 0.), param);
  return param;
}

// The parameter of a surface made from the values (u, v) as they are.
KORSurParam ParamOf(const KORSurface* iSurface, const KORMathPoint2D& iPoint)
{
  KORSurParam param;
  iSurface->CreateParam(iPoint.GetX(), iPoint.GetY(), param);
  return param;
}

KORMathPoint2D PlanePointOf(const KORSurParam& iParam)
{
  return KORMathPoint2D(iParam.GetParamU(), iParam.GetParamV());
}

const char sStarLine[] = "******************************************************************";
} // namespace

// ---- Lines ----

KORPLine* KORGeoFactoryImpl::CreatePLine(KORSurface* iSupport, const KORSurParam& iStart, const KORSurParam& iEnd)
{
  for (const char* line :
       {sStarLine, sStarLine, "", "KORGeoFactory::CreatePLine(iSupport,iStart,iEnd) ne plus utiliser.",
        " Remplacer par CreatePLine(iStart,iEnd,iSupport). Merci.", "", sStarLine, sStarLine})
    KORGeoFactoryWriteLine(line);
  return CreatePLineBasic(iSupport, iStart, iEnd);
}

KORPLine* KORGeoFactoryImpl::CreatePLine(KORPLine* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreatePLine(KORPLine *ToCopy) . Utiliser "
                               "un KORCloneManager.");
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  KORPLine* copy = CreatePLineBasic(iToCopy->GetSurface(), iToCopy->GetStart(), iToCopy->GetEnd());
  if (copy)
    MapCrvLimits(iToCopy, copy);
  return copy;
}

KORPLine* KORGeoFactoryImpl::CreatePLine(const KORMathLine2D& iLine)
{
  return CreatePLine(iLine.EvalPoint(0.), iLine.EvalPoint(1.));
}

KORPLine* KORGeoFactoryImpl::CreatePLine(const KORMathPoint2D& iStart, const KORMathPoint2D& iEnd)
{
  KORSurface* xyPlane = KORGeoFactoryXYDatum(*this);
  return CreatePLine(ProjectedParam(xyPlane, iStart), ProjectedParam(xyPlane, iEnd), xyPlane);
}

KORPLine* KORGeoFactoryImpl::CreatePLine(const KORSurParam& iStart, const KORSurParam& iEnd, KORSurface* iSupport)
{
  return CreatePLineBasic(iSupport, iStart, iEnd);
}

// ---- Circles ----

KORPCircle* KORGeoFactoryImpl::CreatePCircle(KORPCircle* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreatePCircle(KORPCircle *ToCopy) . "
                               "Utiliser un KORCloneManager.");
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  return CreatePCircleBasic(iToCopy->GetRadius(), iToCopy->GetCenter(), iToCopy->GetStartAngle(),
                            iToCopy->GetEndAngle(), iToCopy->GetSurface());
}

KORPCircle* KORGeoFactoryImpl::CreatePCircle(const KORMathPoint2D& iPoint1, const KORMathPoint2D& iPoint2,
                                             const KORMathPoint2D& iPoint3)
{
  KORSurface* xyPlane = KORGeoFactoryXYDatum(*this);
  return CreatePCircle(ParamOf(xyPlane, iPoint1), ParamOf(xyPlane, iPoint2), ParamOf(xyPlane, iPoint3), xyPlane);
}

KORPCircle* KORGeoFactoryImpl::CreatePCircle(double iRadius, const KORMathPoint2D& iCenter, double iStartAngle,
                                             double iEndAngle)
{
  KORSurface* xyPlane = KORGeoFactoryXYDatum(*this);
  return CreatePCircle(iRadius, ParamOf(xyPlane, iCenter), iStartAngle, iEndAngle, xyPlane);
}

KORPCircle* KORGeoFactoryImpl::CreatePCircle(const KORSurParam& iParam1, const KORSurParam& iParam2,
                                             const KORSurParam& iParam3, KORSurface* iSupport)
{
  KORGeoFactoryCheckPointer(iSupport, "Support");
  const KORMathCircleArc2D arc(PlanePointOf(iParam1), PlanePointOf(iParam2), PlanePointOf(iParam3));
  return CreatePCircle(arc.GetRadius(), ParamOf(iSupport, arc.GetCenter()), arc.GetStartAngle(), arc.GetEndAngle(),
                       iSupport);
}

KORPCircle* KORGeoFactoryImpl::CreatePCircle(double iRadius, const KORSurParam& iCenter, double iStartAngle,
                                             double iEndAngle, KORSurface* iSupport)
{
  return CreatePCircleBasic(iRadius, iCenter, iStartAngle, iEndAngle, iSupport);
}

KORPCircle* KORGeoFactoryImpl::CreatePCircle(double iRadius, const KORSurParam& iCenter, KORSurface* iSupport)
{
  return CreatePCircleBasic(iRadius, iCenter, 0., KOR2PI, iSupport);
}

// ---- Ellipses ----

KORPEllipse* KORGeoFactoryImpl::CreatePEllipse(KORPEllipse* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreatePEllipse(KORPEllipse *ToCopy) . "
                               "Utiliser un KORCloneManager.");
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  return CreatePEllipseBasic(iToCopy->GetMajorAxis(), iToCopy->GetMinorAxis(), iToCopy->GetOffsetAngle(),
                             iToCopy->GetCenter(), iToCopy->GetStartAngle(), iToCopy->GetEndAngle(),
                             iToCopy->GetSurface());
}

KORPEllipse* KORGeoFactoryImpl::CreatePEllipse(const KORMathAxis2D& iAxis, const double& iMajorAxis,
                                               const double& iMinorAxis, KORSurface* iSupport)
{
  return CreatePEllipse(iAxis, iMajorAxis, iMinorAxis, 0., KOR2PI, iSupport);
}

KORPEllipse* KORGeoFactoryImpl::CreatePEllipse(const KORMathAxis2D& iAxis, const double& iMajorAxis,
                                               const double& iMinorAxis, double iStartAngle, double iEndAngle,
                                               KORSurface* iSupport)
{
  KORGeoFactoryCheckPointer(iSupport, "Support");
  const KORSurParam center = ParamOf(iSupport, iAxis.GetOrigin());
  const KORMathDirection2D& first = iAxis.GetFirstDirection();
  // The offset angle lies in [0, 2 pi); an angle whose arc on the major axis is within the resolution is 0.
  double offset = std::atan2(first.GetY(), first.GetX());
  const double resolution = GetResolution(KORResolutionC0);
  if (std::fabs(offset) * iMajorAxis <= resolution)
    offset = 0.;
  else if (offset * iMajorAxis < -resolution)
    offset += KOR2PI;
  return CreatePEllipseBasic(iMajorAxis, iMinorAxis, offset, center, iStartAngle, iEndAngle, iSupport);
}

KORPEllipse* KORGeoFactoryImpl::CreatePEllipse(const double& iMajorAxis, const double& iMinorAxis,
                                               const double& iOffsetAngle, const KORSurParam& iCenter,
                                               KORSurface* iSupport)
{
  return CreatePEllipseBasic(iMajorAxis, iMinorAxis, iOffsetAngle, iCenter, 0., KOR2PI, iSupport);
}

KORPEllipse* KORGeoFactoryImpl::CreatePEllipse(const double& iMajorAxis, const double& iMinorAxis,
                                               const double& iOffsetAngle, const KORSurParam& iCenter,
                                               double iStartAngle, double iEndAngle, KORSurface* iSupport)
{
  return CreatePEllipseBasic(iMajorAxis, iMinorAxis, iOffsetAngle, iCenter, iStartAngle, iEndAngle, iSupport);
}

// ---- Parabolas and hyperbolas ----

KORPParabola* KORGeoFactoryImpl::CreatePParabola(const KORMathAxis2D& iAxis, double iFocalParam, KORSurface* iSupport)
{
  return CreatePParabolaBasic(iAxis, iFocalParam, nullptr, iSupport);
}

KORPParabola* KORGeoFactoryImpl::CreatePParabola(const KORMathAxis2D& iAxis, double iFocalParam, double iStart,
                                                 double iEnd, KORSurface* iSupport)
{
  const double extremities[2] = {iStart, iEnd};
  return CreatePParabolaBasic(iAxis, iFocalParam, extremities, iSupport);
}

KORPHyperbola* KORGeoFactoryImpl::CreatePHyperbola(const KORMathAxis2D& iAxis, double iA, double iB,
                                                   KORSurface* iSupport)
{
  return CreatePHyperbolaBasic(iAxis, iA, iB, nullptr, iSupport);
}

KORPHyperbola* KORGeoFactoryImpl::CreatePHyperbola(const KORMathAxis2D& iAxis, double iA, double iB, double iStart,
                                                   double iEnd, KORSurface* iSupport)
{
  const double extremities[2] = {iStart, iEnd};
  return CreatePHyperbolaBasic(iAxis, iA, iB, extremities, iSupport);
}

// ---- Equation curves ----

KORPCurveEquation* KORGeoFactoryImpl::CreatePCurveEquation(KORPCurveEquation* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreatePCurveEquation(KORPCurveEquation "
                               "*ToCopy) . Utiliser un KORCloneManager.");
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  const KORMathFunctionX* u = nullptr;
  const KORMathFunctionX* v = nullptr;
  iToCopy->OpenEquationUV();
  iToCopy->GetEquationUV(1, u, v);
  iToCopy->CloseEquationUV();
  KORCrvLimits limits;
  iToCopy->GetLimits(limits);
  KORCrvLimits maxLimits;
  iToCopy->GetMaxLimits(maxLimits);
  return CreatePCurveEquationBasic(u, v, limits.GetLowParam(), limits.GetHighParam(), maxLimits.GetLowParam(),
                                   maxLimits.GetHighParam(), iToCopy->GetSurface());
}

KORPCurveEquation* KORGeoFactoryImpl::CreatePCurveEquation(const KORMathFunctionX* iU, const KORMathFunctionX* iV,
                                                           const KORCrvLimits& iLimits, const KORCrvLimits& iMaxLimits,
                                                           KORSurface* iSupport)
{
  return CreatePCurveEquationBasic(iU, iV, iLimits.GetLowParam(), iLimits.GetHighParam(), iMaxLimits.GetLowParam(),
                                   iMaxLimits.GetHighParam(), iSupport);
}

KORPCurveEquation* KORGeoFactoryImpl::CreatePCurveEquation(const KORMathFunctionX* iU, const KORMathFunctionX* iV,
                                                           double iStart, double iEnd, double iMaxStart, double iMaxEnd,
                                                           KORSurface* iSupport)
{
  return CreatePCurveEquationBasic(iU, iV, iStart, iEnd, iMaxStart, iMaxEnd, iSupport);
}

// ---- NURBS and splines ----

KORPNurbs* KORGeoFactoryImpl::CreatePNurbs(KORPNurbs* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreatePNurbs(KORPNurbs *ToCopy) . Utiliser "
                               "un KORCloneManager.");
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  const KORKnotVector* source = iToCopy->GetKnotVector();
  KORGeoFactoryCheckPointer(source, "KnotVector");
  KORKnotVector knots(*source, 1.0, 0.0);
  const long count = iToCopy->GetNumberOfControlPoints();
  const long rational = iToCopy->IsRational() ? 1 : 0;
  std::vector<double> points;
  std::vector<double> weights;
  for (long i = 1; i <= count; ++i)
  {
    const KORSurParam point = iToCopy->GetOneControlPoint(i);
    points.push_back(point.GetParamU());
    points.push_back(point.GetParamV());
    if (rational)
      weights.push_back(iToCopy->GetOneWeight(i));
  }
  KORPNurbs* copy = CreatePNurbsBasic(knots, rational, points.data(), rational ? weights.data() : nullptr,
                                      iToCopy->GetSurface(), KORParameterizationAsGiven);
  if (copy)
    MapCrvLimits(iToCopy, copy);
  return copy;
}

KORPNurbs* KORGeoFactoryImpl::CreatePNurbs(KORKnotVector& iKnotVector, const long& iIsRational,
                                           const double* iControlPoints, const double* iWeights, KORSurface* iSupport,
                                           KORParameterizationOption iOption)
{
  return CreatePNurbsBasic(iKnotVector, iIsRational, iControlPoints, iWeights, iSupport, iOption);
}

KORPSpline* KORGeoFactoryImpl::CreatePSpline(KORPSpline* iToCopy)
{
  static std::atomic<bool> warned;
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORGeoFactory::CreatePSpline(KORPSpline *ToCopy) . "
                               "Utiliser un KORCloneManager.");
  KORGeoFactoryCheckPointer(iToCopy, "ToCopy");
  const KORKnotVector* knotVector = iToCopy->GetKnotVector();
  KORGeoFactoryCheckPointer(knotVector, "KnotVector");
  const long count = iToCopy->GetNumberOfPoints();
  KORMathSetOfPointsNDWithVectors set(2, count);
  const auto pointAndTangent = [&](long iIndex, double oPoint[2], double oTangent[2]) {
    const KORSurParam point = iToCopy->GetOnePoint(iIndex);
    const KORMathVector2D tangent = iToCopy->GetOneTangent(iIndex);
    oPoint[0] = point.GetParamU();
    oPoint[1] = point.GetParamV();
    oTangent[0] = tangent.GetX();
    oTangent[1] = tangent.GetY();
  };
  for (long i = 1; i <= count; ++i)
  {
    double point[2], tangent[2];
    pointAndTangent(i, point, tangent);
    set.AddPointWithVector(point, tangent);
  }
  if (iToCopy->IsClosed() && count > 0)
  {
    // The last point repeats the first one exactly.
    double point[2], tangent[2];
    pointAndTangent(1, point, tangent);
    set.ReplacePoint(count - 1, point);
    set.ReplaceVector(count - 1, tangent);
    set.SetPeriodic();
  }
  const double* parameters = nullptr;
  knotVector->GetKnots(parameters);
  KORPSpline* copy = CreatePSplineBasic(&set, parameters, iToCopy->GetSurface());
  if (copy)
    MapCrvLimits(iToCopy, copy);
  return copy;
}

KORPSpline* KORGeoFactoryImpl::CreatePSpline(const KORMathSetOfPointsNDWithVectors* iPoints, const double* iParameters,
                                             KORSurface* iSupport)
{
  KORGeoFactoryCheckPointer(iPoints, "Points");
  if (iPoints->GetDimension() != 2)
    KORGeoThrowInternalError(0x20002, "KORPSpline");
  return CreatePSplineBasic(iPoints, iParameters, iSupport);
}

KORPSpline* KORGeoFactoryImpl::CreatePSpline(const KORMathSetOfPointsND* iParameters,
                                             const KORMathSetOfPointsND* iPoints,
                                             const KORMathSetOfPointsND* iFirstDerivs,
                                             const KORMathSetOfPointsND* iSecondDerivs, long iU, long iV,
                                             KORSurface* iSupport)
{
  KORGeoFactoryCheckPointer(iParameters, "Parameters");
  if (iParameters->GetDimension() != 1 || iParameters->GetNumberOfPoints() < 2)
    KORGeoThrowInternalError(0x20002, "KORPSpline");
  return CreatePSplineBasic(iParameters, iPoints, iFirstDerivs, iSecondDerivs, iU, iV, iSupport);
}

KORPSpline* KORGeoFactoryImpl::CreatePSpline(const KORMathSetOfPointsND* iPoints, const long& iU, const long& iV,
                                             const double* iParameters, KORSurface* iSupport)
{
  KORGeoFactoryCheckPointer(iPoints, "Points");
  const long dimension = iPoints->GetDimension();
  const long count = iPoints->GetNumberOfPoints();
  if (dimension < 2 || count < 2)
    KORGeoThrowInternalError(0x20002, "KORPSpline");
  KORGeoFactoryCheckCoordinateIndex(iU, dimension);
  KORGeoFactoryCheckCoordinateIndex(iV, dimension);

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
  const auto* withVectors = iPoints->IsAKindOf("KORMathSetOfPointsNDWithVectors")
                              ? dynamic_cast<const KORMathSetOfPointsNDWithVectors*>(iPoints)
                              : nullptr;

  KORMathSetOfPointsNDWithVectors set(2, count);
  for (long k = 0; k < count; ++k)
  {
    const double* point = iPoints->GetPoint(k);
    const double planePoint[2] = {point[iU], point[iV]};
    double vector[2] = {tangents[static_cast<std::size_t>(iU * count + k)],
                        tangents[static_cast<std::size_t>(iV * count + k)]};
    if (withVectors)
    {
      // The set's own vector, unless it is negligible at the size of the point.
      const double* own = withVectors->GetVector(k);
      const double ownSquare = own[iU] * own[iU] + own[iV] * own[iV];
      const double scale = point[iU] * point[iU] + point[iV] * point[iV] + 1.;
      if (scale * KORSquareEpsg <= ownSquare)
      {
        vector[0] = own[iU];
        vector[1] = own[iV];
      }
    }
    set.AddPointWithVector(planePoint, vector);
  }
  if (iPoints->IsPeriodic())
    set.SetPeriodic();
  return CreatePSplineBasic(&set, iParameters, iSupport);
}

KORIForeignPCurve* KORGeoFactoryImpl::CreateForeignPCurve(KORForeignPCurveData* iData)
{
  return CreateForeignPCurveBasic(iData);
}

KORNonLinearTransfoPCurve*
KORGeoFactoryImpl::CreateNonLinearTransfoPCurve(KORPCurve* iPCurve, double iStart, double iEnd,
                                                KORMathNonLinearTransformation2D* iTransformation, KORSurface* iSupport)
{
  return CreateNonLinearTransfoPCurveBasic(iPCurve, iStart, iEnd, iTransformation, iSupport);
}
