#include "KORSweepSegmentSurfaceTOV.h"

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
#include "KORPoint.h"
#include "KORPointOnSurface.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSweepSegmentSurface.h"
#include "KORSweepSegmentSurfaceCreationData.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVTypeCodes.h"
#include "KORTOVTypeRegistration.h"
#include "ObjectModel/KORDebugPassThrough.h"
#include "TIE_KORSweepSegmentSurface.h"

#include <algorithm>
#include <cmath>

// The sweep segment surface: setting, choice of the represented surface and borders. Copies, moves and
// the record are in KORSweepSegmentSurfaceTOVStr.cpp.

KORImplementTOVClass(KORSweepSegmentSurfaceTOV, KORSpecSurfaceTOV)
KORImplementTIE(KORSweepSegmentSurface, KORSweepSegmentSurfaceTOV)
KORRegisterTOVType(KORSweepSegmentSurfaceTOV)

namespace
{
// The sections as read by the choice of the represented surface.
struct SweepSegmentSections
{
  const KORMathSetOfPointsND& points;
  const KORMathSetOfPointsND& vectors;
  long supportIndex;
  long guideIndex;

  long Count() const { return points.GetNumberOfPoints(); }
  KORMathPoint At(long iSection, long iIndex) const { return KORSectionPoint(points, iSection, iIndex); }
  KORMathPoint Support(long iSection) const { return At(iSection, supportIndex); }
  KORMathPoint Guide(long iSection) const { return At(iSection, guideIndex); }
};

// Whether every point of the contact at iIndex stays within the resolution of the first one.
bool SweepSegmentIsDegenerate(const KORGeoFactory& iFactory, const SweepSegmentSections& iSections, long iIndex)
{
  const KORMathPoint first = iSections.At(0, iIndex);
  const long last = iSections.Count() - 1;
  if (iFactory.Compare(first, iSections.At(last, iIndex)))
    return false;
  for (long i = 1; i < last; ++i)
    if (iFactory.Compare(first, iSections.At(i, iIndex)))
      return false;
  return true;
}

bool SweepSegmentParallel(const KORMathVector& iA, const KORMathVector& iB)
{
  return (iA ^ iB).SquareNorm() <= KORSquareEpsg * iA.SquareNorm() * iB.SquareNorm();
}

KORSurface* SweepSegmentTryPlane(KORGeoFactory& iFactory, const SweepSegmentSections& iSections, bool iSupportDegenerate,
                                 bool iGuideDegenerate)
{
  const long last = iSections.Count() - 1;
  if (!iSupportDegenerate && !iSections.points.IsLinear(iSections.supportIndex, 0.0))
    return nullptr;
  if (!iGuideDegenerate && !iSections.points.IsLinear(iSections.guideIndex, 0.0))
    return nullptr;
  if (!KORSectionsMoveAlong(iSections.points, iSections.vectors))
    return nullptr;

  const KORMathPoint s0 = iSections.Support(0);
  const KORMathPoint s1 = iSections.Support(last);
  const KORMathPoint g0 = iSections.Guide(0);
  const KORMathPoint g1 = iSections.Guide(last);
  KORPlane* plane = nullptr;
  if (iSupportDegenerate)
    plane = iFactory.CreatePlane(s0, g1, g0);
  else if (iGuideDegenerate)
    plane = iFactory.CreatePlane(s0, s1, g0);
  else
  {
    const KORMathVector g = g0 - g1;
    const KORMathVector s = s0 - s1;
    if (SweepSegmentParallel(g, s))
      plane = iFactory.CreatePlane(s0, s1, g0);
    else if (!iFactory.Compare(s0, g0))
      plane = iFactory.CreatePlane(s0, s1, g1);
    else if (!iFactory.Compare(s1, g1))
      plane = iFactory.CreatePlane(s0, s1, g0);
    else
    {
      const KORMathVector n = g ^ s;
      const KORMathVector across = s0 - g0;
      if (std::fabs(across * n) <= KOREpsg * across.Norm() * n.Norm())
        plane = iFactory.CreatePlane(s0, s1, g0);
    }
  }
  if (!plane)
    return nullptr;
  KORLimitPlaneToCorners(*plane, {s0, g1, g0, s1});
  return plane;
}

KORSurface* SweepSegmentTryCone(KORGeoFactory& iFactory, const SweepSegmentSections& iSections,
                                bool iSupportDegenerate, bool iGuideDegenerate, short& oSwapped)
{
  KORContactCircle support;
  KORContactCircle guide;
  if (!KORFindContactCircle(iSections.points, iSections.supportIndex, iSupportDegenerate, support) ||
      !KORFindContactCircle(iSections.points, iSections.guideIndex, iGuideDegenerate, guide))
    return nullptr;
  const double rs = support.radius;
  const double rg = guide.radius;
  if (rs == rg)
    return nullptr;
  const KORMathVector between = guide.centre - support.centre;
  const double w = between.Norm();
  if (w <= 0.0)
    return nullptr;
  const KORMathVector a = between / w;
  if (!KORContactAxisAgrees(support, a) || !KORContactAxisAgrees(guide, a))
    return nullptr;
  const long last = iSections.Count() - 1;
  const KORMathPoint s0 = iSections.Support(0);
  const KORMathPoint s1 = iSections.Support(last);
  const KORMathPoint g0 = iSections.Guide(0);
  const KORMathPoint g1 = iSections.Guide(last);
  if (!support.fixed && !guide.fixed)
  {
    if (((s0 - support.centre) ^ (g0 - guide.centre)).SquareNorm() >= KORSqrtEpsilon ||
        ((s1 - support.centre) ^ (g1 - guide.centre)).SquareNorm() >= KORSqrtEpsilon)
      return nullptr;
  }
  const long pIndex = support.fixed ? iSections.guideIndex : iSections.supportIndex;
  const double* pv = iSections.vectors.GetPoint(0);
  const KORMathVector p(pv[pIndex], pv[pIndex + 1], pv[pIndex + 2]);

  const bool swapped = rs > rg;
  const KORContactCircle& big = swapped ? support : guide;
  const KORMathPoint apex =
    swapped ? support.centre + (rs / (rs - rg)) * w * a : guide.centre - (rg / (rg - rs)) * w * a;
  const KORMathPoint bigStart = swapped ? s0 : g0;
  const KORMathPoint bigEnd = swapped ? s1 : g1;
  const KORMathPoint smallStart = swapped ? g0 : s0;
  KORMathVector r = bigStart - big.centre;
  const double rNorm = r.Norm();
  if (rNorm <= 0.0)
    return nullptr;
  r = r / rNorm;
  const KORMathVector z = swapped ? -1.0 * a : a;
  KORMathVector t = z ^ r;
  t = t / t.Norm();
  const double e = (t * p) < 0.0 ? -1.0 : 1.0;
  t = e * t;
  const double l1 = (smallStart - apex).Norm();
  const double l2 = (bigStart - apex).Norm();
  const double alpha = std::acos(std::clamp(big.radius / l2, -1.0, 1.0));
  double theta = KOR2PI;
  if (iFactory.Compare(bigEnd, bigStart))
    theta = r.GetAngleTo(bigEnd - big.centre, e * z);
  KORMathAxis frame(apex, KORMathDirection(r), KORMathDirection(t), KORMathDirection(z));
  KORCone* cone = iFactory.CreateCone(frame, 0.0, alpha, 0.0, theta, l1, l2);
  oSwapped = swapped ? 1 : 0;
  return cone;
}

// The contact stored for an input contact: a curve or point on the support (iOnSupport) or on the guide.
KORGeometry* SweepSegmentContact(KORGeometry* iContact, KORGeometry* iOn, bool iOnSupport)
{
  if (!iContact || iContact->IsATypeOf(KORPCurveType) || iContact->IsATypeOf(KORPointOnSurfaceType))
    return iContact;
  if (iContact->IsATypeOf(KOREdgeCurveType))
  {
    auto* edge = dynamic_cast<KOREdgeCurve*>(iContact);
    if (!edge)
      return iContact;
    KORGeometry* found = nullptr;
    if (iOnSupport)
      found = const_cast<KORPCurve*>(edge->NextOnSupport(nullptr, dynamic_cast<KORSurface*>(iOn)));
    else
      found = edge->GetRefCurve();
    return found ? found : iContact;
  }
  auto* macro = dynamic_cast<KORMacroPoint*>(iContact);
  KORGeometry* found = macro ? macro->Next(nullptr, iOn) : nullptr;
  return found ? found : iContact;
}
} // namespace

KORSweepSegmentSurfaceTOV::KORSweepSegmentSurfaceTOV()
  : _paramReference(this), _support(nullptr), _guide(nullptr), _supportContact(nullptr), _guideContact(nullptr)
{
  BindInterfaceInPlace<TIEKORSweepSegmentSurface<KORSweepSegmentSurfaceTOV>>(this);
}

KORSweepSegmentSurfaceTOV::~KORSweepSegmentSurfaceTOV() = default;

const KORSurParamReference* KORSweepSegmentSurfaceTOV::GetParamReference() const { return &_paramReference; }

// --- Links -------------------------------------------------------------------------------------------

void KORSweepSegmentSurfaceTOV::Represent(KORSurface* iSurface) { LinkRepresented(iSurface, KORUseCountOnly); }

KORSweepSegmentSurfaceTOV::Inputs KORSweepSegmentSurfaceTOV::GetInputs() const
{
  return Inputs{_support, _guide, _supportContact, _guideContact};
}

void KORSweepSegmentSurfaceTOV::TakeInputs(const Inputs& iInputs)
{
  SubscribeTo(iInputs.support, _support, KORUseCountOnly);
  _support = iInputs.support;
  SubscribeTo(iInputs.guide, _guide, KORUseCountOnly);
  _guide = iInputs.guide;
  SubscribeTo(iInputs.supportContact, _supportContact, KORUseCountOnly);
  _supportContact = iInputs.supportContact;
  SubscribeTo(iInputs.guideContact, _guideContact, KORUseCountOnly);
  _guideContact = iInputs.guideContact;
}

void KORSweepSegmentSurfaceTOV::ReleaseInputs() { TakeInputs(Inputs{}); }

// --- Setting -----------------------------------------------------------------------------------------

void KORSweepSegmentSurfaceTOV::Set(const KORSweepSegmentSurfaceCreationData* iData, short iModification)
{
  if (!iData)
    return;
  const KORSweepSegmentSurfaceCreationData& data = *iData;
  KORGeometry* support = KORDebugPassThrough(data.support);
  KORGeometry* guide = KORDebugPassThrough(data.guide);
  KORGeometry* supportContact = KORDebugPassThrough(data.supportContact);
  KORGeometry* guideContact = KORDebugPassThrough(data.guideContact);

  // The sections are checked before anything changes.
  const KORMathSetOfPointsND* points = data.points;
  const KORMathSetOfPointsND* vectors = data.firstDerivatives;
  if (!points || !vectors || points->GetNumberOfPoints() < 1 ||
      vectors->GetNumberOfPoints() != points->GetNumberOfPoints() ||
      vectors->GetDimension() != points->GetDimension())
    KORGeoThrowInputError(0x20005, "Sweep segment sections", 0);
  const long highestIndex = points->GetDimension() - 3;
  for (long index : {data.supportIndex, data.guideIndex})
    if (index < 0 || index > highestIndex)
      KORGeoThrowInputError(0x20006, "Sweep segment contact index", 0, highestIndex);

  if (support)
    TakeInputs(Inputs{support, guide, SweepSegmentContact(supportContact, support, true),
                      SweepSegmentContact(guideContact, guide, false)});
  Represent(data);
  // A surface set again tells its subscribers of its new shape.
  if (iModification)
    IsModified();
}

void KORSweepSegmentSurfaceTOV::Represent(const KORSweepSegmentSurfaceCreationData& iData)
{
  KORGeoFactory* factory = GetFactory();
  if (!factory)
    KORGeoThrowInternalError(0x20008, "KORSweepSegmentSurfaceTOV::Set");
  const SweepSegmentSections sections{*iData.points, *iData.firstDerivatives, iData.supportIndex, iData.guideIndex};
  const bool supportDegenerate = SweepSegmentIsDegenerate(*factory, sections, iData.supportIndex);
  const bool guideDegenerate = SweepSegmentIsDegenerate(*factory, sections, iData.guideIndex);

  short swapped = 0;
  long kind = KORSweepSegmentSurfaceTOVData::Plane;
  KORSurface* surface = SweepSegmentTryPlane(*factory, sections, supportDegenerate, guideDegenerate);
  if (!surface)
  {
    kind = KORSweepSegmentSurfaceTOVData::Cone;
    surface = SweepSegmentTryCone(*factory, sections, supportDegenerate, guideDegenerate, swapped);
  }
  if (!surface)
  {
    kind = KORSweepSegmentSurfaceTOVData::GenericRuled;
    surface = factory->CreateGenericRuledSurface(iData.parameters, iData.points, iData.firstDerivatives,
                                                 iData.secondDerivatives, iData.supportIndex, iData.guideIndex);
  }
  Represent(surface);
  _data.kind = kind;
  _data.bordersSwapped = swapped;
}

// --- Queries -----------------------------------------------------------------------------------------

void KORSweepSegmentSurfaceTOV::GetSurface(long iIndex, KORSurface*& oSurface, int& oOrientation) const
{
  if (iIndex != 0)
    KORGeoThrowInternalError(0x20008, "KORSweepSegmentSurfaceTOV::GetSurface");
  oSurface = dynamic_cast<KORSurface*>(_support);
  oOrientation = 0;
}

void KORSweepSegmentSurfaceTOV::GetContact(long iIndex, KORGeometry*& oContact) const
{
  if (iIndex == 0)
    oContact = _supportContact;
  else if (iIndex == 1)
    oContact = _guideContact;
  else
    KORGeoThrowInternalError(0x20008, "KORSweepSegmentSurfaceTOV::GetContact");
}

// --- Borders -----------------------------------------------------------------------------------------

void KORSweepSegmentSurfaceTOV::CreateBorders(KORGeoFactory* iFactory, long iWhich, KORGeometry*& oBorder1,
                                              KORGeometry*& oBorder2, KORGeometry*& oBorder3, KORGeometry*& oBorder4,
                                              const KORCrvParam* iStart1, const KORCrvParam* iEnd1,
                                              const KORCrvParam* iStart2, const KORCrvParam* iEnd2,
                                              long iContact) const
{
  if (!iFactory)
    KORGeoThrowInputError(0x20001, "Factory pointer");
  KORGeometry* borders[4] = {nullptr, nullptr, nullptr, nullptr};
  const KORCrvParam* const params[4] = {iStart1, iEnd1, iStart2, iEnd2};
  static const char* const method = "KORSweepSegmentSurfaceTOV::CreateBorders";
  if (_data.kind == KORSweepSegmentSurfaceTOVData::GenericRuled)
    CreateRuledBorders(iFactory, iWhich, borders, params, method);
  else
    CreateCanonicalBorders(iFactory, iWhich, borders, params, iContact == 0 ? _supportContact : _guideContact, true,
                           _data.bordersSwapped != 0, method);
  oBorder1 = borders[0];
  oBorder2 = borders[1];
  oBorder3 = borders[2];
  oBorder4 = borders[3];
}

