#include "KORMathSystemReturningPoints.h"

#include "KORMathFunctionXY.h"
#include "KORMathInterval.h"
#include "KORMathIntervalND.h"
#include "KORMathNxNFullMatrix.h"
#include "Systems/KORSystemSupport.h"

#include <cstring>

namespace
{
// A surface point with its first and second partials, in numbers or in intervals.
template <class T>
struct SurfaceJet
{
  T p[3], u[3], v[3], uu[3], uv[3], vv[3];
};

template <class T>
void Cross(const T* iA, const T* iB, T* oC)
{
  oC[0] = iA[1] * iB[2] - iA[2] * iB[1];
  oC[1] = iA[2] * iB[0] - iA[0] * iB[2];
  oC[2] = iA[0] * iB[1] - iA[1] * iB[0];
}

template <class T>
T Dot3(const T* iA, const T* iB)
{
  return iA[0] * iB[0] + iA[1] * iB[1] + iA[2] * iB[2];
}

// S1 - S2 and S1v . N2 with N2 = S2u x S2v; with oJacobian, their derivatives in (u1, v1, u2, v2).
template <class T>
void ReturningEquations(const SurfaceJet<T>& iFirst, const SurfaceJet<T>& iSecond, T* oF, T* oJacobian)
{
  T normal[3];
  Cross(iSecond.u, iSecond.v, normal);
  for (int i = 0; i < 3; ++i)
    oF[i] = iFirst.p[i] - iSecond.p[i];
  oF[3] = Dot3(iFirst.v, normal);
  if (!oJacobian)
    return;
  for (int i = 0; i < 3; ++i)
  {
    oJacobian[4 * i] = iFirst.u[i];
    oJacobian[4 * i + 1] = iFirst.v[i];
    oJacobian[4 * i + 2] = -iSecond.u[i];
    oJacobian[4 * i + 3] = -iSecond.v[i];
  }
  T a[3], b[3], alongU[3], alongV[3];
  Cross(iSecond.uu, iSecond.v, a);
  Cross(iSecond.u, iSecond.uv, b);
  for (int i = 0; i < 3; ++i)
    alongU[i] = a[i] + b[i];
  Cross(iSecond.uv, iSecond.v, a);
  Cross(iSecond.u, iSecond.vv, b);
  for (int i = 0; i < 3; ++i)
    alongV[i] = a[i] + b[i];
  oJacobian[12] = Dot3(iFirst.uv, normal);
  oJacobian[13] = Dot3(iFirst.vv, normal);
  oJacobian[14] = Dot3(iFirst.v, alongU);
  oJacobian[15] = Dot3(iFirst.v, alongV);
}

void PointJet(const KORMathFunctionXY* const* iFunctions, double iU, double iV, SurfaceJet<double>& oJet)
{
  const long all = KORMathFunctionXY::OptionValue | KORMathFunctionXY::OptionFirstDeriv |
                   KORMathFunctionXY::OptionSecondDeriv;
  for (int i = 0; i < 3; ++i)
    iFunctions[i]->Eval(iU, iV, all, &oJet.p[i], &oJet.u[i], &oJet.v[i], &oJet.uu[i], &oJet.uv[i], &oJet.vv[i]);
}

void BoxJet(const KORMathFunctionXY* const* iFunctions, const KORMathInterval& iU, const KORMathInterval& iV,
            SurfaceJet<KORMathInterval>& oJet)
{
  const long all = KORMathFunctionXY::OptionIntervalValue | KORMathFunctionXY::OptionIntervalFirstDeriv |
                   KORMathFunctionXY::OptionIntervalSecondDeriv;
  for (int i = 0; i < 3; ++i)
    iFunctions[i]->Eval(iU, iV, all, &oJet.p[i], &oJet.u[i], &oJet.v[i], &oJet.uu[i], &oJet.uv[i], &oJet.vv[i]);
}
} // namespace

KORMathSystemReturningPoints::KORMathSystemReturningPoints(const KORMathFunctionXY* iX1, const KORMathFunctionXY* iY1,
                                                           const KORMathFunctionXY* iZ1, const KORMathFunctionXY* iX2,
                                                           const KORMathFunctionXY* iY2, const KORMathFunctionXY* iZ2)
  : KORMathSystem(4)
  , _functions{iX1, iY1, iZ1, iX2, iY2, iZ2}
{
  for (const KORMathFunctionXY* function : _functions)
    KORRequireSystemDimension(function != nullptr, "KORMathSystemReturningPoints");
}

void KORMathSystemReturningPoints::Eval(const double* iX, double* oF) const
{
  Eval(iX, oF, nullptr);
}

void KORMathSystemReturningPoints::Eval(const double* iX, double* oF, KORMathNxNFullMatrix* oJacobian) const
{
  SurfaceJet<double> first;
  SurfaceJet<double> second;
  PointJet(_functions, iX[0], iX[1], first);
  PointJet(_functions + 3, iX[2], iX[3], second);
  double jacobian[16];
  ReturningEquations(first, second, oF, oJacobian ? jacobian : nullptr);
  if (!oJacobian)
    return;
  if (oJacobian->GetDimension() != 4)
    oJacobian->Resize(4);
  oJacobian->SetCoefs(0, 15, jacobian);
}

void KORMathSystemReturningPoints::EvalJacobian(const double* iX, KORMathNxNFullMatrix* oJacobian) const
{
  double values[4];
  Eval(iX, values, oJacobian);
}

int KORMathSystemReturningPoints::IsOption(long iMask) const
{
  const long intervals = KORMathFunctionXY::OptionIntervalValue | KORMathFunctionXY::OptionIntervalFirstDeriv |
                         KORMathFunctionXY::OptionIntervalSecondDeriv;
  for (const KORMathFunctionXY* function : _functions)
    if (!function->IsOption(intervals))
      return KORMathSystem::IsOption(iMask);
  return (iMask & ~(0xfL | OptionIntervalValue | OptionIntervalJacobian)) == 0;
}

void KORMathSystemReturningPoints::EvalOnBox(const KORMathIntervalND& iBox, KORMathInterval* oF,
                                             KORMathInterval* oJacobian) const
{
  SurfaceJet<KORMathInterval> first;
  SurfaceJet<KORMathInterval> second;
  BoxJet(_functions, iBox.GetInterval(0), iBox.GetInterval(1), first);
  BoxJet(_functions + 3, iBox.GetInterval(2), iBox.GetInterval(3), second);
  ReturningEquations(first, second, oF, oJacobian);
}

int KORMathSystemReturningPoints::IsAKindOf(const char* iClassName) const
{
  return (iClassName && std::strcmp(iClassName, "KORMathSystemReturningPoints") == 0) ||
         KORMathSystem::IsAKindOf(iClassName);
}

const char* KORMathSystemReturningPoints::IsA() const
{
  return "KORMathSystemReturningPoints";
}
