#include "KORBiRailProfilePlacement.h"

#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFDistanceMinCcvCcv.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFProfile.h"
#include "KORFrFSetOfBaseCurves.h"
#include "KORFrFSweepShape.h"
#include "KORGeoFactory.h"
#include "KORGeoOpInError.h"
#include "KORMathAxis.h"
#include "KORMathDirection.h"
#include "KORMathInterval.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <cmath>

namespace
{
// Below this squared sine the chord runs along the frame's normal and spans no section plane.
constexpr double BiRailPlacementParallelSquare = 1e-24;

// Whether the guide point the profile's axis was placed on lies off the plane of a planar profile, on
// either side (a guide behind the plane must not count as meeting it).
bool BiRailPlacementOffPlane(KORGeoFactory* iFactory, KORFrFProfile& iProfile)
{
  KORMathAxis inertia;
  const KORMathPlane* plane = iProfile.GetPlane();
  const KORMathAxis* axis = iProfile.GetAxis();
  if (iProfile.GetInertiaAxis(inertia) != 2 || !plane || !axis)
    return false;
  return !(std::fabs(plane->Distance(axis->GetOrigin())) <= iFactory->GetResolution());
}

} // namespace

void KORBiRailWorkOnDomainOf(KORFrFSweepShape* ioMultiShape, double iT)
{
  const long count = ioMultiShape ? ioMultiShape->GetNumberOfDomains() : 0;
  if (count <= 0)
    return;
  long domain = KORBiRailProfileRow(ioMultiShape, iT);
  if (domain < 0)
    domain = iT > ioMultiShape->GetOneDomain(count - 1)->GetHigh() ? count - 1 : 0;
  ioMultiShape->SetWorkingDomain(domain);
}

namespace
{
// The frame parameter of the placement, with the frame there; 0 for type 1.
double BiRailPlacementFrame(const KORBiRailPlacement& iPlacement, KORFrFProfile& iProfile, long iType,
                            KORMathAxis& oFrame)
{
  double t = 0.0;
  if (iType != 1)
  {
    t = -1.0;
    // A plane that misses the guide leaves no parameter worth placing at, whatever the type.
    if (!iProfile.ComputeIntersectAxis(iPlacement.factory, iPlacement.masterGuide, iPlacement.frame, t) ||
        !std::isfinite(t) || BiRailPlacementOffPlane(iPlacement.factory, iProfile))
      KORFrFRaise(0x20018, __FILE__, __LINE__);
  }
  KORBiRailWorkOnDomainOf(iPlacement.multiShape, t);
  iPlacement.shape->GetLocalFrame(t, oFrame);
  return t;
}

// The chord from the profile's start to its end; raises when the ends coincide within the resolution.
KORMathVector BiRailPlacementChord(KORGeoFactory* iFactory, KORFrFProfile& iProfile, KORMathPoint& oStart,
                                   KORMathPoint& oEnd)
{
  iProfile.GetStartPoint(oStart);
  iProfile.GetEndPoint(oEnd);
  const KORMathVector chord = oEnd - oStart;
  // Written so that a NaN chord is refused too.
  if (!(chord.Norm() >= iFactory->GetResolution()) || !(chord.Norm() > 0.0))
    KORGeoOpInError("GeoOpInSweepClosedProfile_ERR_3006", "KORGeometricOperators").Throw(__FILE__, __LINE__);
  return chord;
}

void BiRailPlacementRefresh(const KORBiRailPlacement& iPlacement, long iOrientation)
{
  iPlacement.shape->SetMasterProfileOrientation(iOrientation);
  if (iPlacement.multiShape)
  {
    iPlacement.multiShape->SetMasterProfileOrientation(iOrientation);
    iPlacement.multiShape->RefreshDatas();
  }
  iPlacement.shape->RefreshDatas();
}
} // namespace

long KORBiRailPlaceProfile(const KORBiRailPlacement& iPlacement, long iType, long iOrientation)
{
  if (iType < 1 || iType > 5)
    return iOrientation;
  KORFrFProfile* profile = iPlacement.baseCurves->GetOneBaseCurve(0);
  if (iType == 3)
  {
    profile->ComputeDefaultAxis();
    iPlacement.shape->RefreshDatas();
    return iOrientation;
  }
  KORMathAxis frame;
  const double t = BiRailPlacementFrame(iPlacement, *profile, iType, frame);
  KORMathPoint start, end;
  KORMathVector direction = BiRailPlacementChord(iPlacement.factory, *profile, start, end);
  direction.Normalize();
  // Every placement starts over from +1: an earlier turn must not outlive the chord that caused it.
  long orientation = 1;
  KORMathPoint origin = start;
  if (direction * KORMathVector(frame.GetFirstDirection()) < 0.0)
  {
    direction = -1.0 * direction;
    orientation = -1;
    origin = end;
  }
  KORMathVector second = KORMathVector(frame.GetThirdDirection()) ^ direction;
  if (!(second * second > BiRailPlacementParallelSquare))
    KORFrFRaise(0x20018, __FILE__, __LINE__);
  second.Normalize();
  KORMathVector third = direction ^ second;
  third.Normalize();
  KORMathAxis axis(origin, direction, second, third);
  iPlacement.baseCurves->SetAxis(0, &axis);
  profile->SetParameter(t);
  BiRailPlacementRefresh(iPlacement, orientation);
  return orientation;
}

void KORBiRailSnapProfileEnds(KORGeoFactory* iFactory, KORFrFCompositeCurve* iProfile,
                              KORFrFCompositeCurve* iMasterGuide, KORFrFCompositeCurve* iSecondGuide,
                              KORFrFProfile* ioBaseCurve)
{
  KORMathPoint ends[2];
  KORFrFCompositeCurve* rails[2] = {iMasterGuide, iSecondGuide};
  for (int k = 0; k < 2; ++k)
  {
    KORFrFDistanceMinCcvCcv distance(iFactory, iProfile, rails[k]);
    distance.Run();
    if (!(iFactory->GetResolution() >= distance.GetMinDist()))
      KORGeoOpInError("GeoOpInSweepClosedProfile_ERR_3010", "KORGeometricOperators").Throw(__FILE__, __LINE__);
    iProfile->EvalPoint(*distance.GetResultingCCVParam(1), &ends[k]);
  }
  ioBaseCurve->SetStartPoint(ends[0]);
  ioBaseCurve->SetEndPoint(ends[1]);
}

long KORBiRailProfileRow(const KORFrFSweepShape* iMultiShape, double iT)
{
  if (!iMultiShape || !(iT >= 0.0))
    return -1;
  const long count = iMultiShape->GetNumberOfDomains();
  for (long i = 0; i < count; ++i)
  {
    const KORMathInterval* domain = iMultiShape->GetOneDomain(i);
    if (domain && domain->DistanceTo(iT) == 0.0)
      return i;
  }
  return -1;
}
