#include "KORFairingSurMk2.h"

#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathPoint.h"
#include "KORNurbsBasisMatrices.h"
#include "KORNurbsSurface.h"
#include "Support/KORFrFRunAtCreation.h"

#include <cmath>

namespace
{
double NetFairTrace(const KORMathNxNFullSymMatrix& iMatrix)
{
  double trace = 0.0;
  for (long i = 0; i < iMatrix.GetDimension(); ++i)
    trace += iMatrix.GetCoef(i, i);
  return trace;
}

void NetFairCheckFactor(double iFactor)
{
  if (!std::isfinite(iFactor))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "SmoothingFactor");
}

size_t NetFairIndex(long i, long j, long iColumns, long c) { return static_cast<size_t>((i * iColumns + j) * 3 + c); }
} // namespace

KORFairingSurMk2::KORFairingSurMk2(KORGeoFactory* iFactory, KORNurbsSurface* iSurface, double iSmoothingFactor)
    : _surface(iSurface), _factory(iFactory)
{
  if (!_factory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFairingSur", "KORGeoFactory");
  if (!_surface)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFairingSur", "KORNurbsSurface");
  NetFairCheckFactor(iSmoothingFactor);
  if (iSmoothingFactor < 0.0)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "SmoothingFactor");
  BuildGram(_surface->GetKnotVectorU(), _u);
  BuildGram(_surface->GetKnotVectorV(), _v);
  // Without inner poles in a direction there is nothing to fair.
  if (_u.count < 3 || _v.count < 3)
    return;
  BuildWorking(iSmoothingFactor * _u.normalisation, _u);
  BuildWorking(iSmoothingFactor * _v.normalisation, _v);
  const size_t all = static_cast<size_t>(_u.count * _v.count * 3);
  _poles.assign(all, 0.0);
  _boundary.assign(all, 0.0);
  _half.assign(static_cast<size_t>((_u.count - 2) * _v.count * 3), 0.0);
  _inner.assign(static_cast<size_t>((_u.count - 2) * (_v.count - 2) * 3), 0.0);
  _solved.assign(_inner.size(), 0.0);
}

void KORFairingSurMk2::BuildGram(const KORKnotVector* iKnots, Direction& oDirection)
{
  oDirection.count = iKnots->GetNumberOfControlPoints();
  if (oDirection.count < 3)
    return;
  oDirection.gram = KORMathNxNFullSymMatrix(oDirection.count);
  oDirection.third = KORMathNxNFullSymMatrix(oDirection.count);
  L2NormForCrv(iKnots, &oDirection.gram, nullptr, nullptr, &oDirection.third);
  // Degrees 2 and below have no third derivative: the factor then acts through d^6 alone.
  const double degree6 = std::pow(static_cast<double>(iKnots->GetDegree()), 6.0);
  const double traceThird = NetFairTrace(oDirection.third);
  oDirection.normalisation =
      traceThird > KOREpsg ? degree6 * 0.1 * NetFairTrace(oDirection.gram) / traceThird : degree6 * 0.1;
}

void KORFairingSurMk2::BuildWorking(double iWeight, Direction& ioDirection)
{
  const long n = ioDirection.count;
  KORMathNxNFullSymMatrix mixed(n);
  for (long i = 0; i < n; ++i)
    for (long j = i; j < n; ++j)
      mixed.SetCoef(i, j, ioDirection.gram.GetCoef(i, j) + iWeight * ioDirection.third.GetCoef(i, j));
  KORMathNxNFullSymMatrix inner(n - 2);
  for (long i = 0; i < n - 2; ++i)
    for (long j = i; j < n - 2; ++j)
      inner.SetCoef(i, j, mixed.GetCoef(i + 1, j + 1));
  KORMathNxNFullSymMatrix inverse(n - 2);
  if (!std::isfinite(iWeight) || inner.InverseCholesky(inverse) != 0)
    KORFrFRaise(0x2000c, __FILE__, __LINE__);
  ioDirection.weight = iWeight;
  ioDirection.mixed = mixed;
  ioDirection.innerInverse = inverse;
}

void KORFairingSurMk2::SetSmoothingFactor(double iFactor)
{
  NetFairCheckFactor(iFactor);
  if (iFactor < 0.0 || _u.count < 3 || _v.count < 3)
    return;
  const double weightU = iFactor * _u.normalisation, weightV = iFactor * _v.normalisation;
  if (std::fabs(weightU - _u.weight) < KOREpsg && std::fabs(weightV - _v.weight) < KOREpsg)
    return;
  // Both directions change together or neither does.
  Direction u = _u, v = _v;
  BuildWorking(weightU, u);
  BuildWorking(weightV, v);
  _u = std::move(u);
  _v = std::move(v);
}

void KORFairingSurMk2::AddSandwich(const KORMathNxNFullSymMatrix& iLeft, const KORMathNxNFullSymMatrix& iRight,
                                   const std::vector<double>& iGrid, double iSign, std::vector<double>& ioInner)
{
  const long nU = _u.count, nV = _v.count;
  for (long i = 1; i < nU - 1; ++i)
    for (long j = 0; j < nV; ++j)
      for (long c = 0; c < 3; ++c)
      {
        double sum = 0.0;
        for (long k = 0; k < nU; ++k)
          sum += iLeft.GetCoef(i, k) * iGrid[NetFairIndex(k, j, nV, c)];
        _half[NetFairIndex(i - 1, j, nV, c)] = sum;
      }
  for (long i = 0; i < nU - 2; ++i)
    for (long j = 1; j < nV - 1; ++j)
      for (long c = 0; c < 3; ++c)
      {
        double sum = 0.0;
        for (long l = 0; l < nV; ++l)
          sum += _half[NetFairIndex(i, l, nV, c)] * iRight.GetCoef(l, j);
        ioInner[NetFairIndex(i, j - 1, nV - 2, c)] += iSign * sum;
      }
}

void KORFairingSurMk2::Run()
{
  const long nU = _u.count, nV = _v.count;
  if (nU < 3 || nV < 3)
    return;
  if (_surface->GetKnotVectorU()->GetNumberOfControlPoints() != nU ||
      _surface->GetKnotVectorV()->GetNumberOfControlPoints() != nV)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "NumberOfControlPoints");
  KORMathPoint pole;
  for (long i = 0; i < nU; ++i)
    for (long j = 0; j < nV; ++j)
    {
      _surface->GetOneControlPoint(i + 1, j + 1, pole);
      pole.GetCoord(&_poles[NetFairIndex(i, j, nV, 0)]);
      const bool border = i == 0 || j == 0 || i == nU - 1 || j == nV - 1;
      for (long c = 0; c < 3; ++c)
        _boundary[NetFairIndex(i, j, nV, c)] = border ? _poles[NetFairIndex(i, j, nV, c)] : 0.0;
    }
  // The inner poles X solve [(M0U + wU M3U) (X + B) (M0V + wV M3V)]_inner = [M0U P M0V]_inner, B the
  // border poles.
  std::fill(_inner.begin(), _inner.end(), 0.0);
  AddSandwich(_u.gram, _v.gram, _poles, 1.0, _inner);
  AddSandwich(_u.mixed, _v.mixed, _boundary, -1.0, _inner);
  const long iU = nU - 2, iV = nV - 2;
  for (long i = 0; i < iU; ++i)
    for (long j = 0; j < iV; ++j)
      for (long c = 0; c < 3; ++c)
      {
        double sum = 0.0;
        for (long k = 0; k < iU; ++k)
          sum += _u.innerInverse.GetCoef(i, k) * _inner[NetFairIndex(k, j, iV, c)];
        _half[NetFairIndex(i, j, iV, c)] = sum;
      }
  for (long i = 0; i < iU; ++i)
    for (long j = 0; j < iV; ++j)
      for (long c = 0; c < 3; ++c)
      {
        double sum = 0.0;
        for (long l = 0; l < iV; ++l)
          sum += _half[NetFairIndex(i, l, iV, c)] * _v.innerInverse.GetCoef(l, j);
        if (!std::isfinite(sum))
          KORFrFRaise(0x20008, __FILE__, __LINE__, "SmoothingFactor");
        _solved[NetFairIndex(i, j, iV, c)] = sum;
      }
  for (long i = 0; i < iU; ++i)
    for (long j = 0; j < iV; ++j)
      _surface->SetOneControlPoint(i + 2, j + 2, KORMathPoint(&_solved[NetFairIndex(i, j, iV, 0)]));
}

KORFairingSur* CreateFairingSur(KORGeoFactory* iFactory, KORNurbsSurface* iSurface, double iSmoothingFactor,
                                KORSkillValue iSkill)
{
  return KORFrFRunAtCreation<KORFairingSur>(new KORFairingSurMk2(iFactory, iSurface, iSmoothingFactor), iSkill);
}

void Remove(KORFairingSur*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
