#include "KOROffsetSurfaceTOVFunctionXY.h"

#include "KORClassNameMacros.h"
#include "KORMathConstants.h"
#include "KORMathIntervalND.h"
#include "KORMathVector.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace
{
// Grid nodes kept on the stack.
constexpr long kOffsetGridStackNodes = 12;

// Node i of n from low to high, the last exactly at high (the low end alone below two nodes).
double OffsetGridAbscissa(const KORMathInterval& iRange, long iNode, long iCount)
{
  if (iCount < 2)
    return iRange.GetLow();
  if (iNode == iCount - 1)
    return iRange.GetHigh();
  return iRange.GetLow() + static_cast<double>(iNode) * (iRange.GetHigh() - iRange.GetLow()) /
                             static_cast<double>(iCount - 1);
}

double OffsetComponent(const KORMathVector& iVector, long iCoordinate)
{
  return iCoordinate == 0 ? iVector.GetX() : (iCoordinate == 1 ? iVector.GetY() : iVector.GetZ());
}
} // namespace

KOROffsetSurfaceTOVFunctionXY::KOROffsetSurfaceTOVFunctionXY(const KORMathFunctionXY* iX, const KORMathFunctionXY* iY,
                                                             const KORMathFunctionXY* iZ, double iOffset,
                                                             long iCoordinate, double iCenterU, double iCenterV)
  : _functions{iX, iY, iZ}, _offset(iOffset), _coordinate(iCoordinate < 0 || iCoordinate > 2 ? 0 : iCoordinate),
    _centerU(iCenterU), _centerV(iCenterV)
{
  _normal.SetEquations(iX, iY, iZ);
  _normal.SetDomainCenter(iCenterU, iCenterV);
}

KOROffsetSurfaceTOVFunctionXY::~KOROffsetSurfaceTOVFunctionXY() = default;

KORImplementIsA(KOROffsetSurfaceTOVFunctionXY, KORMathFunctionXY)

int KOROffsetSurfaceTOVFunctionXY::IsOption(long iMask) const { return iMask == (iMask & 7) ? 1 : 0; }

KORMathFunctionXY* KOROffsetSurfaceTOVFunctionXY::Duplicate() const
{
  return new KOROffsetSurfaceTOVFunctionXY(_functions[0], _functions[1], _functions[2], _offset, _coordinate, _centerU,
                                           _centerV);
}

KORMathFunctionXY* KOROffsetSurfaceTOVFunctionXY::DeepDuplicate() const
{
  std::unique_ptr<KORMathFunctionXY> copies[3];
  for (int c = 0; c < 3; ++c)
    copies[c].reset(_functions[c] ? _functions[c]->DeepDuplicate() : nullptr);
  auto* copy = new KOROffsetSurfaceTOVFunctionXY(copies[0].get(), copies[1].get(), copies[2].get(), _offset,
                                                 _coordinate, _centerU, _centerV);
  for (int c = 0; c < 3; ++c)
    copy->_owned[c] = std::move(copies[c]);
  return copy;
}

// --- Point evaluations -------------------------------------------------------------------------

KOROffsetSurfaceTOVFunctionXY::Values KOROffsetSurfaceTOVFunctionXY::EvalAt(double iU, double iV, long iMask) const
{
  Values values;
  const KORMathFunctionXY* s = _functions[_coordinate];
  if (!s)
    return values;
  // The coordinate's own part; the normal calculator reads the three functions itself.
  s->Eval(iU, iV, iMask & 7, &values.f, &values.fu, &values.fv, &values.fuu, &values.fuv, &values.fvv);
  if (_offset == 0.0)
    return values;
  KORMathVector n;
  KORMathVector nu;
  KORMathVector nv;
  KORMathVector nuu;
  KORMathVector nuv;
  KORMathVector nvv;
  if (iMask & OptionSecondDeriv)
    _normal.EvalNormalDerivAndSecondDeriv(iU, iV, n, nu, nv, nuu, nuv, nvv);
  else if (iMask & OptionFirstDeriv)
    _normal.EvalNormalAndDeriv(iU, iV, n, nu, nv);
  else
    _normal.EvalNormal(iU, iV, n);
  values.f += _offset * OffsetComponent(n, _coordinate);
  values.fu += _offset * OffsetComponent(nu, _coordinate);
  values.fv += _offset * OffsetComponent(nv, _coordinate);
  values.fuu += _offset * OffsetComponent(nuu, _coordinate);
  values.fuv += _offset * OffsetComponent(nuv, _coordinate);
  values.fvv += _offset * OffsetComponent(nvv, _coordinate);
  return values;
}

double KOROffsetSurfaceTOVFunctionXY::Eval(const double& iX, const double& iY) const
{
  return EvalAt(iX, iY, OptionValue).f;
}

void KOROffsetSurfaceTOVFunctionXY::Eval(const double& iX, const double& iY, long iMask, double* oF, double* oFx,
                                         double* oFy, double* oFxx, double* oFxy, double* oFyy) const
{
  const Values values = EvalAt(iX, iY, iMask);
  const auto put = [](double* oTarget, double iValue) {
    if (oTarget)
      *oTarget = iValue;
  };
  if (iMask & OptionValue)
    put(oF, values.f);
  if (iMask & OptionFirstDeriv)
  {
    put(oFx, values.fu);
    put(oFy, values.fv);
  }
  if (iMask & OptionSecondDeriv)
  {
    put(oFxx, values.fuu);
    put(oFxy, values.fuv);
    put(oFyy, values.fvv);
  }
}

double KOROffsetSurfaceTOVFunctionXY::EvalFirstDerivX(const double& iX, const double& iY) const
{
  return EvalAt(iX, iY, OptionFirstDeriv).fu;
}

double KOROffsetSurfaceTOVFunctionXY::EvalFirstDerivY(const double& iX, const double& iY) const
{
  return EvalAt(iX, iY, OptionFirstDeriv).fv;
}

double KOROffsetSurfaceTOVFunctionXY::EvalSecondDerivX2(const double& iX, const double& iY) const
{
  return EvalAt(iX, iY, OptionSecondDeriv).fuu;
}

double KOROffsetSurfaceTOVFunctionXY::EvalSecondDerivXY(const double& iX, const double& iY) const
{
  return EvalAt(iX, iY, OptionSecondDeriv).fuv;
}

double KOROffsetSurfaceTOVFunctionXY::EvalSecondDerivY2(const double& iX, const double& iY) const
{
  return EvalAt(iX, iY, OptionSecondDeriv).fvv;
}

// --- Interval image ----------------------------------------------------------------------------

KORMathInterval KOROffsetSurfaceTOVFunctionXY::Eval(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  const KORMathFunctionXY* s = _functions[_coordinate];
  if (!s || !_functions[0] || !_functions[1] || !_functions[2])
    return KORMathInterval::WholeLine();
  const KORMathInterval image = s->Eval(iX, iY);
  if (_offset == 0.0)
    return image;
  KORMathInterval du[3];
  KORMathInterval dv[3];
  for (int c = 0; c < 3; ++c)
    _functions[c]->Eval(iX, iY, OptionIntervalFirstDeriv, nullptr, &du[c], &dv[c], nullptr, nullptr, nullptr);
  const KORMathInterval cross[3] = {du[1] * dv[2] - dv[1] * du[2], du[2] * dv[0] - dv[2] * du[0],
                                    du[0] * dv[1] - dv[0] * du[1]};
  KORMathInterval length = (cross[0].Square() + cross[1].Square() + cross[2].Square()).Sqrt();
  if (length.IsEmpty())
    length = KORMathInterval(KOREpsg, KOREpsg);
  if (length.GetLow() < KOREpsg)
    length.SetLow(KOREpsg);
  if (length.GetHigh() < KOREpsg)
    length.SetHigh(KOREpsg);
  const KORMathInterval component = (cross[_coordinate] / length).Intersection(KORMathInterval(-1.0, 1.0));
  // A component that cannot be bounded is at most one in size.
  const KORMathInterval bounded = component.IsEmpty() ? KORMathInterval(-1.0, 1.0) : component;
  return image + _offset * bounded;
}

// --- Grid --------------------------------------------------------------------------------------

void KOROffsetSurfaceTOVFunctionXY::Eval(const KORMathIntervalND& iBox, const long* iCounts, long iMask, double* oF,
                                         double* oFx, double* oFy, double* oFxx, double* oFxy, double* oFyy) const
{
  if (iMask & OptionSecondDeriv)
  {
    KORMathFunctionXY::Eval(iBox, iCounts, iMask, oF, oFx, oFy, oFxx, oFxy, oFyy);
    return;
  }
  if (!iCounts || iBox.GetDimension() < 2 || iCounts[0] <= 0 || iCounts[1] <= 0 || !_functions[0] ||
      !_functions[1] || !_functions[2])
    return;
  const long countU = iCounts[0];
  const long countV = iCounts[1];
  const long nodes = countU * countV;
  const bool withDerivs = (iMask & OptionFirstDeriv) != 0;
  // Per coordinate: value, u, v, uu, uv, vv.
  constexpr int kSlots = 6;
  double stackStorage[3 * kSlots * kOffsetGridStackNodes];
  std::vector<double> heapStorage;
  double* storage = stackStorage;
  if (nodes > kOffsetGridStackNodes)
  {
    heapStorage.assign(static_cast<std::size_t>(3 * kSlots * nodes), 0.0);
    storage = heapStorage.data();
  }
  const auto slot = [&](int iCoordinate, int iSlot) { return storage + (iCoordinate * kSlots + iSlot) * nodes; };
  const long mask = withDerivs ? (OptionValue | OptionFirstDeriv | OptionSecondDeriv) : (OptionValue | OptionFirstDeriv);
  for (int c = 0; c < 3; ++c)
    _functions[c]->Eval(iBox, iCounts, mask, slot(c, 0), slot(c, 1), slot(c, 2), withDerivs ? slot(c, 3) : nullptr,
                        withDerivs ? slot(c, 4) : nullptr, withDerivs ? slot(c, 5) : nullptr);
  const auto vectorAt = [&](int iSlot, long iNode) {
    return KORMathVector(slot(0, iSlot)[iNode], slot(1, iSlot)[iNode], slot(2, iSlot)[iNode]);
  };
  for (long i = 0; i < countU; ++i)
    for (long j = 0; j < countV; ++j)
    {
      const long node = i * countV + j;
      const KORMathVector su = vectorAt(1, node);
      const KORMathVector sv = vectorAt(2, node);
      const double u = OffsetGridAbscissa(iBox.GetInterval(0), i, countU);
      const double v = OffsetGridAbscissa(iBox.GetInterval(1), j, countV);
      KORMathVector n;
      KORMathVector nu;
      KORMathVector nv;
      if (withDerivs)
        _normal.EvalNormalAndDeriv(u, v, n, nu, nv);
      else
        _normal.EvalNormal(u, v, n, su, sv);
      const double* s = slot(_coordinate, 0);
      if ((iMask & OptionValue) && oF)
        oF[node] = s[node] + _offset * OffsetComponent(n, _coordinate);
      if (withDerivs && oFx)
        oFx[node] = slot(_coordinate, 1)[node] + _offset * OffsetComponent(nu, _coordinate);
      if (withDerivs && oFy)
        oFy[node] = slot(_coordinate, 2)[node] + _offset * OffsetComponent(nv, _coordinate);
    }
}
