#include "SurfaceIntersections/KORSurSurChoice.h"

#include "Frame/KORSurfaceKinds.h"
#include "Frame/KORSurfaceRepresentation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCone.h"
#include "KORCylinder.h"
#include "KORGeoFactory.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KOROffsetSurface.h"
#include "KORPlane.h"
#include "KORSphere.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <cmath>

namespace
{
using namespace KORSurfaceTypeCode;

// The plane of a surface represented by a plane: a point of it and its normal.
struct PlaneFrame
{
  KORMathPoint point;
  KORMathVector normal;

  double DistanceTo(const KORMathPoint& iPoint) const { return std::fabs((point - iPoint) * normal); }
};

PlaneFrame FrameOf(const KORSurface& iPlaneRep)
{
  PlaneFrame frame;
  dynamic_cast<const KORPlane&>(iPlaneRep).GetNormal(frame.point, frame.normal);
  return frame;
}

KORMathAxis AxisOf(const KORSurface& iElementary)
{
  KORMathAxis axis;
  dynamic_cast<const KORElementarySurface&>(iElementary).GetAxis(axis);
  return axis;
}

// The angle between two directions folded into [0, pi/2].
double FoldedAngle(const KORMathVector& iFirst, const KORMathVector& iSecond)
{
  const double angle = iFirst.GetAngleTo(iSecond);
  return angle > KORPIBY2 ? KORPI - angle : angle;
}

// The corners of a surface's limits, in the order (low u, low v), (low u, high v), (high u, high v),
// (high u, low v).
void EvalCorners(const KORSurface& iSurface, KORMathPoint (&oCorners)[4])
{
  KORSurLimits limits;
  iSurface.GetLimits(limits);
  constexpr double ratios[4][2] = {{0., 0.}, {0., 1.}, {1., 1.}, {1., 0.}};
  for (int i = 0; i < 4; ++i)
  {
    KORSurParam param;
    param.SetParam(ratios[i][0], ratios[i][1], limits);
    iSurface.EvalPoint(param, oCorners[i]);
  }
}

int OffsetFlag(double iResolution, const KORSurface* iSurface1, const KORSurface* iRep1, const KORSurface* iSurface2,
               const KORSurface* iRep2)
{
  const KOROffsetSurface* offset1 = KORAsOffsetSurface(iSurface1);
  const KOROffsetSurface* offset2 = KORAsOffsetSurface(iSurface2);
  int flag = 0;
  if (offset1 && offset2 && offset1->GetReference() == offset2->GetReference() &&
      std::fabs(offset1->GetOffset() - offset2->GetOffset()) > iResolution)
    flag = 1;
  if (offset1 && (offset1->GetReference() == iSurface2 || offset1->GetReference() == iRep2) &&
      offset1->GetOffset() > iResolution)
    flag = 1;
  if (offset2 && (offset2->GetReference() == iSurface1 || offset2->GetReference() == iRep1) &&
      offset2->GetOffset() > iResolution)
    flag = 1;
  return flag;
}

bool UsePlnSphere(double iResolution, const PlaneFrame& iPlane, const KORSurface& iSphere)
{
  const double radius = dynamic_cast<const KORSphere&>(iSphere).GetRadius();
  if (radius > 6.0)
    return false;
  const KORMathAxis axis = AxisOf(iSphere);
  const KORMathVector pole = radius * axis.GetThirdDirection();
  return iPlane.DistanceTo(axis.GetOrigin() + pole) < iResolution ||
         iPlane.DistanceTo(axis.GetOrigin() - pole) < iResolution;
}

bool UsePlnCone(double iResolution, const KORSurface& iSurface, const PlaneFrame& iPlane, const KORSurface& iCone)
{
  KORMathPoint corners[4];
  EvalCorners(iCone, corners);
  const auto inPlane = [&](const KORMathPoint& iCorner) { return iPlane.DistanceTo(iCorner) < iResolution ? 1 : 0; };
  // A whole boundary at constant u in the plane.
  if (inPlane(corners[0]) + inPlane(corners[1]) == 2 || inPlane(corners[3]) + inPlane(corners[2]) == 2)
    return false;
  const KORMathVector axis = AxisOf(iCone).GetThirdDirection();
  if (axis.IsParallel(iPlane.normal))
    return true;
  if (axis.IsOrthogonal(iPlane.normal) && iSurface.IsATypeOf(Offset))
    return false;
  const double coneAngle = dynamic_cast<const KORCone&>(iCone).GetConeAngle();
  const double angle = FoldedAngle(iPlane.normal, axis);
  const double fromOrthogonal = std::fabs(KORPIBY2 - angle);
  if (fromOrthogonal > 0.01 && fromOrthogonal < 0.2)
    return false;
  return std::fabs(coneAngle - angle) > 0.2;
}

bool UsePlnCylinder(double iResolution, const PlaneFrame& iPlane, const KORSurface& iCylinder,
                    const KORSurface& iOther, unsigned char iExact)
{
  const double radius = dynamic_cast<const KORCylinder&>(iCylinder).GetRadius();
  const KORMathAxis axis = AxisOf(iCylinder);
  const KORMathVector direction = axis.GetThirdDirection();
  if (direction.IsOrthogonal(iPlane.normal))
  {
    if (iOther.IsATypeOf(Fillet))
      return false;
    const double gap = std::fabs(iPlane.DistanceTo(axis.GetOrigin()) - radius);
    if (gap > iResolution)
      return true;
    // A plane nearly but not exactly tangent goes to the general operator.
    return gap <= (radius + 1.0) * KOREpsg * 0.1;
  }
  if (!direction.IsParallel(iPlane.normal) && iExact != 0)
    return false;
  const double angle = FoldedAngle(direction, iPlane.normal);
  constexpr double fiveDegrees = KORPI / 36.0;
  return angle <= fiveDegrees || angle >= KORPIBY2 - fiveDegrees;
}

bool UsePlnGeneral(double iResolution, const PlaneFrame& iPlane, const KORSurface& iOtherRep)
{
  KORMathPoint corners[4];
  EvalCorners(iOtherRep, corners);
  for (const KORMathPoint& corner : corners)
  {
    if (iPlane.DistanceTo(corner) >= iResolution)
      return true;
  }
  return false;
}
} // namespace

bool KORUsePlnSurIntersection(const KORGeoFactory& iFactory, const KORSurface& iSurface, const KORSurface& iPlaneRep,
                              const KORSurface& iOtherRep, const KORSurface& iOther, unsigned char iExact)
{
  // Kinds the plane/surface operator does not handle well, in the order they are tested.
  if (iOtherRep.IsATypeOf(Torus) || iOtherRep.IsATypeOf(ProcOffset) || iOther.IsATypeOf(Sweep) ||
      iOtherRep.IsATypeOf(GenericFillet) || iOtherRep.IsATypeOf(TabulatedCylinder) ||
      iOtherRep.IsATypeOf(GenericRuled) || iOtherRep.IsATypeOf(Nurbs))
    return false;
  const double resolution = iFactory.GetResolution(KORResolutionC0);
  const PlaneFrame plane = FrameOf(iPlaneRep);
  if (iOtherRep.IsATypeOf(Sphere))
    return UsePlnSphere(resolution, plane, iOtherRep);
  if (iOtherRep.IsATypeOf(Cone))
    return UsePlnCone(resolution, iSurface, plane, iOtherRep);
  if (iOtherRep.IsATypeOf(Cylinder))
    return UsePlnCylinder(resolution, plane, iOtherRep, iOther, iExact);
  return UsePlnGeneral(resolution, plane, iOtherRep);
}

KORSurSurChoice KORChooseSurSurIntersection(const KORGeoFactory& iFactory, KORSurface* iSurface1,
                                            KORSurface* iSurface2, unsigned char iExact)
{
  const double resolution = iFactory.GetResolution(KORResolutionC0);
  const KORSurface* rep1 = KORRepresentationOf(iSurface1);
  const KORSurface* rep2 = KORRepresentationOf(iSurface2);
  KORSurSurChoice choice;
  choice.offsetFlag = OffsetFlag(resolution, iSurface1, rep1, iSurface2, rep2);
  choice.first = iSurface1;
  choice.second = iSurface2;
  const bool plane1 = rep1->IsATypeOf(Plane);
  const bool plane2 = rep2->IsATypeOf(Plane);
  if (plane1 && plane2)
    choice.kind = KORSurSurOperator::PlnPln;
  else if (plane1 && KORUsePlnSurIntersection(iFactory, *iSurface1, *rep1, *rep2, *iSurface2, iExact))
    choice.kind = KORSurSurOperator::PlnSur;
  else if (plane2 && KORUsePlnSurIntersection(iFactory, *iSurface2, *rep2, *rep1, *iSurface1, iExact))
  {
    choice.kind = KORSurSurOperator::PlnSur;
    choice.first = iSurface2;
    choice.second = iSurface1;
    choice.order = 0;
  }
  return choice;
}
