#include "KORExtractTangentAcrossRevolDirMk2.h"

#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORLockScope.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector.h"
#include "KORTangentAcrossRevolDirEquation.h"
#include "ParameterPlane/KORParameterPlaneLogItem.h"

#include <algorithm>
#include <cmath>

KORExtractTangentAcrossRevolDirMk2::KORExtractTangentAcrossRevolDirMk2(KORGeoFactory* iFactory, KORCurve* iCurve,
                                                                       const KORMathPoint& iOrigin,
                                                                       const KORMathDirection& iDirection,
                                                                       KORPointOnCurve* iStart, KORPointOnCurve* iEnd)
  : KORExtractTangentAcrossRevolDir(iFactory), _inputs(iCurve, iStart, iEnd),
    _origin{iOrigin.GetX(), iOrigin.GetY(), iOrigin.GetZ()}
{
  SetDirection(iDirection);
}

void KORExtractTangentAcrossRevolDirMk2::SetDirection(const KORMathDirection& iDirection)
{
  _axis[0] = iDirection.GetX();
  _axis[1] = iDirection.GetY();
  _axis[2] = iDirection.GetZ();
}

int KORExtractTangentAcrossRevolDirMk2::Run()
{
  KORParameterPlaneLogItem item;
  if (item.Opened())
    KORExtractTangentLog(*this, "    ", "->Run();");
  _points.Clear();
  _inputs.Check("KORExtractTangentAcrossRevolDir");

  KORCrvParam start, end;
  _inputs.GetParams(start, end);
  KORCurve* curve = _inputs.GetCurve();
  const KORLockScope<KORCurve> lock(curve);
  const KORMathFunctionX *x = nullptr, *y = nullptr, *z = nullptr;
  curve->GetGlobalEquation(x, y, z);
  const KORTangentAcrossRevolDirEquation equation(x, y, z, _origin, _axis);
  KORMathSetOfPointsND minima(1);
  equation.Minimize(KORMathInterval(start.GetParam(), end.GetParam()), minima);
  SeekPoints(equation, minima);
  return 0;
}

void KORExtractTangentAcrossRevolDirMk2::SeekPoints(const KORTangentAcrossRevolDirEquation& iEquation,
                                                    const KORMathSetOfPointsND& iMinima)
{
  const double resolution = GetFactory()->GetResolution();
  const double squareResolution = resolution * resolution;
  const KORMathVector axis(_axis[0], _axis[1], _axis[2]);
  for (long k = 0; k < iMinima.GetNumberOfPoints(); ++k)
  {
    const double t = iMinima.GetPoint(k)[0];
    double w[3], first[3];
    iEquation.EvalFoot(t, w, first);
    KORMathVector toAxis(w[0], w[1], w[2]);
    const KORMathVector tangent(first[0], first[1], first[2]);
    if (toAxis.SquareNorm() <= squareResolution || tangent.SquareNorm() <= squareResolution)
      continue;
    toAxis.Normalize();
    const KORMathVector round = axis ^ toAxis;
    if (_angularTol > KOREpsilon)
    {
      const double angle = std::acos(std::clamp(round * tangent / std::sqrt(tangent.SquareNorm() * round.SquareNorm()),
                                                -1.0, 1.0));
      if (angle > _angularTol && angle < KORPI - _angularTol)
        continue;
    }
    else if (!tangent.IsParallel(round))
      continue;
    KORCrvParam param;
    _inputs.GetCurve()->CreateParam(t, param);
    _points.Add(param);
  }
}

long KORExtractTangentAcrossRevolDirMk2::GetNumberOfPoints()
{
  return KORExtractTangentCount(*this, _points, "->GetNumberOfPoints ();");
}

void KORExtractTangentAcrossRevolDirMk2::BeginningPoint()
{
  KORExtractTangentBeginning(*this, _points, "->BeginningPoint();");
}

unsigned char KORExtractTangentAcrossRevolDirMk2::NextPoint()
{
  return KORExtractTangentNext(*this, _points, "->NextPoint();");
}

KORPointOnCurve* KORExtractTangentAcrossRevolDirMk2::GetPointOnCurve()
{
  return KORExtractTangentPointOnCurve(*this, _inputs, _points);
}
