#include "KORRevolutionSurfaceTOVFunctionXY.h"

#include "KORClassNameMacros.h"
#include "KORMathFunctionX.h"
#include "KORMathIntervalND.h"

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace
{
constexpr const char* KORRevolutionFunctionName = "KORRevolutionSurfaceTOVFunctionXY";
// Work arrays of grid evaluations up to this many U nodes live on the stack.
constexpr long KORRevolutionGridBuffer = 12;
} // namespace

KORRevolutionSurfaceTOVFunctionXY::KORRevolutionSurfaceTOVFunctionXY(const Definition& iDefinition,
                                                                     const KORMathFunctionX* const iProfile[3])
  : _definition(iDefinition), _profile{iProfile[0], iProfile[1], iProfile[2]}
{
}

KORRevolutionSurfaceTOVFunctionXY::~KORRevolutionSurfaceTOVFunctionXY()
{
  if (!_owner)
    return;
  for (const KORMathFunctionX* function : _profile)
    delete function;
}

int KORRevolutionSurfaceTOVFunctionXY::IsOption(long iMask) const
{
  for (const KORMathFunctionX* function : _profile)
    if (!function || !function->IsOption(iMask))
      return 0;
  return 1;
}

KORImplementIsA(KORRevolutionSurfaceTOVFunctionXY, KORMathFunctionXY)

KORMathFunctionXY* KORRevolutionSurfaceTOVFunctionXY::Duplicate() const
{
  return new KORRevolutionSurfaceTOVFunctionXY(_definition, _profile);
}

KORMathFunctionXY* KORRevolutionSurfaceTOVFunctionXY::DeepDuplicate() const
{
  const KORMathFunctionX* copies[3] = {nullptr, nullptr, nullptr};
  for (int j = 0; j < 3; ++j)
    copies[j] = _profile[j] ? _profile[j]->DeepDuplicate() : nullptr;
  auto* copy = new KORRevolutionSurfaceTOVFunctionXY(_definition, copies);
  copy->_owner = true;
  return copy;
}

// --- Caches and sums ---------------------------------------------------------------------------------

void KORRevolutionSurfaceTOVFunctionXY::RefreshPoint(double iV) const
{
  if (iV == _v)
    return;
  _v = iV;
  _sin = std::sin(_definition.a * iV);
  _cos = std::cos(_definition.a * iV);
  ++_trigEvaluations;
}

void KORRevolutionSurfaceTOVFunctionXY::RefreshInterval(const KORMathInterval& iV) const
{
  if (iV == _vInterval)
    return;
  _vInterval = iV;
  const KORMathInterval angle = _definition.a * iV;
  _sinInterval = angle.Sin();
  _cosInterval = angle.Cos();
}

// The rows' products with the values are formed first, so that each value enters the interval
// forms once per row: c (M.d) + s (A.d) + N.d encloses far tighter than the sum of weighted terms.
template <class Value, class Trig>
Value KORRevolutionSurfaceTOVFunctionXY::Combine(Rows iRows, const Value iValues[3], const Trig& iC,
                                                 const Trig& iS) const
{
  Value m = iValues[0] * _definition.m[0] + iValues[1] * _definition.m[1] + iValues[2] * _definition.m[2];
  Value r = iValues[0] * _definition.rot[0] + iValues[1] * _definition.rot[1] + iValues[2] * _definition.rot[2];
  switch (iRows)
  {
  case Rows::Rotation:
    return iC * m + iS * r +
           (iValues[0] * _definition.n[0] + iValues[1] * _definition.n[1] + iValues[2] * _definition.n[2]);
  case Rows::FirstV:
    return iC * r - iS * m;
  case Rows::SecondV:
    return iC * m + iS * r;
  case Rows::ThirdV:
    break;
  }
  return iS * m - iC * r;
}

double KORRevolutionSurfaceTOVFunctionXY::Sum(Rows iRows, const double iValues[3]) const
{
  return Combine(iRows, iValues, _cos, _sin);
}

KORMathInterval KORRevolutionSurfaceTOVFunctionXY::Sum(Rows iRows, const KORMathInterval iValues[3]) const
{
  return Combine(iRows, iValues, _cosInterval, _sinInterval);
}

void KORRevolutionSurfaceTOVFunctionXY::ProfileValues(const double& iU, int iOrder, double oValues[3]) const
{
  for (int j = 0; j < 3; ++j)
  {
    switch (iOrder)
    {
    case 0:
      oValues[j] = _profile[j]->Eval(iU) - _definition.origin[j];
      break;
    case 1:
      oValues[j] = _profile[j]->EvalFirstDeriv(iU);
      break;
    case 2:
      oValues[j] = _profile[j]->EvalSecondDeriv(iU);
      break;
    default:
      oValues[j] = _profile[j]->EvalThirdDeriv(iU);
      break;
    }
  }
}

void KORRevolutionSurfaceTOVFunctionXY::ProfileValues(const KORMathInterval& iU, int iOrder,
                                                      KORMathInterval oValues[3]) const
{
  for (int j = 0; j < 3; ++j)
  {
    switch (iOrder)
    {
    case 0:
      oValues[j] = _profile[j]->Eval(iU) - _definition.origin[j];
      break;
    case 1:
      oValues[j] = _profile[j]->EvalFirstDeriv(iU);
      break;
    default:
      oValues[j] = _profile[j]->EvalSecondDeriv(iU);
      break;
    }
  }
}

// --- Point forms -------------------------------------------------------------------------------------

double KORRevolutionSurfaceTOVFunctionXY::Eval(const double& iX, const double& iY) const
{
  RefreshPoint(iY);
  double d[3];
  ProfileValues(iX, 0, d);
  return _definition.originK + Sum(Rows::Rotation, d);
}

double KORRevolutionSurfaceTOVFunctionXY::EvalFirstDerivX(const double& iX, const double& iY) const
{
  RefreshPoint(iY);
  double d[3];
  ProfileValues(iX, 1, d);
  return Sum(Rows::Rotation, d);
}

double KORRevolutionSurfaceTOVFunctionXY::EvalFirstDerivY(const double& iX, const double& iY) const
{
  RefreshPoint(iY);
  double d[3];
  ProfileValues(iX, 0, d);
  return _definition.a * Sum(Rows::FirstV, d);
}

double KORRevolutionSurfaceTOVFunctionXY::EvalSecondDerivX2(const double& iX, const double& iY) const
{
  RefreshPoint(iY);
  double d[3];
  ProfileValues(iX, 2, d);
  return Sum(Rows::Rotation, d);
}

double KORRevolutionSurfaceTOVFunctionXY::EvalSecondDerivXY(const double& iX, const double& iY) const
{
  RefreshPoint(iY);
  double d[3];
  ProfileValues(iX, 1, d);
  return _definition.a * Sum(Rows::FirstV, d);
}

double KORRevolutionSurfaceTOVFunctionXY::EvalSecondDerivY2(const double& iX, const double& iY) const
{
  RefreshPoint(iY);
  double d[3];
  ProfileValues(iX, 0, d);
  return -_definition.a * _definition.a * Sum(Rows::SecondV, d);
}

double KORRevolutionSurfaceTOVFunctionXY::EvalThirdDerivX3(const double& iX, const double& iY) const
{
  RefreshPoint(iY);
  double d[3];
  ProfileValues(iX, 3, d);
  return Sum(Rows::Rotation, d);
}

double KORRevolutionSurfaceTOVFunctionXY::EvalThirdDerivX2Y(const double& iX, const double& iY) const
{
  RefreshPoint(iY);
  double d[3];
  ProfileValues(iX, 2, d);
  return _definition.a * Sum(Rows::FirstV, d);
}

double KORRevolutionSurfaceTOVFunctionXY::EvalThirdDerivXY2(const double& iX, const double& iY) const
{
  RefreshPoint(iY);
  double d[3];
  ProfileValues(iX, 1, d);
  return -_definition.a * _definition.a * Sum(Rows::SecondV, d);
}

double KORRevolutionSurfaceTOVFunctionXY::EvalThirdDerivY3(const double& iX, const double& iY) const
{
  RefreshPoint(iY);
  double d[3];
  ProfileValues(iX, 0, d);
  return _definition.a * _definition.a * _definition.a * Sum(Rows::ThirdV, d);
}

void KORRevolutionSurfaceTOVFunctionXY::Eval(const double& iX, const double& iY, long iMask, double* oF,
                                             double* oFx, double* oFy, double* oFxx, double* oFxy,
                                             double* oFyy) const
{
  if (!(iMask & 7))
    return;
  RefreshPoint(iY);
  // One evaluation of each profile function, with the orders the mask needs.
  const long profileMask = 1 | ((iMask & 6) ? 2 : 0) | ((iMask & 4) ? 4 : 0);
  double d0[3] = {0.0, 0.0, 0.0};
  double d1[3] = {0.0, 0.0, 0.0};
  double d2[3] = {0.0, 0.0, 0.0};
  for (int j = 0; j < 3; ++j)
  {
    _profile[j]->Eval(iX, profileMask, &d0[j], &d1[j], &d2[j]);
    d0[j] -= _definition.origin[j];
  }
  const double a = _definition.a;
  if ((iMask & 1) && oF)
    *oF = _definition.originK + Sum(Rows::Rotation, d0);
  if (iMask & 2)
  {
    if (oFx)
      *oFx = Sum(Rows::Rotation, d1);
    if (oFy)
      *oFy = a * Sum(Rows::FirstV, d0);
  }
  if (iMask & 4)
  {
    if (oFxx)
      *oFxx = Sum(Rows::Rotation, d2);
    if (oFxy)
      *oFxy = a * Sum(Rows::FirstV, d1);
    if (oFyy)
      *oFyy = -a * a * Sum(Rows::SecondV, d0);
  }
}

// --- Grid form ---------------------------------------------------------------------------------------

void KORRevolutionSurfaceTOVFunctionXY::Eval(const KORMathIntervalND& iBox, const long* iCounts, long iMask,
                                             double* oF, double* oFx, double* oFy, double* oFxx, double* oFxy,
                                             double* oFyy) const
{
  if (!iCounts || iCounts[0] < 1 || iCounts[1] < 1 || iBox.GetDimension() < 2 || !(iMask & 7))
    return;
  const long nU = iCounts[0];
  const long nV = iCounts[1];
  const long profileMask = 1 | ((iMask & 6) ? 2 : 0) | ((iMask & 4) ? 4 : 0);
  // Per profile function: values (centred), first and second derivatives at the U nodes.
  std::array<double, 9 * KORRevolutionGridBuffer> local{};
  std::vector<double> allocated;
  double* work = local.data();
  if (nU > KORRevolutionGridBuffer)
  {
    allocated.resize(static_cast<std::size_t>(9 * nU));
    work = allocated.data();
  }
  double* values[3];
  double* first[3];
  double* second[3];
  for (int j = 0; j < 3; ++j)
  {
    values[j] = work + 3 * j * nU;
    first[j] = values[j] + nU;
    second[j] = first[j] + nU;
    _profile[j]->Eval(iBox.GetInterval(0), nU, profileMask, values[j], first[j], second[j]);
    for (long i = 0; i < nU; ++i)
      values[j][i] -= _definition.origin[j];
  }
  const double vMin = iBox.GetMin(1);
  const double vMax = iBox.GetMax(1);
  RefreshPoint(vMin);
  double c = _cos;
  double s = _sin;
  const double delta = nV > 1 ? _definition.a * (vMax - vMin) / static_cast<double>(nV - 1) : 0.0;
  const double cDelta = std::cos(delta);
  const double sDelta = std::sin(delta);
  const double a = _definition.a;
  for (long jV = 0; jV < nV; ++jV)
  {
    if (jV > 0 && jV == nV - 1)
    {
      // The last node directly, so that the recurrence does not drift.
      c = std::cos(a * vMax);
      s = std::sin(a * vMax);
    }
    else if (jV > 0)
    {
      const double next = c * cDelta - s * sDelta;
      s = s * cDelta + c * sDelta;
      c = next;
    }
    for (long iU = 0; iU < nU; ++iU)
    {
      const long index = iU * nV + jV;
      double d0[3];
      double d1[3];
      double d2[3];
      for (int j = 0; j < 3; ++j)
      {
        d0[j] = values[j][iU];
        d1[j] = first[j][iU];
        d2[j] = second[j][iU];
      }
      const auto sum = [&](Rows iRows, const double* iValues) { return Combine(iRows, iValues, c, s); };
      if ((iMask & 1) && oF)
        oF[index] = _definition.originK + sum(Rows::Rotation, d0);
      if (iMask & 2)
      {
        if (oFx)
          oFx[index] = sum(Rows::Rotation, d1);
        if (oFy)
          oFy[index] = a * sum(Rows::FirstV, d0);
      }
      if (iMask & 4)
      {
        if (oFxx)
          oFxx[index] = sum(Rows::Rotation, d2);
        if (oFxy)
          oFxy[index] = a * sum(Rows::FirstV, d1);
        if (oFyy)
          oFyy[index] = -a * a * sum(Rows::SecondV, d0);
      }
    }
  }
}

// --- Interval forms ----------------------------------------------------------------------------------

KORMathInterval KORRevolutionSurfaceTOVFunctionXY::Eval(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  RefreshInterval(iY);
  KORMathInterval d[3];
  ProfileValues(iX, 0, d);
  return _definition.originK + Sum(Rows::Rotation, d);
}

KORMathInterval KORRevolutionSurfaceTOVFunctionXY::EvalFirstDerivX(const KORMathInterval& iX,
                                                                   const KORMathInterval& iY) const
{
  RefreshInterval(iY);
  KORMathInterval d[3];
  ProfileValues(iX, 1, d);
  return Sum(Rows::Rotation, d);
}

KORMathInterval KORRevolutionSurfaceTOVFunctionXY::EvalFirstDerivY(const KORMathInterval& iX,
                                                                   const KORMathInterval& iY) const
{
  RefreshInterval(iY);
  KORMathInterval d[3];
  ProfileValues(iX, 0, d);
  return _definition.a * Sum(Rows::FirstV, d);
}

KORMathInterval KORRevolutionSurfaceTOVFunctionXY::EvalSecondDerivX2(const KORMathInterval& iX,
                                                                     const KORMathInterval& iY) const
{
  RefreshInterval(iY);
  KORMathInterval d[3];
  ProfileValues(iX, 2, d);
  return Sum(Rows::Rotation, d);
}

KORMathInterval KORRevolutionSurfaceTOVFunctionXY::EvalSecondDerivXY(const KORMathInterval& iX,
                                                                     const KORMathInterval& iY) const
{
  RefreshInterval(iY);
  KORMathInterval d[3];
  ProfileValues(iX, 1, d);
  return _definition.a * Sum(Rows::FirstV, d);
}

KORMathInterval KORRevolutionSurfaceTOVFunctionXY::EvalSecondDerivY2(const KORMathInterval& iX,
                                                                     const KORMathInterval& iY) const
{
  RefreshInterval(iY);
  KORMathInterval d[3];
  ProfileValues(iX, 0, d);
  return -(_definition.a * _definition.a) * Sum(Rows::SecondV, d);
}

// --- Combination -------------------------------------------------------------------------------------

KORMathFunctionXY* KORRevolutionSurfaceTOVFunctionXY::FormalCombination(long iCount,
                                                                         const KORMathFunctionXY* const* iFunctions,
                                                                         const double* iCoefficients,
                                                                         double iConstant) const
{
  if (iCount < 1 || !iFunctions || !iCoefficients)
    return nullptr;
  const auto* first = dynamic_cast<const KORRevolutionSurfaceTOVFunctionXY*>(iFunctions[0]);
  if (!first)
    return nullptr;
  Definition combined;
  combined.a = _definition.a;
  combined.originK = iConstant;
  for (int j = 0; j < 3; ++j)
    combined.origin[j] = first->_definition.origin[j];
  for (long i = 0; i < iCount; ++i)
  {
    const KORMathFunctionXY* function = iFunctions[i];
    if (!function || !function->IsAKindOf(KORRevolutionFunctionName))
      return nullptr;
    const auto* other = dynamic_cast<const KORRevolutionSurfaceTOVFunctionXY*>(function);
    if (!other)
      return nullptr;
    for (int j = 0; j < 3; ++j)
      if (other->_profile[j] != first->_profile[j] || other->_definition.origin[j] != first->_definition.origin[j])
        return nullptr;
    const double lambda = iCoefficients[i];
    combined.originK += lambda * other->_definition.originK;
    for (int j = 0; j < 3; ++j)
    {
      combined.m[j] += lambda * other->_definition.m[j];
      combined.rot[j] += lambda * other->_definition.rot[j];
      combined.n[j] += lambda * other->_definition.n[j];
    }
  }
  return new KORRevolutionSurfaceTOVFunctionXY(combined, first->_profile);
}
