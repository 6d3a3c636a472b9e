#include "SurfaceIntersections/KORSurSurRejection.h"

#include "Frame/KORSurfaceEvaluation.h"
#include "Frame/KORSurfaceKinds.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCone.h"
#include "KORCylinder.h"
#include "KORFilletSurface.h"
#include "KORGenericFillet.h"
#include "KORMathBox.h"
#include "KORMathDirection.h"
#include "KORMathFunctionRN.h"
#include "KORMathIntervalND.h"
#include "KORMathLine.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTorus.h"
#include "SurfaceIntersections/KORSurSurDomainValues.h"
#include "SurfaceIntersections/KORSurSurKindRef.h"

#include <algorithm>
#include <cmath>

namespace
{
using namespace KORSurfaceTypeCode;

// The axis line and radius bound of a cylinder, cone or torus within its working domain.
struct QuadricAxis
{
  KORMathPoint origin;
  KORMathVector direction;
  double radius = 0.0;
  bool torus = false;
};

bool ReadQuadricAxis(const KORSurSurOperand& iOperand, QuadricAxis& oAxis)
{
  const KORSurface* rep = iOperand.representation;
  const bool cylinder = rep->IsATypeOf(Cylinder);
  const bool cone = !cylinder && rep->IsATypeOf(Cone);
  oAxis.torus = !cylinder && !cone && rep->IsATypeOf(Torus);
  if (!cylinder && !cone && !oAxis.torus)
    return false;
  const auto& elementary = KORSurSurKindRef<KORElementarySurface>(*rep);
  KORMathVector first;
  KORMathVector second;
  elementary.GetAxis(oAxis.origin, first, second, oAxis.direction);
  oAxis.direction.Normalize();
  if (cylinder)
    oAxis.radius = KORSurSurKindRef<KORCylinder>(*rep).GetRadius();
  else if (cone)
  {
    const auto [uMin, vMin, uMax, vMax] = KORSurSurDomainValues(*iOperand.domain);
    const auto& coneRep = KORSurSurKindRef<KORCone>(*rep);
    oAxis.radius = std::max(std::fabs(coneRep.GetRadiusAtV(vMin)), std::fabs(coneRep.GetRadiusAtV(vMax)));
  }
  else
  {
    const auto& torusRep = KORSurSurKindRef<KORTorus>(*rep);
    oAxis.radius = torusRep.GetMajorRadius() + torusRep.GetMinorRadius();
  }
  return true;
}

// The low and high corners of the working domain projected onto the surface's own axis.
void AxialEnds(const KORSurSurOperand& iOperand, const QuadricAxis& iAxis, KORMathPoint& oLow, KORMathPoint& oHigh)
{
  KORSurParam low;
  KORSurParam high;
  iOperand.domain->GetExtremities(low, high);
  const KORMathLine line(iAxis.origin, iAxis.direction);
  double param = 0.0;
  oLow = Projection(KORSurfacePointAt(*iOperand.representation, low), line, param);
  oHigh = Projection(KORSurfacePointAt(*iOperand.representation, high), line, param);
}

// Whether the other surface's extent [iOtherLow, iOtherHigh] lies beyond this one's [iLow, iHigh]
// along iAxis by more than the other's radius.
bool BeyondAlongAxis(const KORMathVector& iAxis, const KORMathPoint& iLow, const KORMathPoint& iHigh,
                     const KORMathPoint& iOtherLow, const KORMathPoint& iOtherHigh, double iReach)
{
  if ((iOtherLow - iHigh) * iAxis > iReach && (iOtherHigh - iHigh) * iAxis > iReach)
    return true;
  return (iOtherLow - iLow) * iAxis < -iReach && (iOtherHigh - iLow) * iAxis < -iReach;
}

// The operand that is a constant-radius fillet represented by a generic fillet, or null.
const KORFilletSurface* ConstantFillet(const KORSurSurOperand& iOperand)
{
  if (!iOperand.operand->IsATypeOf(Fillet) || !iOperand.representation->IsATypeOf(GenericFillet))
    return nullptr;
  const auto* fillet = dynamic_cast<const KORFilletSurface*>(iOperand.operand);
  return fillet && fillet->HasAConstantRadius() ? fillet : nullptr;
}

bool FilletInsideTorus(const KORSurSurOperand& iFillet, const KORFilletSurface& iFilletSurface,
                       const KORSurSurOperand& iTorus, double iResolution)
{
  const auto& torus = dynamic_cast<const KORTorus&>(*iTorus.representation);
  KORMathPoint origin;
  KORMathVector d1;
  KORMathVector d2;
  KORMathVector axis;
  torus.GetAxis(origin, d1, d2, axis);
  const double major = torus.GetMajorRadius();
  const double minor = torus.GetMinorRadius();
  double radius = 0.0;
  iFilletSurface.GetConstantFilletData(radius);
  KORMathSetOfPointsND centres(3);
  double deviation = 0.0;
  dynamic_cast<const KORGenericFillet&>(*iFillet.representation).GetCenterCurvePoints(*iFillet.domain, centres,
                                                                                      deviation);
  double largest = 0.0;
  for (long i = 0; i < centres.GetNumberOfPoints(); ++i)
  {
    const double* c = centres.GetPoint(i);
    const KORMathVector w = KORMathPoint(c[0], c[1], c[2]) - origin;
    const double along = w * axis;
    const double across = major - std::hypot(w * d1, w * d2);
    largest = std::max(largest, std::sqrt(along * along + across * across));
  }
  return largest + deviation + iResolution < minor - radius;
}
} // namespace

bool KORSurSurAxesApart(const KORSurSurOperand& iFirst, const KORSurSurOperand& iSecond, double iResolution)
{
  QuadricAxis axes[2];
  if (!ReadQuadricAxis(iFirst, axes[0]) || !ReadQuadricAxis(iSecond, axes[1]))
    return false;
  const KORMathLine line1(axes[0].origin, axes[0].direction);
  const KORMathLine line2(axes[1].origin, axes[1].direction);
  double t1 = 0.0;
  double t2 = 0.0;
  double distance = 0.0;
  if (line1.DistanceTo(line2, t1, t2, &distance) != 0 && distance > axes[0].radius + axes[1].radius + iResolution)
    return true;
  if (axes[0].torus || axes[1].torus)
    return false;
  KORMathPoint low[2];
  KORMathPoint high[2];
  AxialEnds(iFirst, axes[0], low[0], high[0]);
  AxialEnds(iSecond, axes[1], low[1], high[1]);
  return BeyondAlongAxis(axes[0].direction, low[0], high[0], low[1], high[1], axes[1].radius + iResolution) ||
         BeyondAlongAxis(axes[1].direction, low[1], high[1], low[0], high[0], axes[0].radius + iResolution);
}

bool KORSurSurImplicitApart(const KORSurSurOperand& iImplicit, const KORSurSurOperand& iOther,
                            const KORMathBox& iSearchBox, double iResolution)
{
  const KORMathFunctionRN* equation = iImplicit.representation->GetImplicitEquation();
  if (!equation)
    return false;
  double lowU = 0.0;
  double lowV = 0.0;
  double highU = 0.0;
  double highV = 0.0;
  long firstU = 1;
  long firstV = 1;
  long lastU = 1;
  long lastV = 1;
  iOther.domain->GetLocalExtremities(lowU, lowV, highU, highV, firstU, firstV, lastU, lastV);
  const bool withSearchBox = !iSearchBox.IsEmpty();
  KORMathBox box;
  for (long i = firstU; i <= lastU; ++i)
    for (long j = firstV; j <= lastV; ++j)
    {
      iOther.representation->GetInternalMaxBoundingBox(i, j, box);
      if (withSearchBox)
      {
        box.SetToIntersection(iSearchBox);
        if (box.IsEmpty())
          continue;
      }
      box.Inflate(iResolution);
      double mins[3];
      double maxs[3];
      box.GetExtremities(mins[0], mins[1], mins[2], maxs[0], maxs[1], maxs[2]);
      if (equation->Eval(KORMathIntervalND(3, mins, maxs)).DistanceTo(0.0) == 0.0)
        return false;
    }
  return true;
}

bool KORSurSurBoxesApart(const KORSurSurOperand& iFirst, const KORSurSurOperand& iSecond, double iResolution)
{
  KORSurLimits limits;
  iFirst.representation->GetLimits(limits);
  if (!limits.IsContaining(*iFirst.domain))
    return false;
  iSecond.representation->GetLimits(limits);
  if (!limits.IsContaining(*iSecond.domain))
    return false;
  KORMathBox box1;
  KORMathBox box2;
  iFirst.representation->GetBoundingBox(box1);
  iSecond.representation->GetBoundingBox(box2);
  return !box1.IsIntersecting(box2, iResolution);
}

bool KORSurSurFilletInsideTorus(const KORSurSurOperand& iFirst, const KORSurSurOperand& iSecond, double iResolution)
{
  if (const KORFilletSurface* fillet = ConstantFillet(iSecond); fillet && iFirst.representation->IsATypeOf(Torus))
    return FilletInsideTorus(iSecond, *fillet, iFirst, iResolution);
  if (const KORFilletSurface* fillet = ConstantFillet(iFirst); fillet && iSecond.representation->IsATypeOf(Torus))
    return FilletInsideTorus(iFirst, *fillet, iSecond, iResolution);
  return false;
}

bool KORSurSurOffsetsApart(const KORSurSurOperand& iFirst, const KORSurSurOperand& iSecond, double iResolution)
{
  const KOROffsetSurface* offset1 = KORAsOffsetSurface(iFirst.operand);
  const KOROffsetSurface* offset2 = KORAsOffsetSurface(iSecond.operand);
  if (offset1 && offset2 && offset1->GetReference() == offset2->GetReference() &&
      std::fabs(offset1->GetOffset() - offset2->GetOffset()) > iResolution)
    return true;
  const KORProcOffsetSurface* proc1 = KORAsProcOffsetSurface(iFirst.representation);
  const KORProcOffsetSurface* proc2 = KORAsProcOffsetSurface(iSecond.representation);
  return proc1 && proc2 && proc1->GetReference() == proc2->GetReference() &&
         std::fabs(proc1->GetOffset() - proc2->GetOffset()) > iResolution;
}

bool KORSurSurCannotMeet(const KORSurSurOperand& iFirst, const KORSurSurOperand& iSecond, const KORMathBox& iSearchBox,
                         double iResolution)
{
  return KORSurSurAxesApart(iFirst, iSecond, iResolution) ||
         KORSurSurImplicitApart(iFirst, iSecond, iSearchBox, iResolution) ||
         KORSurSurImplicitApart(iSecond, iFirst, iSearchBox, iResolution) ||
         KORSurSurBoxesApart(iFirst, iSecond, iResolution) ||
         KORSurSurFilletInsideTorus(iFirst, iSecond, iResolution) ||
         KORSurSurOffsetsApart(iFirst, iSecond, iResolution);
}

bool KORSurSurPlaneHoldsSearchBox(const KORSurSurOperand& iOperand, const KORMathBox& iSearchBox, double iResolution)
{
  if (!iOperand.representation->IsATypeOf(Plane) || iSearchBox.IsEmpty())
    return false;
  KORMathPoint origin;
  KORMathDirection d1;
  KORMathDirection d2;
  dynamic_cast<const KORPlane&>(*iOperand.representation).GetAxis(origin, d1, d2);
  const auto [uMin, vMin, uMax, vMax] = KORSurSurDomainValues(*iOperand.domain);
  KORMathPoint corners[8];
  iSearchBox.GetCorners(corners);
  for (const KORMathPoint& corner : corners)
  {
    const double s = (corner - origin) * d1;
    const double t = (corner - origin) * d2;
    // The margin on both sides: a box corner just inside one end must still keep the border.
    if (s - iResolution < uMin || s + iResolution > uMax || t - iResolution < vMin || t + iResolution > vMax)
      return false;
  }
  return true;
}
