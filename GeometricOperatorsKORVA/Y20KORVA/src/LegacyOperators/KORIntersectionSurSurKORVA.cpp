#include "KORIntersectionSurSurKORVA.h"

#include "KORCurve.h"
#include "KORLegacyOperatorSupport.h"
#include "KORLifeCycleObject.h"
#include "KOROlvRoutines.h"
#include "KORPCurve.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "LegacyOperators/KORLegacyOperatorFrame.h"
#include "LegacyOperators/KORLegacyResults.h"

#include <string>

namespace
{
// The kernel's code of a surface/surface intersection that computed part of its curves: taken as success.
constexpr int kSurSurPartlyComputed = 2997;
// The legacy type of a line, kept by the projection of a plane/plane line on a plane.
constexpr int kLegacyLineType = 2;
// The plane's definition read before a canonical surface is intersected.
constexpr int kPlaneValues = 9;

struct SurSurCurveKind
{
  int type;
  const char* interfaceName;
};
constexpr SurSurCurveKind kSurSurCurveKinds[] = {
  {2, "KORLine"}, {3, "KORBezierCurve"}, {20, "KORCircle"}, {21, "KOREllipse"}};

const char* SurSurInterfaceOf(int iType)
{
  for (const SurSurCurveKind& kind : kSurSurCurveKinds)
    if (kind.type == iType)
      return kind.interfaceName;
  return nullptr;
}

bool SurSurIsCanonical(const KORBaseUnknown* iSurface)
{
  return iSurface->IsAKindOf("KORCone") || iSurface->IsAKindOf("KORCylinder") || iSurface->IsAKindOf("KORSphere") ||
         iSurface->IsAKindOf("KORTorus");
}

// Operations answered with " is not yet implemented ".
void SurSurNotImplemented(const char* iOperation)
{
  KORLegacyNotImplemented(
    (std::string(" KORIntersectionSurSurKORVA::") + iOperation + " is not yet implemented ").c_str());
}

// Operations answered with "not yet implemented", without blanks around.
void SurSurNotYetImplemented(const char* iOperation)
{
  KORLegacyNotImplemented((std::string("KORIntersectionSurSurKORVA::") + iOperation + " not yet implemented").c_str());
}
} // namespace

KORIntersectionSurSurKORVA::KORIntersectionSurSurKORVA(KORGeoFactory* iFactory, KORSurface* iSurface1,
                                                       KORSurface* iSurface2)
  : KORIntersectionSurSur(iFactory), _surface1(iSurface1), _surface2(iSurface2),
    _curves(std::make_unique<KORLegacyBoundResults>()), _pcurves(std::make_unique<KORLegacyBoundResults>())
{
}

KORIntersectionSurSurKORVA::~KORIntersectionSurSurKORVA() = default;

void KORIntersectionSurSurKORVA::Clear()
{
  _pcurves->Clear();
  _curves->Clear();
}

int KORIntersectionSurSurKORVA::Run()
{
  // A failed run keeps nothing of what it had found.
  return KORLegacyRun([this] { Compute(); },
                      [this] {
                        Clear();
                        BeginningCurve();
                      });
}

void KORIntersectionSurSurKORVA::Compute()
{
  Clear();
  BeginningCurve();
  KORLegacyRunScope scope;
  const KORLegacyIdentity first = KORLegacySurfaceIdentity(_surface1, nullptr, 0);
  scope.AddTemporary(first);
  const KORLegacyIdentity second = KORLegacySurfaceIdentity(_surface2, nullptr, 0);
  scope.AddTemporary(second);
  if (!first.element || !second.element)
    return;
  int model = 0;
  giunum(model);
  const bool plane1 = _surface1->IsAKindOf("KORPlane");
  const bool plane2 = _surface2->IsAKindOf("KORPlane");
  int status = 0;
  if (plane1 && plane2)
  {
    int line = 0;
    int parallel = 0;
    gslxpp(model, first.element, second.element, line, parallel, status);
    KORLegacyCheck(status);
    if (!parallel)
      _curves->Add(KORLegacyBind(line, "KORLine"));
    BeginningCurve();
    return;
  }
  int count = 0;
  if (plane1)
    count = IntersectWithPlane(model, first.element, _surface2, second.element);
  else if (plane2)
    count = IntersectWithPlane(model, second.element, _surface1, first.element);
  else
  {
    gscxss(model, first.element, second.element, 1, count, status);
    if (status != kSurSurPartlyComputed)
      KORLegacyCheck(status);
  }
  _curves->Reserve(count);
  for (int i = 1; i <= count; ++i)
  {
    int element = 0;
    gucele(i, element, status);
    KORLegacyCheck(status);
    int type = 0;
    int subtype = 0;
    int third = 0;
    girtps(model, element, type, subtype, third, status);
    KORLegacyCheck(status);
    const char* interfaceName = SurSurInterfaceOf(type);
    _curves->Add(interfaceName ? KORLegacyBind(element, interfaceName) : nullptr);
  }
  BeginningCurve();
}

int KORIntersectionSurSurKORVA::IntersectWithPlane(int iModel, int iPlane, const KORSurface* iOther, int iOtherElement)
{
  int count = 0;
  int status = 0;
  if (SurSurIsCanonical(iOther))
  {
    // What these two read and prepare is the kernel's; their statuses are not looked at.
    double plane[kPlaneValues] = {};
    int values = kPlaneValues;
    girmat(iModel, iPlane, values, plane, status);
    int kind = 0;
    gstisf(1, iOtherElement, kind, status);
    gscxpa(iModel, iPlane, iOtherElement, 1, count, status);
  }
  else
    gscxps(iModel, iPlane, iOtherElement, 1, count, status);
  KORLegacyCheck(status);
  return count;
}

long KORIntersectionSurSurKORVA::GetNumberOfCurveSolutions() const { return _curves->Count(); }

unsigned char KORIntersectionSurSurKORVA::NextCurve() { return ++_curveIndex < _curves->Count() ? 1 : 0; }

KORCurve* KORIntersectionSurSurKORVA::GetCurve() { return static_cast<KORCurve*>(_curves->At(_curveIndex)); }

KORPCurve* KORIntersectionSurSurKORVA::GetPCurve(KORSurface* iSurface)
{
  KORBaseUnknown* curve = _curves->At(_curveIndex);
  if (!curve || !iSurface)
    return nullptr;
  int curveModel = 0;
  int curveElement = 0;
  KORNuv_GetMnumJele(curve, curveModel, curveElement);
  KORLegacyRunScope scope;
  const KORLegacyIdentity surface = KORLegacySurfaceIdentity(iSurface, nullptr, 0);
  scope.AddTemporary(surface);
  if (!curveElement || !surface.element || surface.noParameters)
    return nullptr;
  if (_surface1->IsAKindOf("KORPlane") && _surface2->IsAKindOf("KORPlane"))
  {
    int model = 0;
    giunum(model);
    int projected = 0;
    int type = 0;
    int status = 0;
    gslplp(model, curveElement, surface.element, projected, type, status);
    KORLegacyCheck(status);
    if (type != kLegacyLineType)
    {
      KORBaseUnknown* line = KORLegacyBind(projected, "KORLine");
      if (line)
      {
        void* lifeCycle = nullptr;
        if (curve->QueryInterface(IID_KORLifeCycleObject, &lifeCycle) == 0 && lifeCycle)
        {
          static_cast<KORLifeCycleObject*>(lifeCycle)->remove(0);
          static_cast<KORLifeCycleObject*>(lifeCycle)->Release();
        }
        _curves->Replace(_curveIndex, line);
        curveElement = projected;
      }
    }
  }
  KORBaseUnknown* pcurve = KORLegacyPCurveOf(curveElement, surface.element, true);
  if (pcurve)
    _pcurves->Add(pcurve);
  return static_cast<KORPCurve*>(pcurve);
}

void KORIntersectionSurSurKORVA::BeginningPoint() { SurSurNotYetImplemented("BeginningPoint"); }

unsigned char KORIntersectionSurSurKORVA::NextPoint()
{
  SurSurNotYetImplemented("NextPoint");
  return 0;
}

unsigned char KORIntersectionSurSurKORVA::NextSurface()
{
  ++_surfaceIndex;
  return 0;
}

long KORIntersectionSurSurKORVA::GetNumberOfPoints() const
{
  SurSurNotYetImplemented("GetNumberOfPoints");
  return 0;
}

long KORIntersectionSurSurKORVA::GetNumberOfCurves() const
{
  SurSurNotYetImplemented("GetNumberOfCurves");
  return 0;
}

long KORIntersectionSurSurKORVA::GetNumberOfSurfaces() const
{
  SurSurNotYetImplemented("GetNumberOfSurfaces");
  return 0;
}

void KORIntersectionSurSurKORVA::GetDefinitionPoints(KORMathSetOfPointsNDTwoTangents&) const
{
  SurSurNotImplemented("GetDefinitionPoints");
}

void KORIntersectionSurSurKORVA::GetSingularPoints(KORSetOfCrvParams*&)
{
  SurSurNotYetImplemented("GetSingularPoints");
}

void KORIntersectionSurSurKORVA::GetExitPoints(KORSetOfCrvParams*&) { SurSurNotYetImplemented("GetExitPoints"); }

void KORIntersectionSurSurKORVA::GetSurParam(KORSurParam&, KORSurParam&) { SurSurNotYetImplemented("GetSurParam"); }

KORPointOnSurface* KORIntersectionSurSurKORVA::GetPointOnSurface(KORSurface*)
{
  SurSurNotYetImplemented("GetPointOnSurface");
  return nullptr;
}

KORCartesianPoint* KORIntersectionSurSurKORVA::GetCartesianPoint()
{
  SurSurNotYetImplemented("GetCartesianPoint");
  return nullptr;
}

KORPCurve* KORIntersectionSurSurKORVA::GetPCurve(long)
{
  SurSurNotImplemented("GetPCurve");
  return nullptr;
}

KOREdgeCurve* KORIntersectionSurSurKORVA::GetEdgeCurve(KORPointOnEdgeCurve*&, KORPointOnEdgeCurve*&)
{
  SurSurNotYetImplemented("GetEdgeCurve");
  return nullptr;
}

KOREdgeCurve* KORIntersectionSurSurKORVA::GetEdgeCurve()
{
  SurSurNotImplemented("GetEdgeCurve");
  return nullptr;
}

KORIntersectionSign KORIntersectionSurSurKORVA::GetSignatureOn(KORSurface*)
{
  SurSurNotImplemented("GetSignatureOn");
  return 5;
}

KORIntersectionCrossing KORIntersectionSurSurKORVA::GetCrossingOn(KORSurface*)
{
  SurSurNotYetImplemented("GetCrossingOn");
  return static_cast<KORIntersectionCrossing>(6);
}

void KORIntersectionSurSurKORVA::GetStartingPointsIndex(long&, long&)
{
  SurSurNotImplemented("GetStartingPointsIndex");
}

KORListPtrKOREdgeCurve KORIntersectionSurSurKORVA::GetSurfaceBoundaries(short**, short*, short*)
{
  SurSurNotImplemented("GetSurfaceBoundaries");
  return KORListPtrKOREdgeCurve();
}

KORListPtrKORPCurve KORIntersectionSurSurKORVA::GetSurfaceBoundaries(KORSurface*, short**, short*)
{
  SurSurNotImplemented("GetSurfaceBoundaries");
  return KORListPtrKORPCurve();
}

void KORIntersectionSurSurKORVA::SetSurface(KORSurface*) { SurSurNotImplemented("SetSurface"); }

void KORIntersectionSurSurKORVA::SearchInBox(const KORMathBox&) { SurSurNotYetImplemented("SearchInBox"); }

void KORIntersectionSurSurKORVA::SetLimits(KORSurLimits*, KORSurLimits*) { SurSurNotYetImplemented("SetLimits"); }

void KORIntersectionSurSurKORVA::HoldDomain(KORSurLimits*, KORSurLimits*) { SurSurNotImplemented("HoldDomain"); }

void KORIntersectionSurSurKORVA::ReachBoundaryOf(long) { SurSurNotImplemented("ReachBoundaryOf"); }

void KORIntersectionSurSurKORVA::ReachBoundaryOf(KORSurface*) { SurSurNotImplemented("ReachBoundaryOf"); }

void KORIntersectionSurSurKORVA::SetExtrapol(unsigned char) { SurSurNotYetImplemented("SetExtrapol"); }

void KORIntersectionSurSurKORVA::SetStartingPoints(KORSetOfSurParams&, KORSetOfSurParams&, KORIntersectionSign*,
                                                   double*, unsigned char)
{
  SurSurNotYetImplemented("SetStartingPoints");
}

void KORIntersectionSurSurKORVA::SetCanonicalPCurveOnPlane() { SurSurNotYetImplemented("SetCanonicalPCurveOnPlane"); }

void KORIntersectionSurSurKORVA::SetNonCutting(unsigned char) { SurSurNotYetImplemented("SetNonCutting"); }

void KORIntersectionSurSurKORVA::SetOnlyBetweenInits(unsigned char) { SurSurNotYetImplemented("SetOnlyBetweenInits"); }

void KORIntersectionSurSurKORVA::SetConvergeInit(unsigned char) { SurSurNotYetImplemented("SetConvergeInit"); }
