#include "Homotopies/KORHomotopySupport.h"

#include "Frame/KORSurfaceEvaluation.h"
#include "Homotopies/KORHomotopyUtilities.h"

#include "KORContextExtrapol.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeInputError.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathTransformation1D.h"
#include "KORMathVector2D.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVOutput.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void KORHomotopyLocks::Add(const KORSurface* iSurface)
{
  auto* surface = const_cast<KORSurface*>(iSurface);
  surface->Lock();
  _surfaces[_surfaceCount++] = surface;
  _held = true;
}

void KORHomotopyLocks::Add(const KORCurve* iCurve)
{
  auto* curve = const_cast<KORCurve*>(iCurve);
  curve->Lock();
  _curves[_curveCount++] = curve;
  _held = true;
}

void KORHomotopyLocks::Release()
{
  if (!_held)
    return;
  _held = false;
  for (int i = _surfaceCount - 1; i >= 0; --i)
    _surfaces[i]->Unlock();
  for (int i = _curveCount - 1; i >= 0; --i)
    _curves[i]->Unlock();
}

void KORHomotopyLocks::Retake()
{
  if (_held)
    return;
  for (int i = 0; i < _surfaceCount; ++i)
    _surfaces[i]->Lock();
  for (int i = 0; i < _curveCount; ++i)
    _curves[i]->Lock();
  _held = true;
}

KORMathVector KORHomotopyNormal(const KORSurface& iSurface, const KORSurParam& iParam)
{
  KORMathVector du;
  KORMathVector dv;
  iSurface.EvalFirstDeriv(iParam, du, dv);
  KORMathVector normal = du ^ dv;
  if (!normal.IsNull())
  {
    normal.Normalize();
    return normal;
  }
  // At a pole the surface's own normal, which its closed form defines there.
  KORMathDirection own;
  iSurface.EvalNormal(iParam, own);
  return own;
}

long KORHomotopyBorders(double iU, double iV, const double* iBox, double iTolerance)
{
  const auto near = [iTolerance](double iValue, double iBound) {
    return std::fabs(iValue - iBound) <= iTolerance * (std::fabs(iBound) + 1.);
  };
  long code = 0;
  if (near(iU, iBox[0]))
    code |= 1;
  if (near(iU, iBox[1]))
    code |= 2;
  if (near(iV, iBox[2]))
    code |= 4;
  if (near(iV, iBox[3]))
    code |= 8;
  return code;
}

bool KORHomotopyExitNeedsExtension(const KORSurface& iSurface, const KORSurLimits& iWorking, bool iClosedU,
                                   bool iClosedV, long iSide, double iResolution)
{
  if (iClosedU && iClosedV)
    return true;
  double uMin = 0.;
  double vMin = 0.;
  double uMax = 0.;
  double vMax = 0.;
  iWorking.GetExtremities(uMin, vMin, uMax, vMax);
  const auto at = [&iSurface](double iU, double iV) {
    return KORSurfacePointAt(iSurface, KORSurParamAt(iSurface, iU, iV));
  };
  const KORMathPoint p00 = at(uMin, vMin);
  const KORMathPoint p01 = at(uMin, vMax);
  const KORMathPoint p10 = at(uMax, vMin);
  const KORMathPoint p11 = at(uMax, vMax);
  if (iClosedV)
    return !((iSide == 2 && p00.DistanceTo(p10) < iResolution) || (iSide == 3 && p01.DistanceTo(p11) < iResolution));
  return !((iSide == 0 && p00.DistanceTo(p01) < iResolution) || (iSide == 1 && p11.DistanceTo(p10) < iResolution));
}

bool KORHomotopyExtendSurface(const KOROperatorMaker& iMaker, KORGeoFactory* iFactory, KORSurface* iSurface,
                              KORSurParam& iParam, KORExtrapolSurface::KORSurfaceSide iSide,
                              const KORMathVector2D& iVector)
{
  try
  {
    const KOROwnedOperator<KORExtrapolSurface> extension(
      iMaker.CreateExtrapolation(iFactory, iSurface, &iParam, iSide, iVector));
    extension->Run();
  }
  catch (const KORGeoOpeInputError&)
  {
    return false;
  }
  return true;
}

void KORHomotopyExtendTraced(const char* iOperator, const KOROperatorMaker& iMaker, KORGeoFactory* iFactory,
                             KORHomotopyLocks& ioLocks, KORSurface* iSurface, KORSurParam& iParam, long iSide,
                             const KORMathVector2D& iVector)
{
  if (KORHomotopyTraces())
  {
    KORHomotopyTraceStart(iOperator, *iSurface);
    KORHomotopyTraceDirection(iSide, iVector);
  }
  ioLocks.Release();
  KORHomotopyExtendSurface(iMaker, iFactory, iSurface, iParam, static_cast<KORExtrapolSurface::KORSurfaceSide>(iSide),
                           iVector);
  ioLocks.Retake();
}

bool KORHomotopyTakeGrownBox(const char* iOperator, const KORITOVObject& iSurface, const KORSurLimits& iBox,
                             KORSurLimits& ioWorking, bool iCallerLimits, long iSide, double* ioDomain)
{
  if (ioWorking.IsContaining(iBox, KOREpsg))
  {
    if (KORHomotopyTraces())
      KORHomotopyTraceSameLimits(iOperator, iSurface);
    return false;
  }
  ioWorking = iBox;
  double grown[4];
  iBox.GetExtremities(grown[0], grown[2], grown[1], grown[3]);
  if (iCallerLimits)
    ioDomain[iSide - 1] = grown[iSide - 1];
  else
    std::copy(grown, grown + 4, ioDomain);
  return true;
}

void KORHomotopyValidBox(KORGeoFactory* iFactory, KORSurface* iSurface, KORSurLimits& oBox)
{
  KORSurLimits limits;
  iSurface->GetLimits(limits);
  KORSurParam middle(0.5, 0.5, limits);
  GetSurfaceValidMaxBox(iFactory, iSurface, middle, oBox);
}

KORMathIntervalND KORHomotopyNewtonDomain(long iCount, const double* iBox)
{
  KORMathIntervalND box(iCount);
  for (long axis = 0; axis < iCount; ++axis)
  {
    box.SetMin(axis, iBox[2 * axis]);
    box.SetMax(axis, iBox[2 * axis + 1]);
  }
  return box;
}

bool KORHomotopyLeavesBox(long iCount, const double* iBox, double* ioPrevious, double* ioNext, double& oFraction,
                          long& oBound)
{
  const double count = static_cast<double>(iCount);
  SetInside(count, iBox, ioPrevious, KOREpsg);
  SetInside(count, iBox, ioNext, KOREpsg);
  return KORHomotopyNewtonDomain(iCount, iBox).Intersection(ioPrevious, ioNext, oFraction, oBound);
}

void KORHomotopyPoleImages(const KORSurLimits& iWorking, double iPoleU, double iPoleV,
                           const KORSurParamReference* iReference, long& oCount, KORSurParam oParams[2])
{
  double uMin = 0.;
  double vMin = 0.;
  double uMax = 0.;
  double vMax = 0.;
  iWorking.GetExtremities(uMin, vMin, uMax, vMax);
  if (std::fabs(iPoleU - uMin) > 1e-8 && std::fabs(iPoleU - uMax) > 1e-8)
  {
    oCount = 1;
    oParams[0].SetParam(iPoleU, iPoleV, iReference);
    return;
  }
  oCount = 2;
  oParams[0].SetParam(uMin, iPoleV, iReference);
  oParams[1].SetParam(uMax, iPoleV, iReference);
}

void KORHomotopyPoleParam(const KORSurface& iSurface, const double* iBox, double iU, double iV, double& oU,
                          double& oV)
{
  oU = iU;
  oV = iV;
  KORIsoParameter iso = KORIsoParameterNone;
  if (!CanonicalSurfaceHasAPole(&iSurface, iso))
    return;
  const bool alongU = iso == KORIsoParameterV;
  KORMathTransformation1D mapping;
  alongU ? iSurface.GetMappingU(mapping) : iSurface.GetMappingV(mapping);
  const double a = mapping.GetMatrix1D();
  const double b = mapping.GetVector1D();
  const double low = alongU ? iBox[0] : iBox[2];
  const double high = alongU ? iBox[1] : iBox[3];
  double value = (alongU ? iU : iV) - (std::numbers::pi - b) / a;
  if (value > high + 1e-8)
    value -= (2. * std::numbers::pi - b) / a;
  else if (value < low - 1e-8)
    value += (2. * std::numbers::pi - b) / a;
  (alongU ? oU : oV) = value;
}

void KORHomotopyTraceStart(const char* iOperator, const KORITOVObject& iObject)
{
  KORTOVOutput::_std_out << iOperator << " - Extrapolation of " << iObject.IsA()
                         << " Tag: " << iObject.GetPersistentTag();
}

void KORHomotopyTraceDirection(long iSide, const KORMathVector2D& iVector)
{
  KORTOVOutput::_std_out << KORTOVOutput::endl << "    Direction: " << iSide << " with vector " << iVector.GetX()
                         << " " << iVector.GetY() << KORTOVOutput::endl;
}

void KORHomotopyTraceSameLimits(const char* iOperator, const KORITOVObject& iObject)
{
  KORHomotopyTraceStart(iOperator, iObject);
  KORTOVOutput::_std_out << " returns same MaxLimits." << KORTOVOutput::endl;
}
