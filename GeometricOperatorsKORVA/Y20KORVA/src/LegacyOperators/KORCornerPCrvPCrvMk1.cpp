#include "KORCornerPCrvPCrvMk1.h"

#include "KORCircle.h"
#include "KORCurve.h"
#include "KORCrvLimits.h"
#include "KORGeoFactory.h"
#include "KORLegacyOperatorSupport.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KOROlvRoutines.h"
#include "KORPCurve.h"
#include "KORPointOnSurface.h"
#include "KORVABinding.h"
#include "LegacyOperators/KORLegacyOperatorFrame.h"

namespace
{
// Legacy type codes of the curves the corner converts first.
constexpr int kCornerLineType = 2;
constexpr int kCornerFirstConicType = 20;
constexpr int kCornerLastConicType = 23;

int CurveElementOf(const KORPCurve* iPCurve)
{
  const KORCurve* curve = iPCurve ? iPCurve->GetCurve() : nullptr;
  return curve ? GetKORVAJele(curve) : 0;
}

// The element the corner routine works on: a line or a conic converted, any other curve as it is.
int ConvertedForCorner(int iModel, int iElement)
{
  int type = 0;
  int subtype = 0;
  int third = 0;
  int status = 0;
  girtps(iModel, iElement, type, subtype, third, status);
  KORLegacyCheck(status);
  int converted = iElement;
  if (type == kCornerLineType)
    gsctln(iModel, iElement, converted, status);
  else if (type >= kCornerFirstConicType && type <= kCornerLastConicType)
    gsctka(iModel, iElement, converted, status);
  return converted;
}

KORMathPoint CurvePoint(int iElement, int iArc, double iLocal)
{
  double values[3] = {0.0, 0.0, 0.0};
  int status = 0;
  ypreva(iElement, iArc, 1, iLocal, 1, values, status);
  KORLegacyCheck(status);
  return KORMathPoint(values[0], values[1], values[2]);
}
} // namespace

KORCornerPCrvPCrvMk1::KORCornerPCrvPCrvMk1(KORGeoFactory* iFactory, KORPCurve* iFirst, KORPCurve* iSecond,
                                           KORPointOnSurface* iNear, double iRadius)
  : KORCornerPCrvPCrv(iFactory), _first(iFirst), _second(iSecond), _near(iNear), _radius(iRadius)
{
  if (_first)
    _first->AddRef();
  if (_second)
    _second->AddRef();
}

KORCornerPCrvPCrvMk1::~KORCornerPCrvPCrvMk1()
{
  DestroyResults();
  if (_first)
    _first->Release();
  if (_second)
    _second->Release();
}

void KORCornerPCrvPCrvMk1::DestroyResults()
{
  if (_circle)
    _circle->Release();
  _circle = nullptr;
}

int KORCornerPCrvPCrvMk1::Run()
{
  KORLegacyRunScope scope;
  return KORLegacyRun(
    [this, &scope] {
      DestroyResults();
      const int curves[2] = {CurveElementOf(_first), CurveElementOf(_second)};
      int model = 0;
      giunum(model);
      int near = 0;
      if (_near)
      {
        double xyz[3] = {0.0, 0.0, 0.0};
        _near->GetCoord(xyz[0], xyz[1], xyz[2]);
        int status = 0;
        giwpt(model, xyz, near, status);
        if (status)
          near = 0;
        scope.AddTemporary(model, near);
      }
      if (curves[0] && curves[1] && near && GetFactory())
        Compute(model, curves, near);
      BeginningCorner();
      KORLegacyCheck(scope.Erase());
    },
    [this] { BeginningCorner(); });
}

void KORCornerPCrvPCrvMk1::Compute(int iModel, const int* iCurves, int iNear)
{
  const int first = ConvertedForCorner(iModel, iCurves[0]);
  const int second = ConvertedForCorner(iModel, iCurves[1]);
  int circle = 0;
  int arcs[2] = {0, 0};
  double locals[2] = {0.0, 0.0};
  int status = 0;
  gsobcc(iModel, first, second, _radius, iNear, circle, arcs[0], locals[0], arcs[1], locals[1], status);
  KORLegacyCheck(status);
  const KORMathPoint t1 = CurvePoint(iCurves[0], arcs[0], locals[0]);
  const KORMathPoint t2 = CurvePoint(iCurves[1], arcs[1], locals[1]);
  double definition[16] = {};
  int count = 16;
  girmat(iModel, circle, count, definition, status);
  KORLegacyCheck(status);
  const KORMathPoint centre(definition[0], definition[1], definition[2]);
  const KORMathVector d1 = t1 - centre;
  const KORMathVector d2 = t2 - centre;
  const double a[3] = {d1.GetX(), d1.GetY(), d1.GetZ()};
  const double b[3] = {d2.GetX(), d2.GetY(), d2.GetZ()};
  // The tangency points fix the circle's plane: points in line with the centre give no circle.
  double normal[3] = {0.0, 0.0, 0.0};
  ynvvvv(a, b, normal, status);
  KORLegacyCheck(status);
  double start = 0.0;
  double end = 0.0;
  ynvivv(normal, a, a, start, status);
  ynvivv(normal, a, b, end, status);
  _circle = GetFactory()->CreateCircle(_radius, KORMathPlane(centre, d1, d2));
  if (!_circle)
    return;
  _circle->AddRef();
  KORCrvParam low;
  KORCrvParam high;
  _circle->CreateParam(start, 1, low);
  _circle->CreateParam(end, 1, high);
  _circle->SetLimits(KORCrvLimits(low, high, KORVerifyOrder));
}

long KORCornerPCrvPCrvMk1::GetNumberOfCorners() const { return _circle ? 1 : 0; }

void KORCornerPCrvPCrvMk1::BeginningCorner() { _cornerSeen = 0; }

unsigned char KORCornerPCrvPCrvMk1::NextCorner()
{
  if (!_circle || _cornerSeen)
    return 0;
  _cornerSeen = 1;
  return 1;
}
