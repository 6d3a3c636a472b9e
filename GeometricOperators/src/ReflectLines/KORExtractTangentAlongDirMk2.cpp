#include "KORExtractTangentAlongDirMk2.h"

#include "KORCurve.h"
#include "KORCurveTangentEquation.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORLockScope.h"
#include "KORMathAttrDoubleValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector.h"
#include "ParameterPlane/KORParameterPlaneLogItem.h"

#include <cmath>

namespace
{
// An orthonormal pair (U, V) across D = (a, b, c).
void OrthonormalPairAcross(const double iD[3], double oU[3], double oV[3])
{
  const double a = iD[0], b = iD[1], c = iD[2];
  const double bc = b * b + c * c;
  if (bc >= KORSqrtEpsg)
  {
    const double norm = std::sqrt(bc);
    oU[0] = 0.0, oU[1] = c / norm, oU[2] = -b / norm;
  }
  else
  {
    const double norm = std::sqrt(a * a + c * c);
    oU[0] = -c / norm, oU[1] = 0.0, oU[2] = a / norm;
  }
  KORMathVector v = KORMathVector(a, b, c) ^ KORMathVector(oU[0], oU[1], oU[2]);
  v.Normalize();
  oV[0] = v.GetX(), oV[1] = v.GetY(), oV[2] = v.GetZ();
}
} // namespace

KORExtractTangentAlongDirMk2::KORExtractTangentAlongDirMk2(KORGeoFactory* iFactory, KORCurve* iCurve,
                                                           const KORMathDirection& iDirection,
                                                           KORPointOnCurve* iStart, KORPointOnCurve* iEnd)
  : KORExtractTangentAlongDir(iFactory), _inputs(iCurve, iStart, iEnd)
{
  SetDirection(iDirection);
}

void KORExtractTangentAlongDirMk2::SetDirection(const KORMathDirection& iDirection)
{
  _direction[0] = iDirection.GetX();
  _direction[1] = iDirection.GetY();
  _direction[2] = iDirection.GetZ();
}

int KORExtractTangentAlongDirMk2::Run()
{
  KORParameterPlaneLogItem item;
  if (item.Opened())
    KORExtractTangentLog(*this, "    ", "->Run();");
  _points.Clear();
  _arcs.Clear();
  _accumulating = false;
  _inputs.Check("KORExtractTangentAlongDir");

  double u[3], v[3];
  OrthonormalPairAcross(_direction, u, v);
  KORCrvParam start, end;
  _inputs.GetParams(start, end);
  KORCurve* curve = _inputs.GetCurve();
  const KORLockScope<KORCurve> lock(curve);
  bool previousWasCurve = false;
  int junction = 0;
  for (long number = start.GetArcNumber(); number <= end.GetArcNumber(); ++number)
  {
    const KORMathFunctionX *x = nullptr, *y = nullptr, *z = nullptr;
    curve->GetEquation(number, x, y, z);
    const KORCurveTangentEquation equation(x, y, z, u, v);
    KORCrvLimits limits;
    curve->GetInternalMaxLimits(number, limits);
    const double low = number == start.GetArcNumber() ? start.GetLocalParam() : limits.GetLowLocalParam();
    const double high = number == end.GetArcNumber() ? end.GetLocalParam() : limits.GetHighLocalParam();
    const Arc arc{number, low, high, equation};

    KORMathSetOfPointsND roots(1);
    if (!FindRoots(arc, ComputeSqTol(arc), roots))
    {
      SeekCurves(arc, previousWasCurve, junction);
      previousWasCurve = true;
      junction = 1;
      continue;
    }
    SeekPoints(arc, roots, junction);
    if (_accumulating)
    {
      StoreAccumulated();
      previousWasCurve = false;
    }
  }
  StoreAccumulated();
  return 0;
}

bool KORExtractTangentAlongDirMk2::FindRoots(const Arc& iArc, double iTolerance, KORMathSetOfPointsND& oRoots) const
{
  const KORMathAttrDoubleValue tolerance(AttrFunctionXAbsoluteTolerance, iTolerance);
  const KORMathAttrList options(tolerance);
  return iArc.equation.Solve(KORMathInterval(iArc.low, iArc.high), oRoots, &options) == 0;
}

double KORExtractTangentAlongDirMk2::ComputeSqTol(const Arc& iArc) const
{
  double sum = 0.0;
  for (int k = 0; k < 50; ++k)
    sum += iArc.equation.SquareSpeed(iArc.low + k * 0.02 * (iArc.high - iArc.low));
  const double sine = std::sin(_angularTol);
  return sine * sine * 0.02 * sum;
}

void KORExtractTangentAlongDirMk2::SeekPoints(const Arc& iArc, const KORMathSetOfPointsND& iRoots, int& ioJunction)
{
  const KORCurve* curve = _inputs.GetCurve();
  const double sine = std::sin(_angularTol);
  const double resolution = GetFactory()->GetResolution();
  const int junctionIn = ioJunction;
  ioJunction = 0;
  bool startTaken = false;
  bool endMarked = false;
  for (long k = 0; k < iRoots.GetNumberOfPoints(); ++k)
  {
    const double t = iRoots.GetPoint(k)[0];
    const double speed = iArc.equation.SquareSpeed(t);
    const double tol = speed * sine * sine * (1.0 + KOREpsilon);
    if (iArc.equation.Eval(t) - tol > KOREpsilon || speed <= resolution * resolution)
      continue;
    KORCrvParam param;
    if ((t - iArc.low) * (t - iArc.low) * speed < tol)
    {
      // A root on the start is the end root of the arc before when that one stored it.
      if (!startTaken && junctionIn == 0)
      {
        curve->CreateParam(iArc.low, iArc.number, param);
        _points.Add(param);
      }
      startTaken = true;
      continue;
    }
    if ((iArc.high - t) * (iArc.high - t) * speed < tol)
    {
      endMarked = true;
      continue;
    }
    curve->CreateParam(t, iArc.number, param);
    _points.Add(param);
  }
  if (!endMarked)
    return;
  KORCrvParam param;
  curve->CreateParam(iArc.high, iArc.number, param);
  _points.Add(param);
  ioJunction = 1;
}

void KORExtractTangentAlongDirMk2::SeekCurves(const Arc& iArc, bool iPreviousWasCurve, int iJunction)
{
  KORCrvParam low, high;
  const KORCurve* curve = _inputs.GetCurve();
  curve->CreateParam(iArc.low, iArc.number, low);
  curve->CreateParam(iArc.high, iArc.number, high);
  const KORCrvLimits limits(low, high, KORNoVerification);
  if (iPreviousWasCurve && _accumulating)
  {
    const KORCrvLimits previous = _accumulated;
    _accumulated.SetToUnion(previous, limits);
    return;
  }
  if (iJunction)
    _points.RemoveHead();
  _accumulated = limits;
  _accumulating = true;
}

void KORExtractTangentAlongDirMk2::StoreAccumulated()
{
  if (!_accumulating)
    return;
  _arcs.Add(_accumulated);
  _accumulating = false;
}

long KORExtractTangentAlongDirMk2::GetNumberOfPoints()
{
  return KORExtractTangentCount(*this, _points, "->GetNumberOfPoints ();");
}

long KORExtractTangentAlongDirMk2::GetNumberOfCurves()
{
  return KORExtractTangentCount(*this, _arcs, "->GetNumberOfCurves ();");
}

void KORExtractTangentAlongDirMk2::BeginningPoint()
{
  KORExtractTangentBeginning(*this, _points, "->BeginningPoint();");
}

unsigned char KORExtractTangentAlongDirMk2::NextPoint()
{
  return KORExtractTangentNext(*this, _points, "->NextPoint();");
}

KORPointOnCurve* KORExtractTangentAlongDirMk2::GetPointOnCurve()
{
  return KORExtractTangentPointOnCurve(*this, _inputs, _points);
}

void KORExtractTangentAlongDirMk2::BeginningCurve()
{
  KORExtractTangentBeginning(*this, _arcs, "->BeginningCurve();");
}

unsigned char KORExtractTangentAlongDirMk2::NextCurve()
{
  return KORExtractTangentNext(*this, _arcs, "->NextCurve();");
}

void KORExtractTangentAlongDirMk2::GetPartOfCurves(KORCrvLimits& oLimits)
{
  const KORExtractTangentResult* current = _arcs.GetCurrent();
  if (!current)
    KORGeoOpeThrowInputError(0x20005, "NextCurve", "GetPartOfCurves");
  oLimits = current->GetLimits();
}
