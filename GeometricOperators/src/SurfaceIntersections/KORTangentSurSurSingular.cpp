#include "KORTangentSurSurSingular.h"

#include "Analysis/KOREquationUse.h"
#include "Distances/KORDistanceJets.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMath3x3Matrix.h"
#include "KORMathConstants.h"
#include "KORMathFunctionXY.h"
#include "KORMathVector.h"
#include "KORSurface.h"
#include "KORTOVOutput.h"

#include <cmath>

namespace
{
KORMathVector VectorOf(const double* iXYZ)
{
  return KORMathVector(iXYZ[0], iXYZ[1], iXYZ[2]);
}

// The step (du, dv) of a surface whose image Su du + Sv dv is the projection of iDirection on its
// tangent plane.
void ParameterStep(const double* iSu, const double* iSv, const double* iDirection, double& oDu, double& oDv)
{
  const double e = KORDot3(iSu, iSu), f = KORDot3(iSu, iSv), g = KORDot3(iSv, iSv);
  const double a = KORDot3(iSu, iDirection), b = KORDot3(iSv, iDirection);
  const double determinant = e * g - f * f;
  oDu = (g * a - f * b) / determinant;
  oDv = (e * b - f * a) / determinant;
}

// oNormal := Su x Sv; true when it is null against the partials.
bool IsDegenerate(const KORSurfacePointJet& iJet, double* oNormal)
{
  KORCross3(iJet.u, iJet.v, oNormal);
  return (KORDot3(iJet.u, iJet.u) * KORDot3(iJet.v, iJet.v) + 1.0) * KORSquareEpsg > KORDot3(oNormal, oNormal);
}

void Normalise(double* ioTangent)
{
  const double length = std::sqrt(ioTangent[0] * ioTangent[0] + ioTangent[1] * ioTangent[1] +
                                  ioTangent[2] * ioTangent[2] + ioTangent[3] * ioTangent[3]);
  for (int i = 0; i < 4; ++i)
    ioTangent[i] /= length;
}
} // namespace

KORTangentSurSurSingular::KORTangentSurSurSingular(KORGeoFactory* iFactory, KORSurface* iFirst,
                                                   const KORSurParam& iFirstParam, KORSurface* iSecond,
                                                   const KORSurParam& iSecondParam)
  : _factory(iFactory)
  , _first(iFirst)
  , _second(iSecond)
  , _firstPoint{iFirstParam.GetLocalParamU(), iFirstParam.GetLocalParamV(), iFirstParam.GetPatchNumberU(),
                iFirstParam.GetPatchNumberV()}
  , _secondPoint{iSecondParam.GetLocalParamU(), iSecondParam.GetLocalParamV(), iSecondParam.GetPatchNumberU(),
                 iSecondParam.GetPatchNumberV()}
{
}

void KORTangentSurSurSingular::Run()
{
  const KOREquationUse<KORSurface> firstUse(_first);
  const KOREquationUse<KORSurface> secondUse(_second);
  _count = Run2();
  // The tangents of this run are read from the first again.
  _current = -1;
}

bool KORTangentSurSurSingular::NextTangent()
{
  if (_current < _count)
    ++_current;
  return _current < _count;
}

void KORTangentSurSurSingular::GetTangent(double oTangent[4]) const
{
  if (_current < 0 || _current >= _count)
    KORGeoOpeThrowInputError(0x20005, "NextTangent", "GetTangent");
  for (int i = 0; i < 4; ++i)
    oTangent[i] = _tangents[_current][i];
}

long KORTangentSurSurSingular::Run2()
{
  const KORMathFunctionXY* firstEquations[3] = {};
  const KORMathFunctionXY* secondEquations[3] = {};
  _first->GetEquation(_firstPoint.patchU, _firstPoint.patchV, firstEquations[0], firstEquations[1],
                      firstEquations[2]);
  _second->GetEquation(_secondPoint.patchU, _secondPoint.patchV, secondEquations[0], secondEquations[1],
                       secondEquations[2]);
  KORSurfacePointJet s;
  KORSurfacePointJet t;
  s.Read(firstEquations, _firstPoint.u, _firstPoint.v, 0x7);
  t.Read(secondEquations, _secondPoint.u, _secondPoint.v, 0x7);

  // A surface without tangent plane at its point (a pole, a collapsed edge) gives no direction.
  double n[3], firstNormal[3];
  if (IsDegenerate(t, n) || IsDegenerate(s, firstNormal))
    return 0;
  const double squareN = KORDot3(n, n);
  // Normals apart by more than 0.001 radian: the surfaces cross, and one branch goes through.
  double cross[3];
  KORCross3(firstNormal, n, cross);
  const double squareFirst = KORDot3(firstNormal, firstNormal);
  if (KORDot3(cross, cross) > 1e-6 * squareFirst * squareN)
    return TransversalTangent(s.u, s.v, t.u, t.v, firstNormal, n);

  // The first surface's derivatives in the frame (Tu, Tv, N) of the second.
  KORMath3x3Matrix inverse;
  if (!KORMath3x3Matrix(VectorOf(t.u), VectorOf(t.v), VectorOf(n)).Inverse(inverse))
    return 0;
  const KORMathVector alongU = inverse * VectorOf(s.u);
  const KORMathVector alongV = inverse * VectorOf(s.v);
  const double a1 = alongU.GetX(), b1 = alongU.GetY();
  const double a2 = alongV.GetX(), b2 = alongV.GetY();
  KORTOVOutput::_std_out << s.u[0] - a1 * t.u[0] - b1 * t.v[0] << " " << s.u[1] - a1 * t.u[1] - b1 * t.v[1] << " "
                         << s.u[2] - a1 * t.u[2] - b1 * t.v[2] << KORTOVOutput::endl;
  KORTOVOutput::_std_out << s.v[0] - a2 * t.u[0] - b2 * t.v[0] << " " << s.v[1] - a2 * t.u[1] - b2 * t.v[1] << " "
                         << s.v[2] - a2 * t.u[2] - b2 * t.v[2] << KORTOVOutput::endl;

  // The second fundamental forms' difference on the first surface's steps (unnormalised normal).
  const double h1 = KORDot3(n, t.uu), h2 = KORDot3(n, t.uv), h3 = KORDot3(n, t.vv);
  const double a = KORDot3(n, s.uu) - a1 * a1 * h1 - 2.0 * a1 * b1 * h2 - b1 * b1 * h3;
  const double b = KORDot3(n, s.uv) - a1 * a2 * h1 - (a1 * b2 + b1 * a2) * h2 - b1 * b2 * h3;
  const double c = KORDot3(n, s.vv) - a2 * a2 * h1 - 2.0 * a2 * b2 * h2 - b2 * b2 * h3;
  const double resolution = _factory->GetResolution();
  if (resolution * resolution > a * a + b * b + c * c)
    return 0;
  double roots[2][2];
  const long count = SolveQuadraticForm(a, b, c, roots);
  for (long k = 0; k < count; ++k)
  {
    const double x = roots[k][0], y = roots[k][1];
    double* tangent = _tangents[k];
    tangent[0] = x;
    tangent[1] = y;
    tangent[2] = a1 * x + a2 * y;
    tangent[3] = b1 * x + b2 * y;
    Normalise(tangent);
  }
  return count;
}

long KORTangentSurSurSingular::TransversalTangent(const double* iFirstU, const double* iFirstV,
                                                  const double* iSecondU, const double* iSecondV,
                                                  const double* iFirstNormal, const double* iSecondNormal)
{
  double direction[3];
  KORCross3(iFirstNormal, iSecondNormal, direction);
  double* tangent = _tangents[0];
  ParameterStep(iFirstU, iFirstV, direction, tangent[0], tangent[1]);
  ParameterStep(iSecondU, iSecondV, direction, tangent[2], tangent[3]);
  Normalise(tangent);
  return 1;
}

long KORTangentSurSurSingular::SolveQuadraticForm(double iA, double iB, double iC, double oRoots[2][2])
{
  const double squareA = iA * iA, squareC = iC * iC;
  if (squareA + squareC < KOREpsg)
  {
    oRoots[0][0] = 1.0;
    oRoots[0][1] = 0.0;
    oRoots[1][0] = 0.0;
    oRoots[1][1] = 1.0;
    return 2;
  }
  const double discriminant = iB * iB - iA * iC;
  const double margin = KOREpsg * (squareA + iB * iB + squareC);
  if (discriminant < -margin)
    return 0;
  if (discriminant < margin)
  {
    oRoots[0][0] = squareA > squareC ? iB : -iC;
    oRoots[0][1] = squareA > squareC ? -iA : iB;
    return 1;
  }
  const double s = std::sqrt(discriminant);
  for (int k = 0; k < 2; ++k)
  {
    const double root = k == 0 ? iB + s : iB - s;
    oRoots[k][0] = squareA > squareC ? root : -iC;
    oRoots[k][1] = squareA > squareC ? -iA : root;
  }
  return 2;
}
