#include "KORCurveServices.h"

#include "KORCircle.h"
#include "KORCrvLimits.h"
#include "KOREllipse.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORImageEllipse.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation1D.h"
#include "KORPCircle.h"
#include "KORPCurve.h"
#include "KORPEllipse.h"
#include "KORPlane.h"
#include "KORSetOfCrvParams.h"
#include "KORSurParam.h"
#include "KORTransfoManager.h"

#include <cmath>
#include <cstdio>

KORString KORCurveServices::Number(double iValue)
{
  char text[64];
  std::snprintf(text, sizeof(text), "%g", iValue);
  return KORString(text);
}

void KORCurveServices::PlaneParamOf(const KORPlane& iPlane, const KORMathPoint& iPoint, KORSurParam& oParam)
{
  if (iPlane.GetParam(iPoint, oParam) != KORSurface::KOROneSolution)
    KORGeoThrowInternalError(0x2000b, iPoint.GetX(), iPoint.GetY(), iPoint.GetZ());
}

namespace
{
// The two radii agree within KOREpsg x minor: the conic is a circle.
bool IsCircular(double iMajor, double iMinor) { return iMinor * KOREpsg > iMajor - iMinor; }
} // namespace

KORCurve* KORCurveServices::CreateConicImage(KORGeoFactory& iTarget, const KORMathPoint& iCentre,
                                             const KORMathVector& iA, const KORMathVector& iB, double iStart,
                                             double iEnd, const char* iMethod, int& oReversed)
{
  KORMathPlane plane(iCentre, iA, iB);
  const KORMathDirection u = plane.GetFirstDirection();
  const KORMathDirection v = plane.GetSecondDirection();
  double major = 0.0;
  double minor = 0.0;
  double axisAngle = 0.0;
  double start = 0.0;
  double end = 0.0;
  double ends[2] = {iStart, iEnd};
  if (KORImageEllipse::Compute(iA * u, iA * v, iB * u, iB * v, iStart, iEnd, major, minor, axisAngle, start, end, 2,
                               ends))
    KORGeoThrowInternalError(0x20008, iMethod);
  oReversed = ends[0] < ends[1] ? 0 : 1;
  if (IsCircular(major, minor))
    return iTarget.CreateCircle((major + minor) / 2.0, plane, axisAngle + start, axisAngle + end);
  if (std::fabs(axisAngle) > KOREpsg)
  {
    const KORMathVector first = std::cos(axisAngle) * KORMathVector(u) + std::sin(axisAngle) * KORMathVector(v);
    const KORMathVector second =
      std::cos(axisAngle + KORPIBY2) * KORMathVector(u) + std::sin(axisAngle + KORPIBY2) * KORMathVector(v);
    plane.SetDirections(first, second);
  }
  return iTarget.CreateEllipse(major, minor, plane, start, end);
}

KORCurve::KORProjectionDiagnostic KORCurveServices::ProjectConic(KORPlane& iPlane, const KORMathPoint& iCentre,
                                                                 const KORMathVector& iA, const KORMathVector& iB,
                                                                 double iStart, double iEnd, long iCount,
                                                                 double* ioAngles, KORPCurve*& oPCurve,
                                                                 KORSetOfCrvParams* oImageParams)
{
  KORMathPoint origin;
  KORMathDirection d1;
  KORMathDirection d2;
  iPlane.GetAxis(origin, d1, d2);
  double major = 0.0;
  double minor = 0.0;
  double axisAngle = 0.0;
  double start = 0.0;
  double end = 0.0;
  const int diagnostic = KORImageEllipse::Compute(iA * d1, iA * d2, iB * d1, iB * d2, iStart, iEnd, major, minor,
                                                  axisAngle, start, end, iCount, ioAngles);
  if (diagnostic)
    return static_cast<KORCurve::KORProjectionDiagnostic>(diagnostic);
  KORSurParam centre;
  PlaneParamOf(iPlane, iCentre, centre);
  KORGeoFactory* factory = iPlane.GetContainer();
  KORPCurve* pcurve = nullptr;
  if (IsCircular(major, minor))
    pcurve = factory->CreatePCircle((major + minor) / 2.0, centre, start + axisAngle, end + axisAngle, &iPlane);
  else
    pcurve = factory->CreatePEllipse(major, minor, axisAngle, centre, start, end, &iPlane);
  oPCurve = pcurve;
  if (!oImageParams || !pcurve)
    return KORCurve::KORProjectionDone;
  KORCrvLimits limits;
  pcurve->GetLimits(limits);
  oImageParams->SetNumberOfPoints(iCount);
  oImageParams->SetReference(pcurve->GetParamReference());
  for (long i = 0; i < iCount; ++i)
    oImageParams->SetPoint(i, KORCrvParam((ioAngles[i] - start) / (end - start), limits));
  return KORCurve::KORProjectionDone;
}

void KORCurveServices::RaiseCreationFailed(const char* iClassName) { KORGeoThrowInternalError(0x20002, iClassName); }

void KORCurveServices::DropInto(KORGeoFactory& iTarget, KORBaseUnknown* iCopy) { iTarget.Drop(iCopy); }

void KORCurveServices::Discard(KORGeoFactory* iTarget, KORBaseUnknown* iCopy) noexcept
{
  try
  {
    if (iTarget)
      iTarget->Remove(static_cast<KORITOVObject*>(iCopy), KORITOVContainer::KORRemoveObjectOnly);
    else
      iCopy->Release();
  }
  catch (...)
  {
  }
}

KORGeometry* KORCurveServices::CloneAndMoveConic(KORTransfoManager& iManager, const KORCurve* iCurve,
                                                 const KORMathPoint& iCentre, const KORMathVector& iA,
                                                 const KORMathVector& iB, double iStart, double iEnd, double iK,
                                                 const char* iMethod)
{
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  KORGeoFactory* target = iManager.GetFactory();
  if (!transformation || !target)
    KORGeoThrowInternalError(0x20008, iMethod);
  int reversed = 0;
  KORCurve* image =
    CreateConicImage(*target, transformation->Apply(iCentre), transformation->Apply(iA), transformation->Apply(iB),
                     iStart * iK, iEnd * iK, iMethod, reversed);
  KORCrvLimits imageLimits;
  image->GetLimits(imageLimits);
  const double imageStart = imageLimits.GetLowParam();
  const double imageEnd = imageLimits.GetHighParam();
  const KORMathTransformation1D map = reversed ? KORMathTransformation1D(iStart, imageEnd, iEnd, imageStart)
                                               : KORMathTransformation1D(iStart, imageStart, iEnd, imageEnd);
  if (!map.IsIdentity())
    iManager.SetTransfoW(const_cast<KORCurve*>(iCurve), map);
  return image;
}
