#include "KORFrFCoupling.h"
#include "KORFrFCreateMovingFrame.h"
#include "KORFrFCrvUnspecSection.h"
#include "KORFrFCrvUnspecSectionSurC1.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFProfile.h"
#include "KORFrFSection.h"
#include "KORFrFSectionChecks.h"
#include "KORFrFSectionFrames.h"
#include "KORFrFSetOfGuides.h"
#include "KORFrFUnspecSectionBiRail.h"
#include "KORFrFUnspecSectionCrvC0SurC0.h"

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORFrFCompositeCurve.h"
#include "KORGeoFactory.h"
#include "KORListPtrKORCurve.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORPCurve.h"
#include "KORSurface.h"

#include <cmath>
#include <vector>

namespace
{
constexpr const char* FrFSectionCreator = "CreateFrFSection";

[[noreturn]] void FrFSectionMissing(const char* iType)
{
  KORFrFRaise(0x20003, __FILE__, __LINE__, FrFSectionCreator, iType);
}

// Every section needs its guides, its frame and its profile, checked in this order.
void FrFSectionCheckDefinition(const void* iGuides, const void* iFrame, const void* iProfile)
{
  if (!iGuides)
    FrFSectionMissing("KORFrFSetOfGuides");
  if (!iFrame)
    FrFSectionMissing("KORFrFMovingFrame");
  if (!iProfile)
    FrFSectionMissing("KORFrFProfile");
}

// The profile curves: a positive count of non-null curves.
void FrFSectionCheckCurves(KORCurve** iCurves, long iCount)
{
  if (!iCurves)
    FrFSectionMissing("KORCurve");
  for (long i = 0; i < iCount; ++i)
  {
    if (!iCurves[i])
      FrFSectionMissing("KORCurve");
  }
}

// A definition object removed at the end of the creation unless handed over to the section.
template <class Object>
class FrFSectionOwned
{
public:
  explicit FrFSectionOwned(Object* iObject = nullptr) : _object(iObject) {}
  FrFSectionOwned(const FrFSectionOwned&) = delete;
  FrFSectionOwned& operator=(const FrFSectionOwned&) = delete;
  ~FrFSectionOwned() { Remove(_object); }
  Object* Get() const { return _object; }
  Object* Release()
  {
    Object* out = _object;
    _object = nullptr;
    return out;
  }

private:
  Object* _object;
};

KORMathPoint FrFSectionStart(const KORCurve* iCurve)
{
  return FrFSectionPoint(*iCurve, iCurve->GetStartLimit());
}

KORMathPoint FrFSectionEnd(const KORCurve* iCurve)
{
  return FrFSectionPoint(*iCurve, iCurve->GetEndLimit());
}

// The end of iCurve farther from iOther: each end compares its smaller distance to the ends of iOther;
// on a tie the end point.
KORMathPoint FrFSectionFarEnd(const KORCurve* iCurve, const KORCurve* iOther)
{
  const KORMathPoint start = FrFSectionStart(iCurve);
  const KORMathPoint end = FrFSectionEnd(iCurve);
  const KORMathPoint otherStart = FrFSectionStart(iOther);
  const KORMathPoint otherEnd = FrFSectionEnd(iOther);
  const double fromStart = std::min((start - otherStart).Norm(), (start - otherEnd).Norm());
  const double fromEnd = std::min((end - otherStart).Norm(), (end - otherEnd).Norm());
  return fromStart > fromEnd ? start : end;
}

KORFrFProfile* FrFSectionProfile(KORGeoFactory* iFactory, KORCurve** iCurves, long iCount, const KORMathAxis* iAxis)
{
  return CreateProfile(iFactory, iCount, iCurves, iAxis);
}
} // namespace

KORFrFSection* CreateCrvUnspecSection(KORFrFCoupling* iCoupling, KORFrFSetOfGuides* iGuides,
                                      KORFrFMovingFrame* iFrame, KORFrFShapeConstraint** iConstraints,
                                      long iNbConstraints, KORFrFSection* iPrevious, KORFrFProfile* iProfile,
                                      unsigned char iOwner)
{
  FrFSectionCheckDefinition(iGuides, iFrame, iProfile);
  return new KORFrFCrvUnspecSection(iCoupling, iGuides, iFrame, iConstraints, iNbConstraints, iPrevious, iProfile,
                                    iOwner);
}

KORFrFSection* CreateCrvUnspecSection(KORGeoFactory* iFactory, KORFrFCompositeCurve* iSpine,
                                      KORFrFCompositeCurve* iGuide, KORCurve** iCurves, long iNbCurves)
{
  if (!iFactory)
    FrFSectionMissing("KORGeoFactory");
  if (!iSpine || !iGuide)
    FrFSectionMissing("KORFrFCompositeCurve");
  FrFSectionCheckCurves(iCurves, iNbCurves);
  KORFrFCompositeCurve* middle[1] = {iGuide};
  FrFSectionOwned<KORFrFSetOfGuides> guides(
    CreateSetOfGuides(0, static_cast<KORFrFCompositeCurve**>(nullptr), 1, middle, 0, nullptr));
  FrFSectionOwned<KORFrFMovingFrame> frame(CreateOrthoMovingFrame(iSpine));
  FrFSectionOwned<KORFrFProfile> profile(FrFSectionProfile(iFactory, iCurves, iNbCurves, nullptr));
  profile.Get()->ComputeIntersectAxis(iFactory, iGuide, frame.Get());
  auto* section = new KORFrFCrvUnspecSection(nullptr, guides.Get(), frame.Get(), nullptr, 0, nullptr,
                                             profile.Get(), 1);
  guides.Release();
  frame.Release();
  profile.Release();
  FrFSectionOwned<KORFrFSection> owned(section);
  section->CoupleCurvilinear(iSpine, iGuide);
  return owned.Release();
}

KORFrFSection* CreateCrvUnspecSection(KORGeoFactory* iFactory, KORFrFCompositeCurve* iSpine, KORCurve** iCurves,
                                      long iNbCurves, KORMathAxis* iAxis, KORFrFCompositeCurve* iGuide)
{
  if (!iFactory)
    FrFSectionMissing("KORGeoFactory");
  if (!iSpine)
    FrFSectionMissing("KORFrFCompositeCurve");
  FrFSectionCheckCurves(iCurves, iNbCurves);
  KORFrFCompositeCurve* middle[1] = {iSpine};
  FrFSectionOwned<KORFrFSetOfGuides> guides(
    CreateSetOfGuides(0, static_cast<KORFrFCompositeCurve**>(nullptr), 1, middle, 0, nullptr));
  FrFSectionOwned<KORFrFMovingFrame> frame(CreateOrthoMovingFrame(iSpine));
  FrFSectionOwned<KORFrFProfile> profile(FrFSectionProfile(iFactory, iCurves, iNbCurves, nullptr));
  KORMathAxis axis;
  if (iAxis)
    axis = *iAxis;
  else
    frame.Get()->GetAxisSystem(0., axis);
  profile.Get()->SetAxis(&axis);
  auto* section = new KORFrFCrvUnspecSection(nullptr, guides.Get(), frame.Get(), nullptr, 0, nullptr,
                                             profile.Get(), 1);
  guides.Release();
  frame.Release();
  profile.Release();
  FrFSectionOwned<KORFrFSection> owned(section);
  if (iGuide)
    section->CoupleCurvilinear(iGuide, iSpine);
  return owned.Release();
}

KORFrFSection* CreateCrvUnspecSectionSurC1(KORGeoFactory* iFactory, KORFrFCompositeCurve* iCurveOnSupport,
                                           KORCurve** iCurves, long iNbCurves)
{
  if (!iFactory)
    FrFSectionMissing("KORGeoFactory");
  if (!iCurveOnSupport)
    FrFSectionMissing("KORPCurve");
  FrFSectionCheckCurves(iCurves, iNbCurves);
  // The section follows the normal of the support: its first element must be a curve on a surface.
  KORCurve* first = iCurveOnSupport->GetOneCurve(0);
  auto* onSupport = dynamic_cast<KORPCurve*>(first);
  if (!onSupport || !onSupport->GetSurface())
    KORFrFRaise(0x2000c, __FILE__, __LINE__, FrFSectionCreator, "KORPCurve");
  KORGeometry* functional[1] = {onSupport};
  FrFSectionOwned<KORFrFSetOfGuides> guides(CreateSetOfGuides(0, static_cast<KORFrFCompositeCurve**>(nullptr), 0,
                                                              static_cast<KORFrFCompositeCurve**>(nullptr), 1,
                                                              functional));
  FrFSectionOwned<KORFrFMovingFrame> frame(CreateOrthoMovingFrame(iCurveOnSupport));
  FrFSectionOwned<KORFrFProfile> profile(FrFSectionProfile(iFactory, iCurves, iNbCurves, nullptr));
  KORCrvParam zero;
  iCurves[0]->CreateParam(0., zero);
  const KORMathPoint p = FrFSectionPoint(*iCurves[0], zero);
  const KORMathVector tangent = FrFSectionTangent(*iCurves[0], zero);
  const KORMathVector k(0., 0., 1.);
  KORMathVector v = k ^ tangent;
  // A first curve leaving along K spans no plane with it: the canonical directions stand in.
  if (v.Norm() < KOREpsg)
    v = KORMathVector(0., 1., 0.);
  v.Normalize();
  KORMathVector u = v ^ k;
  u.Normalize();
  FrFSectionCheckDefinition(guides.Get(), frame.Get(), profile.Get());
  auto* section = new KORFrFCrvUnspecSectionSurC1(guides.Get(), frame.Get(), nullptr, 0, nullptr, profile.Get(), p,
                                                  u, v, 1);
  guides.Release();
  frame.Release();
  profile.Release();
  return section;
}

KORFrFSection* CreateUnspecSectionBiRail(KORFrFCoupling* iCoupling, KORFrFSetOfGuides* iGuides,
                                         KORFrFMovingFrame* iFrame, KORFrFShapeConstraint** iConstraints,
                                         long iNbConstraints, KORFrFSection* iPrevious, KORFrFProfile* iProfile,
                                         const KORMathPoint& iP1, const KORMathPoint& iP2, const KORMathVector& iD,
                                         unsigned char iOwner)
{
  FrFSectionCheckDefinition(iGuides, iFrame, iProfile);
  FrFSectionCheckChord(iP1, iP2, iD);
  return new KORFrFUnspecSectionBiRail(iCoupling, iGuides, iFrame, iConstraints, iNbConstraints, iPrevious, iProfile,
                                       iP1, iP2, iD, iOwner);
}

KORFrFSection* CreateUnspecSectionBiRail(KORGeoFactory* iFactory, KORFrFCompositeCurve* iRail1,
                                         KORFrFCompositeCurve* iRail2, KORCurve** iCurves, long iNbCurves)
{
  if (!iFactory)
    FrFSectionMissing("KORGeoFactory");
  if (!iRail1 || !iRail2)
    FrFSectionMissing("KORFrFCompositeCurve");
  FrFSectionCheckCurves(iCurves, iNbCurves);
  if (iNbCurves < 1)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "nbCurves");
  KORCurve* first = iCurves[0];
  KORCurve* last = iCurves[iNbCurves - 1];
  const KORMathVector t0 = FrFSectionTangent(*first, first->GetStartLimit());
  const KORMathPoint p1 = iNbCurves == 1 ? FrFSectionStart(first) : FrFSectionFarEnd(first, iCurves[1]);
  const KORMathPoint p2 = iNbCurves == 1 ? FrFSectionEnd(first) : FrFSectionFarEnd(last, iCurves[iNbCurves - 2]);
  KORMathVector d = (p2 - p1) ^ t0;
  if (d.Norm() < KOREpsg)
    d = KORMathVector(0., 0., 1.);
  // K along the chord would leave the profile's plane undefined: I is then across it.
  if ((d ^ (p2 - p1)).Norm() < KOREpsg)
    d = KORMathVector(1., 0., 0.);
  d.Normalize();
  FrFSectionCheckChord(p1, p2, d);

  KORFrFCompositeCurve* rails[2] = {iRail1, iRail2};
  FrFSectionOwned<KORFrFSetOfGuides> guides(
    CreateSetOfGuides(2, rails, 0, static_cast<KORFrFCompositeCurve**>(nullptr), 0, nullptr));
  KORListPtrKORCurve railCurves;
  railCurves.Append(iRail1->GetOneCurve(0));
  railCurves.Append(iRail2->GetOneCurve(0));
  KORCrvLimits limits[2] = {iRail1->GetOneCrvLimits(0), iRail2->GetOneCrvLimits(0)};
  FrFSectionOwned<KORFrFCoupling> coupling(CreateParametricCoupling(&railCurves, limits));
  FrFSectionOwned<KORFrFMovingFrame> frame(CreateOrthoMovingFrame(iRail1));
  FrFSectionOwned<KORFrFProfile> profile(FrFSectionProfile(iFactory, iCurves, iNbCurves, nullptr));
  auto* section = new KORFrFUnspecSectionBiRail(coupling.Get(), guides.Get(), frame.Get(), nullptr, 0, nullptr,
                                                profile.Get(), p1, p2, d, 1);
  guides.Release();
  coupling.Release();
  frame.Release();
  profile.Release();
  return section;
}

KORFrFSection* CreateUnspecSectionCrvC0SurC0(KORGeoFactory* iFactory, KORFrFMovingFrame* iFrame,
                                             KORFrFSetOfGuides* iGuides, KORCurve** iCurves, long iNbCurves)
{
  if (!iFactory)
    FrFSectionMissing("KORGeoFactory");
  if (!iGuides)
    FrFSectionMissing("KORFrFSetOfGuides");
  if (!iFrame)
    FrFSectionMissing("KORFrFMovingFrame");
  FrFSectionCheckCurves(iCurves, iNbCurves);
  if (iNbCurves <= 0)
    FrFSectionMissing("KORFrFProfile");
  if (iGuides->GetNumberOfLimitGuides() != 1 || iGuides->GetNumberOfFunctionalGuides() != 1 ||
      !iGuides->GetOneLimitGuide(0))
    FrFSectionMissing("KORFrFSetOfGuides");
  // The profile ends on functional guide 0, which must be a surface.
  if (!dynamic_cast<KORSurface*>(iGuides->GetOneFunctionalGuide(0)))
    KORFrFRaise(0x2000c, __FILE__, __LINE__, FrFSectionCreator, "KORSurface");
  const KORMathPoint p1 = FrFSectionStart(iCurves[0]);
  const KORMathPoint p2 = FrFSectionEnd(iCurves[iNbCurves - 1]);
  FrFSectionOwned<KORFrFProfile> profile(FrFSectionProfile(iFactory, iCurves, iNbCurves, nullptr));
  const KORMathVector d = FrFSectionPlaneNormal(*profile.Get(), p1, p2, iFactory->GetResolution());
  auto* section = new KORFrFUnspecSectionCrvC0SurC0(iFactory, iFrame, iGuides, nullptr, profile.Get(), p1, p2, d, 0);
  profile.Release();
  return section;
}
