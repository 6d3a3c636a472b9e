#include "KORSweepSegmentSurfaceTOV.h"

#include "KORCone.h"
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
#include "KORTOVDebug.h"
#include "KORTOVTypeCodes.h"
#include "KORTOVTypeRegistration.h"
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
  KORMathPoint At(long iSection, long iIndex) const
  {
    const double* p = points.GetPoint(iSection);
    return KORMathPoint(p[iIndex], p[iIndex + 1], p[iIndex + 2]);
  }
  KORMathPoint Support(long iSection) const { return At(iSection, supportIndex); }
  KORMathPoint Guide(long iSection) const { return At(iSection, guideIndex); }
};

// Dot product of two points of iDimension coordinates.
double SweepSegmentDot(const double* iA, const double* iB, long iDimension)
{
  double sum = 0.0;
  for (long i = 0; i < iDimension; ++i)
    sum += iA[i] * iB[i];
  return sum;
}

// The side of one contact: its points, its circle when it has one.
struct SweepSegmentSide
{
  bool degenerate = true;
  double radius = 0.0;
  KORMathPoint centre;
  KORMathVector normal;
  bool hasNormal = false;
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

// |iA . iB - |iA||iB|| <= KOREpsg |iA||iB|: parallel and of the same sense.
bool SweepSegmentSameSense(const double* iA, const double* iB, long iDimension)
{
  const double normA = std::sqrt(SweepSegmentDot(iA, iA, iDimension));
  const double normB = std::sqrt(SweepSegmentDot(iB, iB, iDimension));
  return std::fabs(SweepSegmentDot(iA, iB, iDimension) - normA * normB) <= KOREpsg * normA * normB;
}

KORSurface* SweepSegmentTryPlane(KORGeoFactory& iFactory, const SweepSegmentSections& iSections, bool iSupportDegenerate,
                                 bool iGuideDegenerate)
{
  const long last = iSections.Count() - 1;
  if (!iSupportDegenerate && !iSections.points.IsLinear(iSections.supportIndex, 0.0))
    return nullptr;
  if (!iGuideDegenerate && !iSections.points.IsLinear(iSections.guideIndex, 0.0))
    return nullptr;
  const long dimension = iSections.points.GetDimension();
  const double* v0 = iSections.vectors.GetPoint(0);
  const double* v1 = iSections.vectors.GetPoint(last);
  if (!SweepSegmentSameSense(v0, v1, dimension))
    return nullptr;
  std::vector<double> delta(static_cast<size_t>(dimension));
  for (long i = 0; i < dimension; ++i)
    delta[static_cast<size_t>(i)] = iSections.points.GetPoint(last)[i] - iSections.points.GetPoint(0)[i];
  if (!SweepSegmentSameSense(v0, delta.data(), dimension))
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

  KORMathPoint origin;
  KORMathDirection du;
  KORMathDirection dv;
  plane->GetAxis(origin, du, dv);
  double uMin = KORMathInfinite;
  double uMax = -KORMathInfinite;
  double vMin = KORMathInfinite;
  double vMax = -KORMathInfinite;
  for (const KORMathPoint& corner : {s0, g1, g0, s1})
  {
    const KORMathVector offset = corner - origin;
    const double u = offset * KORMathVector(du);
    const double v = offset * KORMathVector(dv);
    uMin = std::min(uMin, u);
    uMax = std::max(uMax, u);
    vMin = std::min(vMin, v);
    vMax = std::max(vMax, v);
  }
  KORSurLimits limits;
  limits.SetExtremities(uMin, vMin, uMax, vMax, plane->GetParamReference());
  plane->SetLimits(limits);
  return plane;
}

// The circle of one contact; false when a side that moves runs on no circle.
bool SweepSegmentFindSide(const SweepSegmentSections& iSections, long iIndex, bool iDegenerate,
                          SweepSegmentSide& oSide)
{
  oSide.degenerate = iDegenerate;
  oSide.centre = iSections.At(0, iIndex);
  if (iDegenerate)
    return true;
  const long indices[3] = {iIndex, iIndex + 1, iIndex + 2};
  KORMathVector first;
  KORMathVector second;
  if (!iSections.points.FindCircle(indices, oSide.radius, oSide.centre, first, second, 0.0))
    return false;
  if (oSide.radius > KOREpsg)
  {
    oSide.normal = first ^ second;
    const double norm = oSide.normal.Norm();
    oSide.hasNormal = norm > 0.0;
    if (oSide.hasNormal)
      oSide.normal = oSide.normal / norm;
  }
  return true;
}

// |a . n| - 1 for a side with an axis, 0 for a degenerate one. A moving side of (almost) null radius has
// no axis to agree with: no cone.
bool SweepSegmentAxisAgrees(const SweepSegmentSide& iSide, const KORMathVector& iAxis)
{
  if (iSide.degenerate)
    return true;
  if (!iSide.hasNormal)
    return false;
  return std::fabs(std::fabs(iAxis * iSide.normal) - 1.0) < KORSqrtEpsilon;
}

KORSurface* SweepSegmentTryCone(KORGeoFactory& iFactory, const SweepSegmentSections& iSections,
                                bool iSupportDegenerate, bool iGuideDegenerate, short& oSwapped)
{
  SweepSegmentSide support;
  SweepSegmentSide guide;
  if (!SweepSegmentFindSide(iSections, iSections.supportIndex, iSupportDegenerate, support) ||
      !SweepSegmentFindSide(iSections, iSections.guideIndex, iGuideDegenerate, guide))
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
  if (!SweepSegmentAxisAgrees(support, a) || !SweepSegmentAxisAgrees(guide, a))
    return nullptr;
  const long last = iSections.Count() - 1;
  const KORMathPoint s0 = iSections.Support(0);
  const KORMathPoint s1 = iSections.Support(last);
  const KORMathPoint g0 = iSections.Guide(0);
  const KORMathPoint g1 = iSections.Guide(last);
  if (!support.degenerate && !guide.degenerate)
  {
    if (((s0 - support.centre) ^ (g0 - guide.centre)).SquareNorm() >= KORSqrtEpsilon ||
        ((s1 - support.centre) ^ (g1 - guide.centre)).SquareNorm() >= KORSqrtEpsilon)
      return nullptr;
  }
  const long pIndex = support.degenerate ? iSections.guideIndex : iSections.supportIndex;
  const double* pv = iSections.vectors.GetPoint(0);
  const KORMathVector p(pv[pIndex], pv[pIndex + 1], pv[pIndex + 2]);

  const bool swapped = rs > rg;
  const SweepSegmentSide& big = swapped ? support : guide;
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
  SetInterface(CreateTIEKORSweepSegmentSurfaceKORSweepSegmentSurfaceTOV(this));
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
  auto debugged = [](KORGeometry* iObject) {
    return iObject ? dynamic_cast<KORGeometry*>(KORTOVDebug::kormkitf(iObject)) : nullptr;
  };
  KORGeometry* support = debugged(data.support);
  KORGeometry* guide = debugged(data.guide);
  KORGeometry* supportContact = debugged(data.supportContact);
  KORGeometry* guideContact = debugged(data.guideContact);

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
  if (_data.kind == KORSweepSegmentSurfaceTOVData::GenericRuled)
    CreateRuledBorders(iFactory, iWhich, borders, params);
  else
    CreateCanonicalBorders(iFactory, iWhich, borders, params, iContact);
  oBorder1 = borders[0];
  oBorder2 = borders[1];
  oBorder3 = borders[2];
  oBorder4 = borders[3];
}

void KORSweepSegmentSurfaceTOV::CreateCanonicalBorders(KORGeoFactory* iFactory, long iWhich, KORGeometry* oBorders[4],
                                                       const KORCrvParam* const iParams[4], long iContact) const
{
  const KORSurface* represented = &Represented("KORSweepSegmentSurfaceTOV::CreateBorders");
  KORSurParam start;
  KORSurParam end;
  represented->GetStartLimit(start);
  represented->GetEndLimit(end);
  double us = start.GetParamU();
  const double vs = start.GetParamV();
  double ue = end.GetParamU();
  const double ve = end.GetParamV();
  double u1 = us;
  double u2 = ue;

  if (iParams[2] || iParams[3])
  {
    auto* contact = dynamic_cast<KORCurve*>(iContact == 0 ? _supportContact : _guideContact);
    if (!contact)
      KORGeoThrowInternalError(0x20008, "KORSweepSegmentSurfaceTOV::CreateBorders");
    KORSurParam inverted;
    // The contact's point at a parameter, inverted on the represented surface.
    auto invert = [&](const KORCrvParam& iParam) {
      represented->GetParam(contact->EvalPoint(iParam), inverted);
      return inverted.GetParamU();
    };
    if (iParams[2])
      us = invert(*iParams[2]);
    if (iParams[3])
      ue = invert(*iParams[3]);
    if (iParams[0])
      u1 = invert(*iParams[0]);
    if (iParams[1])
      u2 = invert(*iParams[1]);
    KORMathVector du;
    KORMathVector dv;
    represented->EvalFirstDeriv(inverted, du, dv);
    const double speed = du.Norm();
    const double tol = speed > 0.0 ? GetResolution(KORResolutionC0) / speed : 0.0;
    KORSurLimits maxLimits;
    represented->GetMaxLimits(maxLimits);
    double uMin = 0.0;
    double vMin = 0.0;
    double uMax = 0.0;
    double vMax = 0.0;
    maxLimits.GetExtremities(uMin, vMin, uMax, vMax);
    if (uMax - us < tol)
      us = uMin;
    if (ue - uMin < tol)
      ue = uMax;
    if (uMax - u1 < tol)
      u1 = uMin;
    if (u2 - uMin < tol)
      u2 = uMax;
  }

  // Swapped: v runs from the guide to the support, so the support side is at ve.
  const double vNear = _data.bordersSwapped ? ve : vs;
  const double vFar = _data.bordersSwapped ? vs : ve;
  auto* self = const_cast<KORSurface*>(static_cast<const KORSurface*>(GetInterface()));
  auto line = [&](double iU0, double iV0, double iU1, double iV1) -> KORGeometry* {
    return iFactory->CreatePLine(CreateParam(iU0, iV0), CreateParam(iU1, iV1), self);
  };
  if (iWhich & 1)
    oBorders[0] = line(u1, vNear, u2, vNear);
  if (iWhich & 2)
    oBorders[1] = line(u1, vFar, u2, vFar);
  if (iWhich & 4)
    oBorders[2] = line(us, vNear, us, vFar);
  if (iWhich & 8)
    oBorders[3] = line(ue, vNear, ue, vFar);
}

void KORSweepSegmentSurfaceTOV::CreateRuledBorders(KORGeoFactory* iFactory, long iWhich, KORGeometry* oBorders[4],
                                                   const KORCrvParam* const iParams[4]) const
{
  const KORSurface* represented = &Represented("KORSweepSegmentSurfaceTOV::CreateBorders");
  KORSurParam start;
  KORSurParam end;
  represented->GetStartLimit(start);
  represented->GetEndLimit(end);
  const double us = start.GetParamU();
  const double vs = start.GetParamV();
  const double ue = end.GetParamU();
  const double ve = end.GetParamV();
  auto value = [](const KORCrvParam* iParam, double iDefault) { return iParam ? iParam->GetParam() : iDefault; };
  const double u1 = value(iParams[0], us);
  const double u2 = value(iParams[1], ue);
  const double u3 = value(iParams[2], value(iParams[0], us));
  const double u4 = value(iParams[3], value(iParams[1], ue));

  auto* self = const_cast<KORSurface*>(static_cast<const KORSurface*>(GetInterface()));
  // A border along u that shrinks to a point is that point.
  auto alongU = [&](double iV) -> KORGeometry* {
    const KORSurParam first = CreateParam(u1, iV);
    const KORSurParam second = CreateParam(u2, iV);
    if (!Compare(first, second))
      return iFactory->CreatePointOnSurface(first, self);
    return iFactory->CreatePLine(first, second, self);
  };
  auto alongV = [&](double iU) -> KORGeometry* {
    return iFactory->CreatePLine(CreateParam(iU, vs), CreateParam(iU, ve), self);
  };
  if (iWhich & 1)
    oBorders[0] = alongU(vs);
  if (iWhich & 2)
    oBorders[1] = alongU(ve);
  if (iWhich & 4)
    oBorders[2] = alongV(u3);
  if (iWhich & 8)
    oBorders[3] = alongV(u4);
}
