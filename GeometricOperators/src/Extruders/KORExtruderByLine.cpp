#include "KORExtruderByLine.h"

#include "Extruders/KORExtruderGeometry.h"
#include "KORCircle.h"
#include "KORCrvEvalCommand.h"
#include "KORCylinder.h"
#include "KORMathTransformation1D.h"
#include "KORTabulatedCylinder.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORLine.h"
#include "KORMathAxis.h"
#include "KORMathCircle.h"
#include "KORMathConstants.h"
#include "KORMathCurve.h"
#include "KORMathDirection.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathTransformation.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORPoint.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <cmath>
#include <memory>

KORExtruderByLine::KORExtruderByLine(KORGeoFactory* iFactory, const KORMathPoint& iOrigin)
  : KORExtruderByMatrix(iFactory), _origin(iOrigin)
{
  KORExtruderCheckFinite(iOrigin, "KORExtruderByLine");
}

KORExtruderByLine::~KORExtruderByLine() = default;

void KORExtruderByLine::GetParams(const KOREdgeCurve* iCenter, const KORCrvLimits& iLimits,
                                  KORMathDirection& oDirection, double& oStart, double& oEnd) const
{
  std::unique_ptr<KORMathCurve> math(iCenter && iCenter->HasMathCurve() ? iCenter->GetMathCurve() : nullptr);
  const auto* line = math && math->IsAKindOf("KORMathLine") ? static_cast<const KORMathLine*>(math.get()) : nullptr;
  if (!line)
    KORGeoThrowInputError(0x2000E, "KORCurve *Center", "KORLine");
  oDirection = line->GetDirection();
  oStart = (KORExtruderPointAt(iCenter, iLimits, 0.) - _origin) * oDirection;
  oEnd = (KORExtruderPointAt(iCenter, iLimits, 1.) - _origin) * oDirection;
  if (oEnd < oStart)
  {
    std::swap(oStart, oEnd);
    oDirection = -oDirection;
  }
}

void KORExtruderByLine::GetTransformation(KORPoint* iCenterPoint, KORMathTransformation& oTransformation)
{
  KORMathPoint place;
  iCenterPoint->GetMathPoint(place);
  oTransformation = KORMathTransformation(place - _origin);
}

void KORExtruderByLine::GetDeriv(const KORSurface*, const KORSurParam&, const KOREdgeCurve* iCenter,
                                 KORMathDirection& oDirection)
{
  KORCrvLimits limits;
  iCenter->GetLimits(limits);
  double start = 0.;
  double end = 0.;
  GetParams(iCenter, limits, oDirection, start, end);
}

void KORExtruderByLine::FilterExistingSurfaces()
{
  // A surface stays when it has a straight isoparametric curve.
  KeepExistingSurfaces(&KORSurface::IsLinear, [](const KORSurface*, KORIsoParameter, const KORSurParam&) { return true; });
}

KORSurface* KORExtruderByLine::CreateParallelSurface(KORGeoFactory* iFactory, KOREdgeCurve* iProfile,
                                                     const KORCrvLimits& iProfileLimits,
                                                     const KORMathDirection& iDirection, double iStart, double iEnd,
                                                     short& oLinear, short& oProfileSense, short& oCenterSense,
                                                     short& oSwap)
{
  oLinear = 1;
  oProfileSense = 1;
  oCenterSense = 1;
  oSwap = 0;
  if (!iFactory || !iProfile)
    KORGeoThrowInputError(0x20001, "KOREdgeCurve* iProfile");
  KORExtruderCheckDirection(iDirection, "CreateParallelSurface");
  KORExtruderCheckSweep(iStart, iEnd, iFactory->GetResolution(), "CreateParallelSurface");
  KORCrvLimits repLimits;
  const KORCurve* rep = iProfile->GetGeometricRep(repLimits, oProfileSense);
  KORCrvParam low;
  KORCrvParam high;
  iProfileLimits.GetExtremities(low, high);
  KORCrvParam repLow;
  KORCrvParam repHigh;
  iProfile->GetEquivalentPoint(low, iProfile, rep, repLow, 1);
  iProfile->GetEquivalentPoint(high, iProfile, rep, repHigh, 1);
  KORCrvLimits limits = oProfileSense < 1 ? KORCrvLimits(repHigh, repLow, KORNoVerification)
                                          : KORCrvLimits(repLow, repHigh, KORNoVerification);
  const double resolution = iFactory->GetResolution();
  KORSurface* surface = nullptr;
  std::unique_ptr<KORMathCurve> math(rep->HasMathCurve() ? rep->GetMathCurve() : nullptr);
  if (math && math->IsAKindOf("KORMathCircle"))
  {
    const auto& circle = static_cast<const KORMathCircle&>(*math);
    const KORMathDirection normal = circle.GetNormal();
    const double sine = (normal ^ iDirection).Norm();
    if (sine * (std::fabs(iEnd - iStart) + circle.GetRadius() + 1.) < resolution)
    {
      const KORMathPoint& centre = circle.GetCenter();
      const KORMathVector toStart = KORExtruderPointAt(rep, limits, 0.) - centre;
      const KORMathVector toMiddle = KORExtruderPointAt(rep, limits, 0.5) - centre;
      const double a0 = circle.GetFirstDirection().GetAngleTo(toStart, normal);
      const double a1 = a0 + 2. * toStart.GetAngleTo(toMiddle, normal);
      oCenterSense = normal * iDirection >= 0. ? 1 : -1;
      const KORMathAxis axis(centre, circle.GetFirstDirection(), circle.GetSecondDirection(), normal);
      surface = oCenterSense > 0 ? static_cast<KORSurface*>(iFactory->CreateCylinder(axis, circle.GetRadius(), iStart,
                                                                                     iEnd, a0, a1))
                                 : iFactory->CreateCylinder(axis, circle.GetRadius(), -iEnd, -iStart, a0, a1);
    }
  }
  else if (math && math->IsAKindOf("KORMathLine"))
  {
    KORMathVector tangent;
    rep->Eval(KORCrvParam(0., limits), KORCrvEvalCommand::EvalFirstDerivative, nullptr, &tangent, nullptr, nullptr);
    const KORMathPoint p0 = KORExtruderPointAt(rep, limits, 0.);
    const KORMathPoint p1 = KORExtruderPointAt(rep, limits, 1.);
    KORPlane* plane = iFactory->CreatePlane(KORMathPlane(p0, tangent, iDirection));
    oLinear = tangent.IsOrthogonal(iDirection) ? 1 : 0;
    const bool forward = tangent * iDirection >= 0.;
    const KORMathPoint a = p0 + (forward ? iStart : iEnd) * iDirection;
    const KORMathPoint b = p1 + (forward ? iEnd : iStart) * iDirection;
    KORSurParam pa;
    KORSurParam pb;
    if (!plane->GetParam(a, pa) || !plane->GetParam(b, pb))
    {
      iFactory->Remove(plane, KORITOVContainer::KORRemoveObjectOnly);
      KORGeoThrowInternalError(0x20002, "Extruded Plane");
    }
    plane->SetLimits(KORSurLimits(pa, pb, KORVerifyOrder));
    surface = plane;
  }
  if (!surface)
  {
    unsigned char reversed = 0;
    surface = iFactory->CreateTabulatedCylinder(const_cast<KORCurve*>(rep), limits, iDirection, iStart, iEnd, reversed);
    oProfileSense = reversed ? -1 : 1;
  }
  const KORIsoParameter linear = surface->IsLinear();
  if (linear != KORIsoParameterUV && linear != (oSwap ? KORIsoParameterV : KORIsoParameterU))
  {
    iFactory->Remove(surface, KORITOVContainer::KORRemoveObjectOnly);
    KORGeoThrowInternalError(0x20007, "Extruded Surface U Isoparametrics", "Line");
  }
  return surface;
}

void KORExtruderByLine::CreateParallelSurfaces(KORListPtrKOREdgeCurve& iProfiles,
                                               KORListPtrKORCrvLimits& iProfileLimits,
                                               KORListPtrKOREdgeCurve& iCenters, KORListPtrKORCrvLimits& iCenterLimits)
{
  for (int i = 1; i <= iCenters.Size(); ++i)
  {
    KORMathDirection direction;
    double start = 0.;
    double end = 0.;
    GetParams(iCenters[i], *iCenterLimits[i], direction, start, end);
    for (int j = 1; j <= iProfiles.Size(); ++j)
    {
      short linear = 1;
      short profileSense = 1;
      short centerSense = 1;
      short swap = 0;
      KORSurface* surface = CreateParallelSurface(GetFactory(), iProfiles[j], *iProfileLimits[j], direction, start,
                                                  end, linear, profileSense, centerSense, swap);
      WriteBackParallelSurface(j, i, surface, linear, profileSense, centerSense, swap);
    }
  }
}

KORLine* KORExtruderByLine::CreateParallelCurve(KORGeoFactory* iFactory, KORPoint* iPoint,
                                                const KORMathDirection& iDirection, double iStart, double iEnd)
{
  KORExtruderCheckDirection(iDirection, "CreateParallelCurve");
  KORExtruderCheckSweep(iStart, iEnd, iFactory->GetResolution(), "CreateParallelCurve");
  KORMathPoint place;
  iPoint->GetMathPoint(place);
  return iFactory->CreateLine(place + iStart * iDirection, place + iEnd * iDirection);
}

void KORExtruderByLine::CreateParallelCurves(KORListPtrKORPoint& iPoints, KORListPtrKOREdgeCurve& iCenters,
                                             KORListPtrKORCrvLimits& iCenterLimits)
{
  for (int i = 1; i <= iCenters.Size(); ++i)
  {
    KORMathDirection direction;
    double start = 0.;
    double end = 0.;
    GetParams(iCenters[i], *iCenterLimits[i], direction, start, end);
    for (int j = 1; j <= iPoints.Size(); ++j)
    {
      SetResult(j, i, CreateParallelCurve(GetFactory(), iPoints[j], direction, start, end));
      SetParametrization(j, i, nullptr);
    }
  }
}

KORPLine* KORExtruderByLine::CreateParallelPCurve(KORGeoFactory* iFactory, KORPointOnEdgeCurve* iPoint,
                                                  const KORMathDirection& iDirection, double iStart, double iEnd,
                                                  KORSurface* iSurface)
{
  // Too short a p-line is no error: it fails its check and gives no result.
  KORExtruderCheckDirection(iDirection, "CreateParallelPCurve");
  KORExtruderCheckSweep(iStart, iEnd, 0., "CreateParallelPCurve");
  KORMathPoint place;
  iPoint->GetMathPoint(place);
  KORSurParam a;
  KORSurParam b;
  if (!iSurface->GetParam(place + iStart * iDirection, a) || !iSurface->GetParam(place + iEnd * iDirection, b))
    KORGeoThrowInternalError(0x20002, "Extruded PLine on Plane");
  KORPLine* pline = iFactory->CreatePLine(a, b, iSurface);
  bool tooSmall = false;
  return KORExtruderDiscardIfDefective(iFactory, pline, tooSmall) ? nullptr : pline;
}

void KORExtruderByLine::CreateParallelPCurves(KORListPtrKORPointOnEdgeCurve& iPoints, KOREdgeCurve* iCenter,
                                              KORCrvLimits* iCenterLimits, KORSurface* iSurface)
{
  KORMathDirection direction;
  double start = 0.;
  double end = 0.;
  GetParams(iCenter, *iCenterLimits, direction, start, end);
  for (int i = 1; i <= iPoints.Size(); ++i)
  {
    SetResult(i, 1, CreateParallelPCurve(GetFactory(), iPoints[i], direction, start, end, iSurface));
    SetParametrization(i, 1, nullptr);
  }
}
