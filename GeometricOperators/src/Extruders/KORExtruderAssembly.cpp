#include "KORExtruder.h"

#include "Extruders/KORExtruderGeometry.h"
#include "KORCheckCurve.h"
#include "KORCreateConfusion.h"
#include "KORCreateIntersection.h"
#include "KOREdgeCurve.h"
#include "KOREdgeCurveComputation.h"
#include "KORExtrudedCurve.h"
#include "KORExtrudedPoint.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORIntersectionEdgeCrvEdgeCrv.h"
#include "KORMacroPoint.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSetOfCrvParams.h"
#include "KORSetOfSurParams.h"
#include "KORSimCurve.h"
#include "KORSurface.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// The check's id of a curve too small.
constexpr unsigned int kCurveTooSmallId = 14;
// Sign of the starting points of a meridian: a transversal crossing.
constexpr KORIntersectionSign kMeridianSign = 5;

// Operators of this file leave on every exit.
struct KORIntersectionSurSurOwner
{
  KORIntersectionSurSur* op;
  ~KORIntersectionSurSurOwner() { Remove(op); }
};

struct KORIntersectionEdgeOwner
{
  KORIntersectionEdgeCrvEdgeCrv* op;
  ~KORIntersectionEdgeOwner() { Remove(op); }
};

struct KOREdgeComputationOwner
{
  KOREdgeCurveComputation* op;
  ~KOREdgeComputationOwner() { Remove(op); }
};
} // namespace

bool KORExtruderDiscardIfDefective(KORGeoFactory* iFactory, KORCurve* iCurve, bool& oTooSmall)
{
  oTooSmall = false;
  KORCheckCurve check(iFactory, iCurve);
  check.Run();
  long count = 0;
  std::unique_ptr<KORError*[]> errors(check.GetCheckResult(count));
  for (long i = 0; i < count; ++i)
  {
    std::unique_ptr<KORError> error(errors[i]);
    oTooSmall = oTooSmall || error->GetId() == kCurveTooSmallId;
  }
  if (count == 0)
    return false;
  iFactory->Remove(iCurve, KORITOVContainer::KORRemoveObjectOnly);
  return true;
}

void KORExtruder::CreatePLine(KORExtrudedCurve* iInstance, KORSurParam& iStart, KORSurParam& iEnd,
                              KORSurface* iSurface)
{
  KORExtrudedInstance* reference = iInstance->GetRefInstance();
  if (!reference)
    reference = iInstance;
  if (reference->GetCachedResult())
    return;
  KORPLine* pline = _factory->CreatePLine(iStart, iEnd, iSurface);
  bool tooSmall = false;
  if (!KORExtruderDiscardIfDefective(_factory, pline, tooSmall))
  {
    reference->SetCachedResult(pline);
    return;
  }
  // A p-line only too small leaves the piece without result.
  if (!tooSmall)
    KORGeoThrowInternalError(0x20002, "PLine");
}

void KORExtruder::CreatePoec(KORExtrudedPoint* iInstance, KORCurve* iCurve, const KORCrvParam& iParam,
                             KOREdgeCurve* iEdge)
{
  KORExtrudedInstance* reference = iInstance->GetRefInstance();
  if (!reference)
    reference = iInstance;
  if (reference->GetCachedResult())
    return;
  reference->SetCachedResult(_factory->CreatePointOnEdgeCurve(iCurve, iParam, iEdge));
}

KORMacroPoint* KORExtruder::CreateMacroPoint(KORListPtrKORPoint& ioPoints)
{
  for (int i = ioPoints.Size(); i >= 2; --i)
  {
    if (ioPoints.Locate(ioPoints[i]) < i)
      ioPoints.RemovePosition(i);
  }
  return _factory->CreateMacroPoint(ioPoints);
}

KOREdgeCurve* KORExtruder::CreateEdgeCurve(KORListPtrKORCurve& iCurves, KORListPtrKORCrvLimits& iLimits,
                                           KORRawCollint& iOrientations)
{
  double gap = 0.;
  KORMathPoint firstStart;
  KORMathPoint firstEnd;
  for (int i = 1; iCurves.Size() > 1 && i <= iCurves.Size(); ++i)
  {
    const int orientation = i <= iOrientations.Size() ? iOrientations[i] : 1;
    const KORCrvLimits& limits = *iLimits[i];
    const KORMathPoint start = KORExtruderPointAt(iCurves[i], limits, orientation < 1 ? 1. : 0.);
    const KORMathPoint end = KORExtruderPointAt(iCurves[i], limits, orientation > 0 ? 1. : 0.);
    if (i == 1)
    {
      firstStart = start;
      firstEnd = end;
      continue;
    }
    gap = std::max({gap, start.DistanceTo(firstStart), end.DistanceTo(firstEnd)});
  }
  return _factory->CreateSimCurve(iCurves, iLimits, iOrientations, gap);
}

KOREdgeCurve* KORExtruder::CreateEdgeCurve(KORListPtrKORCurve& iCurves, KORListPtrKORCrvLimits& iLimits,
                                           KORRawCollint&, KORListPtrKORMathFunctionX&)
{
  KORCurve* current = iCurves[1];
  KORCrvLimits limits = *iLimits[1];
  for (int i = 2; i <= iCurves.Size(); ++i)
  {
    KOREdgeComputationOwner computation{CreateEdgeCurveComputation(_factory, current, iCurves[i], ADVANCED)};
    computation.op->SetLimits(limits, *iLimits[i]);
    computation.op->Run();
    KOREdgeCurve* edge = computation.op->GetEdgeCurve();
    if (!edge)
      KORGeoThrowInternalError(0x20002, "Merged Curve");
    current = edge;
    edge->GetLimits(limits);
  }
  return KORGeometryAs<KOREdgeCurve>(current, KORCurveTypeCode::EdgeCurve);
}

void KORExtruder::CreateC0MeridianCurve(KORSurface* const iSurfaces[2], long iCount, KORSetOfSurParams& iStarts1,
                                        KORSetOfSurParams& iStarts2, int*, KOREdgeCurve*& oMeridian,
                                        KORPCurve* oPCurves[2], KORPointOnEdgeCurve** ioPoints,
                                        KORSetOfCrvParams*& oCuttingParams)
{
  oMeridian = nullptr;
  oPCurves[0] = nullptr;
  oPCurves[1] = nullptr;
  oCuttingParams = nullptr;
  KORIntersectionSurSurOwner intersection{
    CreateIntersectionWithInits(_factory, iSurfaces[0], iSurfaces[1], ADVANCED)};
  std::vector<KORIntersectionSign> signs(static_cast<size_t>(std::max(iCount, 1L)), kMeridianSign);
  intersection.op->SetStartingPoints(iStarts1, iStarts2, signs.data(), nullptr, 1);
  intersection.op->SetNonCutting(1);
  intersection.op->SetOnlyBetweenInits(1);
  intersection.op->Run();
  if (intersection.op->GetNumberOfCurves() != 1)
    KORGeoThrowInternalError(0x20002, "Meridian Curve");
  intersection.op->BeginningCurve();
  intersection.op->NextCurve();
  oMeridian = intersection.op->GetEdgeCurve(ioPoints[0], ioPoints[1]);
  if (!oMeridian)
    KORGeoThrowInternalError(0x20002, "Meridian Curve");
  oPCurves[0] = const_cast<KORPCurve*>(oMeridian->NextOnSupport(nullptr, iSurfaces[0]));
  oPCurves[1] = const_cast<KORPCurve*>(oMeridian->NextOnSupport(nullptr, iSurfaces[1]));
  KORSetOfCrvParams* exits = nullptr;
  intersection.op->GetExitPoints(exits);
  std::unique_ptr<KORSetOfCrvParams> exitOwner(exits);
  if (exits && exits->GetNumberOfPoints() != iCount)
  {
    _factory->Remove(oMeridian, KORITOVContainer::KORRemoveObjectOnly);
    oMeridian = nullptr;
    KORGeoThrowInternalError(0x20002, "Meridian Curve");
  }
  for (long j = 0; exits && j < exits->GetNumberOfPoints(); ++j)
  {
    KORCrvParam param;
    exits->GetPoint(j, param);
    ioPoints[j] = _factory->CreatePointOnEdgeCurve(oMeridian, param, oMeridian);
  }
  intersection.op->GetSingularPoints(oCuttingParams);
}

void KORExtruder::CreateC0Point(KOREdgeCurve* iCurve1, KOREdgeCurve* iCurve2, KORExtrudedPoint* iInstance1,
                                KORExtrudedPoint* iInstance2)
{
  KORExtrudedInstance* reference1 = iInstance1->GetRefInstance();
  KORExtrudedInstance* reference2 = iInstance2->GetRefInstance();
  if (!reference1 || !reference2 || (reference1->GetCachedResult() && reference2->GetCachedResult()))
    return;
  KORIntersectionEdgeOwner intersection{CreateIntersection(_factory, iCurve1, iCurve2, ADVANCED)};
  intersection.op->SetReconvergence(1);
  intersection.op->Run();
  KORPointOnEdgeCurve* point1 = nullptr;
  KORPointOnEdgeCurve* point2 = nullptr;
  if (intersection.op->GetNumberOfPoints() > 0)
  {
    intersection.op->BeginningPoint();
    intersection.op->NextPoint();
    if (!reference1->GetCachedResult())
      point1 = intersection.op->GetPointOnEdgeCurve(iCurve1, 1);
    if (!reference2->GetCachedResult())
      point2 = intersection.op->GetPointOnEdgeCurve(iCurve2, 2);
  }
  else if (intersection.op->GetNumberOfCurves() > 0)
  {
    intersection.op->BeginningCurve();
    intersection.op->NextCurve();
    intersection.op->GetBestConfusionPoint(point1, point2);
  }
  else
    KORGeoThrowInternalError(0x20002, "Meridian Curve");
  if (!reference1->GetCachedResult())
    reference1->SetCachedResult(point1);
  if (!reference2->GetCachedResult())
    reference2->SetCachedResult(point2);
}
