#include "KORFrFUnspecSectionCrvC0SurC0.h"

#include "KORFrFSectionChecks.h"

#include "KORCircle.h"
#include "KORCreateIntersection.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORFrFCoupling.h"
#include "KORFrFCreateIntersectCoupling.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFSectionFrames.h"
#include "KORFrFSetOfGuides.h"
#include "KORGeoFactory.h"
#include "KORGeoOpInError.h"
#include "KORListPtrKORCurve.h"
#include "KORMathDirection.h"
#include "KORMathPlane.h"
#include "KORMathTransformation.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <memory>

namespace
{
// The intersection coupling of the curve of limit guide 0 within its current limits, on the frame.
KORFrFCoupling* FrFSectionCurveCoupling(KORGeoFactory* iFactory, KORFrFMovingFrame* iFrame, KORCurve* iCurve)
{
  if (!iCurve)
    return nullptr;
  KORListPtrKORCurve curves;
  curves.Append(iCurve);
  KORCrvLimits limits[1];
  iCurve->GetLimits(limits[0]);
  return CreateIntersectCoupling(&curves, limits, iFactory, iFrame, 1);
}

// Removes the circle from the implicit factory whatever happens.
struct FrFSectionCircleGuard
{
  KORGeoFactory* factory;
  KORCircle* circle;
  ~FrFSectionCircleGuard()
  {
    if (factory && circle)
      factory->Remove(circle, KORITOVContainer::KORRemoveObjectOnly);
  }
};

[[noreturn]] void FrFSectionNoIntersection()
{
  KORGeoOpInError("GeoOpInSweepNoIntersectionWithGuides_ERR_3002", "KORGeometricOperators").Throw(__FILE__, __LINE__);
}

struct FrFSectionIntersectionGuard
{
  KORIntersectionCrvSur* intersection;
  ~FrFSectionIntersectionGuard() { Remove(intersection); }
};
} // namespace

KORFrFUnspecSectionCrvC0SurC0::KORFrFUnspecSectionCrvC0SurC0(KORGeoFactory* iFactory, KORFrFMovingFrame* iFrame,
                                                             KORFrFSetOfGuides* iGuides, KORFrFSection* iPrevious,
                                                             KORFrFProfile* iProfile, const KORMathPoint& iP1,
                                                             const KORMathPoint& iP2, const KORMathVector& iD,
                                                             unsigned char iOwner)
  : KORFrFUnspecSectionMk2(nullptr, iGuides, iFrame, nullptr, 0, iPrevious, iProfile, iOwner), _Factory(iFactory),
    _ChordLength((iP2 - iP1).Norm())
{
  const KORMathVector e1 = FrFSectionUnit(iP2 - iP1);
  const KORMathVector e2 = FrFSectionUnit(iD ^ e1);
  const KORMathVector e3 = FrFSectionUnit(e1 ^ e2);
  _ProfileTransfo = std::make_unique<KORMathTransformation>(FrFSectionFrameStyle(iP1, e1, e2, e3));
  _Support = iGuides ? dynamic_cast<KORSurface*>(iGuides->GetOneFunctionalGuide(0)) : nullptr;
  // The coupling and the profile go with the section whatever the flags; the profile only once the
  // coupling is made, so that a failed construction leaves it to the caller.
  AdoptCoupling(FrFSectionCurveCoupling(iFactory, iFrame, iGuides ? iGuides->GetOneLimitGuide(0) : nullptr));
  SetOwnsProfile(1);
}

KORFrFUnspecSectionCrvC0SurC0::~KORFrFUnspecSectionCrvC0SurC0() = default;

unsigned char KORFrFUnspecSectionCrvC0SurC0::GetTransformation(double iT, KORMathTransformation& oTransformation)
{
  FrFSectionCheckParameter(iT);
  KORFrFMovingFrame* frame = GetMovingFrame();
  const KORFrFCoupling* coupling = GetCoupling();
  KORFrFSetOfGuides* guides = GetSetOfGuides();
  KORCurve* curve = guides ? guides->GetOneLimitGuide(0) : nullptr;
  if (!frame || !coupling || !curve || !_Support || !_Factory)
    return 0;
  // The intersection coupling answers arc by arc; arc -1: the section plane misses the guide.
  KORCrvParam c;
  curve->GetStartLimit(c);
  long arc = -1;
  coupling->EvalCouplingParameters(iT, &arc, &c);
  if (arc < 0)
    FrFSectionNoIntersection();
  const KORMathPoint a = FrFSectionPoint(*curve, c);
  KORMathPoint origin;
  KORMathDirection d1, d2, d3;
  frame->GetAxisSystem(iT, origin, d1, d2, d3);
  std::unique_ptr<KORMathPlane> plane(frame->GetSectionPlane(iT));
  plane->SetOrigin(a);
  KORGeoFactory* implicit = _Factory->GetImplicitGeoFactory();
  FrFSectionCircleGuard circle{implicit, implicit->CreateCircle(_ChordLength, *plane)};
  FrFSectionIntersectionGuard intersection{CreateIntersection(_Factory, circle.circle, _Support, BASIC)};
  if (!intersection.intersection || intersection.intersection->GetNumberOfPoints() < 1)
    FrFSectionNoIntersection();
  intersection.intersection->BeginningPoint();
  intersection.intersection->NextPoint();
  KORSurParam uv;
  intersection.intersection->GetSurfaceParam(uv);
  KORMathPoint b;
  _Support->EvalPoint(uv, b);
  const KORMathVector first = FrFSectionUnit(b - a);
  const KORMathVector second = FrFSectionUnit(d3 ^ first);
  oTransformation = FrFSectionPlacement(a, first, second, d3) * *_ProfileTransfo;
  return 1;
}

KORMathTransformation* KORFrFUnspecSectionCrvC0SurC0::GetTransformation(double iT)
{
  auto transformation = std::make_unique<KORMathTransformation>();
  if (!GetTransformation(iT, *transformation))
    return nullptr;
  return transformation.release();
}
