#include "KORChamferSurfaceTOV.h"

#include "KORChamferSurface.h"
#include "KORCone.h"
#include "KORContactSections.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KOREdgeCurve.h"
#include "KORGenericRuledSurface.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORMacroPoint.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORPointOnSurface.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVTypeCodes.h"
#include "KORTOVTypeRegistration.h"
#include "ObjectModel/KORDebugPassThrough.h"
#include "TIE_KORChamferSurface.h"

#include <algorithm>
#include <cmath>
#include <vector>

// The chamfer surface: setting, choice of the represented surface and borders. Copies, moves and the
// record are in KORChamferSurfaceTOVStr.cpp.

KORImplementTOVClass(KORChamferSurfaceTOV, KORSpecSurfaceTOV)
KORImplementTIE(KORChamferSurface, KORChamferSurfaceTOV)
KORRegisterTOVType(KORChamferSurfaceTOV)

namespace
{
struct ChamferSections
{
  const KORMathSetOfPointsND& points;
  const KORMathSetOfPointsND& firstDerivs;
  long index1;
  long index2;

  long Count() const { return points.GetNumberOfPoints(); }
  KORMathPoint At(long iSection, long iIndex) const { return KORSectionPoint(points, iSection, iIndex); }
  KORMathVector TangentAt(long iSection, long iIndex) const
  {
    return KORSectionPoint(firstDerivs, iSection, iIndex) - KORMathPoint();
  }
};

// Whether every point of the contact at iIndex stays within the resolution of the first one.
bool ChamferContactIsPoint(const KORGeoFactory& iFactory, const ChamferSections& iSections, long iIndex)
{
  const KORMathPoint first = iSections.At(0, iIndex);
  for (long i = 1; i < iSections.Count(); ++i)
    if (iFactory.Compare(first, iSections.At(i, iIndex)))
      return false;
  return true;
}

// The plane of the three points, or null when the sections sweep no plane.
KORPlane* ChamferPlaneThrough(KORGeoFactory& iFactory, const KORMathPoint& iP1, const KORMathPoint& iQ1,
                              const KORMathPoint& iP2, const KORMathPoint& iQ2, bool iPoint1, bool iPoint2)
{
  if (iPoint1)
    return iFactory.CreatePlane(iP1, iQ2, iP2);
  if (iPoint2)
    return iFactory.CreatePlane(iP1, iQ1, iP2);
  KORMathVector k = iP2 - iQ2;
  KORMathVector j = iP1 - iQ1;
  const double kNorm = k.Norm();
  const double jNorm = j.Norm();
  if (kNorm <= 0.0 || jNorm <= 0.0)
    return iFactory.CreatePlane(iP1, iQ1, iP2);
  k = k / kNorm;
  j = j / jNorm;
  KORMathVector n = k ^ j;
  const double nNorm = n.Norm();
  if (nNorm <= KOREpsg)
    return iFactory.CreatePlane(iP1, iQ1, iP2);
  n = n / nNorm;
  const bool startsApart = iFactory.Compare(iP1, iP2);
  if (startsApart && iFactory.Compare(iQ1, iQ2) && !(iP1 - iP2).IsOrthogonal(n))
    return nullptr;
  if (startsApart)
    return iFactory.CreatePlane(iP1, iQ1, iP2);
  return iFactory.CreatePlane(iP1, iQ1, iQ2);
}

KORSurface* ChamferTryPlane(KORGeoFactory& iFactory, const ChamferSections& iSections, bool iPoint1, bool iPoint2)
{
  if (!iPoint1 && !iSections.points.IsLinear(iSections.index1, 0.0))
    return nullptr;
  if (!iPoint2 && !iSections.points.IsLinear(iSections.index2, 0.0))
    return nullptr;
  if (!KORSectionsMoveAlong(iSections.points, iSections.firstDerivs))
    return nullptr;
  const long last = iSections.Count() - 1;
  const KORMathPoint p1 = iSections.At(0, iSections.index1);
  const KORMathPoint q1 = iSections.At(last, iSections.index1);
  const KORMathPoint p2 = iSections.At(0, iSections.index2);
  const KORMathPoint q2 = iSections.At(last, iSections.index2);
  KORPlane* plane = ChamferPlaneThrough(iFactory, p1, q1, p2, q2, iPoint1, iPoint2);
  if (!plane)
    return nullptr;
  KORLimitPlaneToCorners(*plane, {p1, q2, p2, q1});
  return plane;
}

KORSurface* ChamferTryCone(KORGeoFactory& iFactory, const ChamferSections& iSections, bool iPoint1, bool iPoint2,
                           short& oSwapped)
{
  KORContactCircle c1;
  KORContactCircle c2;
  if (!KORFindContactCircle(iSections.points, iSections.index1, iPoint1, c1) ||
      !KORFindContactCircle(iSections.points, iSections.index2, iPoint2, c2))
    return nullptr;
  const KORMathVector between = c2.centre - c1.centre;
  const double length = between.Norm();
  if (length <= 0.0)
    return nullptr;
  const KORMathVector vd = between / length;
  if (!KORContactAxisAgrees(c1, vd) || !KORContactAxisAgrees(c2, vd))
    return nullptr;
  const long last = iSections.Count() - 1;
  const KORMathPoint p1 = iSections.At(0, iSections.index1);
  const KORMathPoint q1 = iSections.At(last, iSections.index1);
  const KORMathPoint p2 = iSections.At(0, iSections.index2);
  const KORMathPoint q2 = iSections.At(last, iSections.index2);
  if (!c1.fixed && !c2.fixed)
  {
    if (((p1 - c1.centre) ^ (p2 - c2.centre)).SquareNorm() >= KORSqrtEpsilon ||
        ((q1 - c1.centre) ^ (q2 - c2.centre)).SquareNorm() >= KORSqrtEpsilon)
      return nullptr;
  }
  const double r1 = c1.radius;
  const double r2 = c2.radius;
  if (r1 == r2)
    return nullptr;

  const bool swapped = r1 > r2;
  const KORContactCircle& big = swapped ? c1 : c2;
  const KORMathPoint apex = swapped ? c1.centre + (r1 / (r1 - r2)) * length * vd : c2.centre - (r2 / (r2 - r1)) * length * vd;
  const KORMathPoint bigStart = swapped ? p1 : p2;
  const KORMathPoint bigEnd = swapped ? q1 : q2;
  const KORMathPoint smallStart = swapped ? p2 : p1;
  KORMathVector x = bigStart - big.centre;
  const double xNorm = x.Norm();
  if (xNorm <= 0.0)
    return nullptr;
  x = x / xNorm;
  const KORMathVector z = swapped ? -1.0 * vd : vd;
  KORMathVector y = z ^ x;
  y = y / y.Norm();
  const KORMathVector guide = iSections.TangentAt(0, iPoint1 ? iSections.index2 : iSections.index1);
  const double s = (y * guide) < 0.0 ? -1.0 : 1.0;
  y = s * y;
  const double ruledStart = (smallStart - apex).Norm();
  const double ruledEnd = (bigStart - apex).Norm();
  if (ruledEnd <= 0.0)
    return nullptr;
  const double angle = std::acos(std::clamp(big.radius / ruledEnd, -1.0, 1.0));
  double angularEnd = KOR2PI;
  if (iFactory.Compare(bigEnd, bigStart))
    angularEnd = x.GetAngleTo(bigEnd - big.centre, s * z);
  KORMathAxis frame(apex, KORMathDirection(x), KORMathDirection(y), KORMathDirection(z));
  KORCone* cone = iFactory.CreateCone(frame, 0.0, angle, 0.0, angularEnd, ruledStart, ruledEnd);
  oSwapped = swapped ? 1 : 0;
  return cone;
}

// The contact stored for an input contact on iSupport.
KORGeometry* ChamferContactOn(KORGeometry* iContact, KORSurface* iSupport)
{
  if (!iContact || iContact->IsATypeOf(KORPCurveType) || iContact->IsATypeOf(KORPointOnSurfaceType))
    return iContact;
  if (auto* edge = dynamic_cast<KOREdgeCurve*>(iContact))
  {
    KORGeometry* found = const_cast<KORPCurve*>(edge->NextOnSupport(nullptr, iSupport));
    return found ? found : iContact;
  }
  auto* macro = dynamic_cast<KORMacroPoint*>(iContact);
  KORGeometry* found = macro ? macro->Next(nullptr, iSupport) : nullptr;
  return found ? found : iContact;
}
} // namespace

KORChamferSurfaceTOV::KORChamferSurfaceTOV() : _paramReference(this)
{
  BindInterfaceInPlace<TIEKORChamferSurface<KORChamferSurfaceTOV>>(this);
}

KORChamferSurfaceTOV::~KORChamferSurfaceTOV() = default;

const KORSurParamReference* KORChamferSurfaceTOV::GetParamReference() const { return &_paramReference; }

// --- Links -------------------------------------------------------------------------------------------

void KORChamferSurfaceTOV::Represent(KORSurface* iSurface) { LinkRepresented(iSurface, KORUseCountOnly); }

KORChamferSurfaceTOV::Inputs KORChamferSurfaceTOV::GetInputs() const
{
  return Inputs{_data.support1, _data.support2, _data.contact1, _data.contact2};
}

void KORChamferSurfaceTOV::TakeInputs(const Inputs& iInputs)
{
  SubscribeTo(iInputs.support1, _data.support1, KORUseCountOnly);
  _data.support1 = iInputs.support1;
  SubscribeTo(iInputs.support2, _data.support2, KORUseCountOnly);
  _data.support2 = iInputs.support2;
  SubscribeTo(iInputs.contact1, _data.contact1, KORUseCountOnly);
  _data.contact1 = iInputs.contact1;
  SubscribeTo(iInputs.contact2, _data.contact2, KORUseCountOnly);
  _data.contact2 = iInputs.contact2;
}

void KORChamferSurfaceTOV::ReleaseInputs() { TakeInputs(Inputs{}); }

// --- Setting -----------------------------------------------------------------------------------------

void KORChamferSurfaceTOV::Set(const KORMathSetOfPointsND* iParams, const KORMathSetOfPointsND* iPoints,
                               const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs,
                               long iIndex1, long iIndex2, short, long iLongOption, double iValue1, double iValue2,
                               KORSurface* iSupport1, KORSurface* iSupport2, int iOrientation1, int iOrientation2,
                               KORGeometry* iContact1, KORGeometry* iContact2, short)
{
  KORSurface* support1 = KORDebugPassThrough(iSupport1);
  KORSurface* support2 = KORDebugPassThrough(iSupport2);
  KORGeometry* contact1 = KORDebugPassThrough(iContact1);
  KORGeometry* contact2 = KORDebugPassThrough(iContact2);

  // The sections are checked before anything changes: they are read at every index below.
  if (!iParams || !iPoints || !iFirstDerivs || iPoints->GetNumberOfPoints() < 1 ||
      iParams->GetNumberOfPoints() != iPoints->GetNumberOfPoints() ||
      iFirstDerivs->GetNumberOfPoints() != iPoints->GetNumberOfPoints() ||
      iFirstDerivs->GetDimension() != iPoints->GetDimension() || iParams->GetDimension() < 1)
    KORGeoThrowInputError(0x20005, "Chamfer sections", 0);
  const long highestIndex = iPoints->GetDimension() - 3;
  for (long index : {iIndex1, iIndex2})
    if (index < 0 || index > highestIndex)
      KORGeoThrowInputError(0x20006, "Chamfer contact index", 0, highestIndex);

  KORGeoFactory* factory = GetFactory();
  if (!factory)
    KORGeoThrowInternalError(0x20008, "KORChamferSurfaceTOV::Set");

  if (support1)
  {
    TakeInputs(Inputs{support1, support2, ChamferContactOn(contact1, support1), ChamferContactOn(contact2, support2)});
    _data.orientation1 = iOrientation1;
    _data.orientation2 = iOrientation2;
  }
  _data.longOption = iLongOption;
  _data.value1 = iValue1;
  _data.value2 = iValue2;
  _data.firstParam = iParams->GetPoint(0)[0];
  _data.lastParam = iParams->GetPoint(iParams->GetNumberOfPoints() - 1)[0];

  const ChamferSections sections{*iPoints, *iFirstDerivs, iIndex1, iIndex2};
  const bool point1 = ChamferContactIsPoint(*factory, sections, iIndex1);
  const bool point2 = ChamferContactIsPoint(*factory, sections, iIndex2);
  short swapped = 0;
  long kind = KORChamferSurfaceTOVData::Plane;
  KORSurface* surface = ChamferTryPlane(*factory, sections, point1, point2);
  if (!surface)
  {
    kind = KORChamferSurfaceTOVData::Cone;
    surface = ChamferTryCone(*factory, sections, point1, point2, swapped);
  }
  if (!surface)
  {
    kind = KORChamferSurfaceTOVData::GenericRuled;
    swapped = 0;
    surface = factory->CreateGenericRuledSurface(iParams, iPoints, iFirstDerivs, iSecondDerivs, iIndex1, iIndex2);
  }
  Represent(surface);
  _data.kind = kind;
  _data.bordersSwapped = swapped;
}

// --- Queries -----------------------------------------------------------------------------------------

void KORChamferSurfaceTOV::GetSurface(long iIndex, KORSurface*& oSurface, int& oOrientation) const
{
  if (iIndex == 0)
  {
    oSurface = _data.support1;
    oOrientation = static_cast<int>(_data.orientation1);
  }
  else if (iIndex == 1)
  {
    oSurface = _data.support2;
    oOrientation = static_cast<int>(_data.orientation2);
  }
  else
    KORGeoThrowInternalError(0x20008, "KORChamferSurfaceTOV::GetSurface");
}

void KORChamferSurfaceTOV::GetContact(long iIndex, KORGeometry*& oContact) const
{
  if (iIndex == 0)
    oContact = _data.contact1;
  else if (iIndex == 1)
    oContact = _data.contact2;
  else
    KORGeoThrowInternalError(0x20008, "KORChamferSurfaceTOV::GetContact");
}

// --- Borders -----------------------------------------------------------------------------------------

void KORChamferSurfaceTOV::CreateBorders(KORGeoFactory* iFactory, long iWhich, KORGeometry*& oBorder1,
                                         KORGeometry*& oBorder2, KORGeometry*& oBorder3, KORGeometry*& oBorder4,
                                         const KORCrvParam* iStart1, const KORCrvParam* iEnd1,
                                         const KORCrvParam* iStart2, const KORCrvParam* iEnd2, long iContact) const
{
  if (!iFactory)
    KORGeoThrowInputError(0x20001, "Factory pointer");
  KORGeometry* borders[4] = {nullptr, nullptr, nullptr, nullptr};
  const KORCrvParam* const params[4] = {iStart1, iEnd1, iStart2, iEnd2};
  static const char* const method = "KORChamferSurfaceTOV::CreateBorders";
  if (_data.kind == KORChamferSurfaceTOVData::GenericRuled)
    CreateRuledBorders(iFactory, iWhich, borders, params, method);
  else if (_data.kind == KORChamferSurfaceTOVData::Cone || _data.kind == KORChamferSurfaceTOVData::Plane)
  {
    // Contacts other than 0 and 1 have no parameters to convert.
    const KORGeometry* contact = iContact == 0 ? _data.contact1 : (iContact == 1 ? _data.contact2 : nullptr);
    CreateCanonicalBorders(iFactory, iWhich, borders, params, contact, false, _data.bordersSwapped != 0, method);
  }
  oBorder1 = borders[0];
  oBorder2 = borders[1];
  oBorder3 = borders[2];
  oBorder4 = borders[3];
}

