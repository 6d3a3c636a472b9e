#include "KORProjectionCrvSurKORVA.h"

#include "KORCartesianPoint.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORLegacyOperatorSupport.h"
#include "KORLine.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KOROlvRoutines.h"
#include "KORPCurve.h"
#include "KORPlane.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "LegacyOperators/KORLegacyOperatorFrame.h"
#include "LegacyOperators/KORLegacyResults.h"

#include <string>

namespace
{
// The kernel's code of a line that projects onto a single point of a plane: taken as success.
constexpr int kProjectsOntoPoint = 2329;
// Result types of the projection routines: a line (or a curve of the routine's own kind), none.
constexpr int kProjectedLine = 1;
constexpr int kProjectedNone = 3;
// The legacy types of a circle and an ellipse.
constexpr int kLegacyCircle = 20;
constexpr int kLegacyEllipse = 21;
// A line's definition read (start, end, unit direction, origin) and written back (direction, origin).
constexpr int kProjectionLineValues = 8;
constexpr int kProjectionLineBlock = 2;
constexpr int kDescriptionChain = 122;

void ProjectionNotImplemented(const char* iOperation)
{
  KORLegacyNotImplemented(
    (std::string(" KORProjectionCrvSurKORVA::") + iOperation + " not yet implemented ").c_str());
}

// A routine called inside the bracket of the legacy kernel.
template <class Call>
void ProjectionInBracket(Call&& iCall)
{
  autfon();
  try
  {
    iCall();
  }
  catch (...)
  {
    autfof();
    throw;
  }
  autfof();
}
} // namespace

KORProjectionCrvSurKORVA::KORProjectionCrvSurKORVA(KORGeoFactory* iFactory, KORCurve* iCurve, KORSurface* iSurface)
  : KORProjectionCrvSur(iFactory), _curve(iCurve), _surface(iSurface)
{
}

KORProjectionCrvSurKORVA::~KORProjectionCrvSurKORVA() { Clear(); }

void KORProjectionCrvSurKORVA::Clear()
{
  if (_projectedHeld && _projected)
    _projected->Release();
  _projected = nullptr;
  _projectedHeld = false;
  if (_pcurve)
    _pcurve->Release();
  _pcurve = nullptr;
  // The projected point belongs to the factory's container.
  _point = nullptr;
}

void KORProjectionCrvSurKORVA::SetProjected(KORBaseUnknown* iBound)
{
  _projected = static_cast<KORCurve*>(iBound);
  _projectedHeld = iBound != nullptr;
}

void KORProjectionCrvSurKORVA::SetInputCurve()
{
  _projected = _curve;
  _projectedHeld = false;
}

int KORProjectionCrvSurKORVA::Run()
{
  return KORLegacyRun([this] { Compute(); },
                      [this] {
                        Clear();
                        BeginningCurve();
                      });
}

void KORProjectionCrvSurKORVA::Compute()
{
  Clear();
  BeginningCurve();
  KORLegacyRunScope scope;
  const KORLegacyIdentity curve = KORLegacyCurveIdentity(_curve, nullptr, 0);
  scope.AddTemporary(curve);
  const KORLegacyIdentity surface = KORLegacySurfaceIdentity(_surface, nullptr, 0);
  scope.AddTemporary(surface);
  if (!curve.element || !surface.element)
    return;
  int model = 0;
  giunum(model);
  const bool onPlane = _surface->IsAKindOf("KORPlane");
  int result = 0;
  int type = 0;
  int status = 0;
  if (_curve->IsAKindOf("KORLine") && onPlane)
    LineOnPlane(model, curve.element, surface.element);
  else if (_curve->IsAKindOf("KORLine"))
  {
    gscpls(model, curve.element, surface.element, result, type, status);
    KORLegacyCheck(status);
    if (type == kProjectedLine)
      SetProjected(KORLegacyBind(result, "KORBezierCurve"));
    else if (type != kProjectedNone)
      SetInputCurve();
  }
  else if (_curve->IsAKindOf("KORConic") && onPlane)
  {
    ProjectionInBracket([&] { gskpkp(model, curve.element, surface.element, result, type, status); });
    KORLegacyCheck(status);
    if (type == kProjectedLine)
      SetProjected(KORLegacyBind(result, "KORLine"));
    else
    {
      int legacyType = 0;
      int subtype = 0;
      int third = 0;
      girtps(model, result, legacyType, subtype, third, status);
      if (!status && legacyType == kLegacyCircle)
        SetProjected(KORLegacyBind(result, "KORCircle"));
      else if (!status && legacyType == kLegacyEllipse)
        SetProjected(KORLegacyBind(result, "KOREllipse"));
    }
  }
  else
  {
    if (onPlane)
      ProjectionInBracket([&] { gscpcp(model, curve.element, surface.element, result, type, status); });
    else
      ProjectionInBracket([&] { gscpcs(model, curve.element, surface.element, result, type, status); });
    KORLegacyCheck(status);
    if (type == kProjectedLine)
      SetProjected(KORLegacyBind(result, "KORBezierCurve"));
    else
      SetInputCurve();
  }
  scope.Erase();
  BeginningCurve();
}

void KORProjectionCrvSurKORVA::LineOnPlane(int iModel, int iLine, int iPlane)
{
  int result = 0;
  int type = 0;
  int status = 0;
  ProjectionInBracket([&] { gslplp(iModel, iLine, iPlane, result, type, status); });
  if (status == kProjectsOntoPoint)
  {
    KORLine* line = static_cast<KORLine*>(KORLegacyBind(iLine, "KORLine"));
    KORPlane* plane = static_cast<KORPlane*>(KORLegacyBind(iPlane, "KORPlane"));
    if (line && plane)
    {
      KORMathPoint origin;
      KORMathDirection direction;
      line->GetOrigin(origin);
      line->GetDirection(direction);
      KORMathPoint planeOrigin;
      KORMathDirection first;
      KORMathDirection second;
      plane->GetAxis(planeOrigin, first, second);
      const double p[3] = {origin.GetX(), origin.GetY(), origin.GetZ()};
      const double d[3] = {direction.GetX(), direction.GetY(), direction.GetZ()};
      const double o[3] = {planeOrigin.GetX(), planeOrigin.GetY(), planeOrigin.GetZ()};
      const double d1[3] = {first.GetX(), first.GetY(), first.GetZ()};
      const double d2[3] = {second.GetX(), second.GetY(), second.GetZ()};
      double t = 0.0;
      int crossing = 0;
      ynxxlh(3, p, d, o, d1, d2, t, crossing);
      if (!crossing)
        _point = GetFactory()->CreateCartesianPoint(p[0] + t * d[0], p[1] + t * d[1], p[2] + t * d[2]);
    }
    if (line)
      line->Release();
    if (plane)
      plane->Release();
    return;
  }
  KORLegacyCheck(status);
  // A projection that gives no element has no definition to read.
  if (result)
    RewriteUnboundedLine(iModel, result);
  if (type == kProjectedLine)
    SetProjected(KORLegacyBind(result, "KORLine"));
  else if (type != kProjectedNone)
    SetInputCurve();
}

// An unbounded line found by the kernel is placed at the foot of its perpendicular from the model's
// origin, so that its point stays within the model whatever point the kernel chose.
void KORProjectionCrvSurKORVA::RewriteUnboundedLine(int iModel, int iLine)
{
  double values[kProjectionLineValues] = {};
  int count = kProjectionLineValues;
  int status = 0;
  ProjectionInBracket([&] { girmat(iModel, iLine, count, values, status); });
  KORLegacyCheck(status);
  const double size = GetFactory()->GetModelSize();
  if (count < kProjectionLineValues || values[0] != -size || values[1] != size)
    return;
  const double* direction = values + 2;
  const double* point = values + 5;
  const double along = point[0] * direction[0] + point[1] * direction[1] + point[2] * direction[2];
  const double rewritten[6] = {direction[0],
                               direction[1],
                               direction[2],
                               point[0] - along * direction[0],
                               point[1] - along * direction[1],
                               point[2] - along * direction[2]};
  int work = 0;
  int chain = 0;
  lecchn(kDescriptionChain, iLine, work, chain);
  moddes(chain ? chain : iLine, kProjectionLineBlock, 6, rewritten, ' ', work, status);
  KORLegacyCheck(status);
}

unsigned char KORProjectionCrvSurKORVA::NextPoint()
{
  if (!_point)
    return 0;
  return ++_index == 0 ? 1 : 0;
}

unsigned char KORProjectionCrvSurKORVA::NextCurve()
{
  if (!_projected)
    return 0;
  return ++_index == 0 ? 1 : 0;
}

KORPCurve* KORProjectionCrvSurKORVA::GetPCurve()
{
  if (_index != 0 || !_projected)
    return nullptr;
  int curveModel = 0;
  int curveElement = 0;
  KORNuv_GetMnumJele(_projected, curveModel, curveElement);
  int surfaceModel = 0;
  int surfaceElement = 0;
  KORNuv_GetMnumJele(_surface, surfaceModel, surfaceElement);
  KORBaseUnknown* pcurve = KORLegacyPCurveOf(curveElement, surfaceElement, false);
  if (pcurve)
  {
    if (_pcurve)
      _pcurve->Release();
    _pcurve = pcurve;
  }
  return static_cast<KORPCurve*>(pcurve);
}

double KORProjectionCrvSurKORVA::GetDistance(const KORPCurve*, const KORCrvLimits*)
{
  ProjectionNotImplemented("GetDistance");
  return 0.0;
}

double KORProjectionCrvSurKORVA::GetDistance()
{
  ProjectionNotImplemented("GetDistance");
  return 0.0;
}

long KORProjectionCrvSurKORVA::GetNumberOfPoints() const
{
  ProjectionNotImplemented("GetNumberOfPoints");
  return 0;
}

KORPointOnSurface* KORProjectionCrvSurKORVA::GetPointOnSurface()
{
  ProjectionNotImplemented("GetPointOnSurface");
  return nullptr;
}

long KORProjectionCrvSurKORVA::GetNumberOfCurves() const
{
  ProjectionNotImplemented("GetNumberOfCurves");
  return 0;
}

void KORProjectionCrvSurKORVA::GetLimitsOnCurve(KORCrvParam&, KORCrvParam&)
{
  ProjectionNotImplemented("GetLimitsOnCurve");
}

void KORProjectionCrvSurKORVA::GetLimitsOnCurve(KORCrvLimits&) { ProjectionNotImplemented("GetLimitsOnCurve"); }

void KORProjectionCrvSurKORVA::GetLimitsOnProjection(KORCrvParam&, KORCrvParam&)
{
  ProjectionNotImplemented("GetLimitsOnProjection");
}

void KORProjectionCrvSurKORVA::GetLimitsOnProjection(KORCrvLimits&)
{
  ProjectionNotImplemented("GetLimitsOnProjection");
}

void KORProjectionCrvSurKORVA::GetLimitsOnSurface(KORSurParam&, KORSurParam&)
{
  ProjectionNotImplemented("GetLimitsOnSurface");
}

void KORProjectionCrvSurKORVA::GetMappingParam(KORCrvParam&, KORCrvParam&)
{
  ProjectionNotImplemented("GetMappingParam");
}

unsigned char KORProjectionCrvSurKORVA::IsComplete()
{
  ProjectionNotImplemented("IsComplete");
  return 0;
}

unsigned char KORProjectionCrvSurKORVA::IsPartial()
{
  ProjectionNotImplemented("IsPartial");
  return 0;
}

unsigned char KORProjectionCrvSurKORVA::IsCompletelyOnSurface()
{
  ProjectionNotImplemented("IsCompletelyOnSurface");
  return 0;
}

unsigned char KORProjectionCrvSurKORVA::IsCompletelyOnSurface(const KORCrvLimits*)
{
  ProjectionNotImplemented("IsCompletelyOnSurface");
  return 0;
}

unsigned char KORProjectionCrvSurKORVA::IsPartiallyOnSurface()
{
  ProjectionNotImplemented("IsPartiallyOnSurface");
  return 0;
}

unsigned char KORProjectionCrvSurKORVA::IsPartiallyOnSurface(const KORCrvLimits*)
{
  ProjectionNotImplemented("IsPartiallyOnSurface");
  return 0;
}

void KORProjectionCrvSurKORVA::SetClosestProjection() { ProjectionNotImplemented("SetClosestProjection"); }

void KORProjectionCrvSurKORVA::UnSetClosestProjection() { ProjectionNotImplemented("UnSetClosestProjection"); }

void KORProjectionCrvSurKORVA::SetSurface(KORSurface*) { ProjectionNotImplemented("SetSurface"); }

void KORProjectionCrvSurKORVA::SetLimits(KORCrvLimits*) { ProjectionNotImplemented("SetLimits"); }

void KORProjectionCrvSurKORVA::SetLimits(KORSurLimits*) { ProjectionNotImplemented("SetLimits"); }

void KORProjectionCrvSurKORVA::SetCurve(KORCurve*) { ProjectionNotImplemented("SetCurve"); }

void KORProjectionCrvSurKORVA::SetInitialPoint(const KORSurParam&, const KORCrvParam&)
{
  ProjectionNotImplemented("SetInitialPoint");
}

void KORProjectionCrvSurKORVA::ResetInitialPoint() { ProjectionNotImplemented("ResetInitialPoint"); }

void KORProjectionCrvSurKORVA::SetBoxes(KORMathBox, KORMathBox) { ProjectionNotImplemented("SetBoxes"); }
