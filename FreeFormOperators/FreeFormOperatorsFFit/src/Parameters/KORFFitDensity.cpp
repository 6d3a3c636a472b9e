#include "Parameters/KORFFitDensity.h"

#include "Numerics/KORFFitConventions.h"
#include "Solvers/KORFFitRoots.h"

#include <algorithm>
#include <cmath>

namespace
{
// The integral of the density from t_1 to the parameter at position x, from the cumulative array.
class KORFFitCumulative
{
public:
  KORFFitCumulative(long iN, const double* iT, const double* iF, const double* iC, bool iLinear)
    : _n(iN), _t(iT), _f(iF), _c(iC), _linear(iLinear)
  {
  }

  // Cell i (from 1) runs from point i to point i + 1.
  long CellOf(double iPosition) const
  {
    return std::clamp(static_cast<long>(std::floor(iPosition)), 1L, std::max(1L, _n - 1));
  }

  // The integral at the start of cell i (at t_i).
  double AtPoint(long iCell) const
  {
    if (iCell >= _n)
      return _c[_n - 1];
    const double h = _t[iCell] - _t[iCell - 1];
    const double fi = _f[iCell - 1];
    const double fj = _f[iCell];
    return _c[iCell - 1] - (_linear ? fi * h / 2. + (fj - fi) * h / 8. : fi * h / 2.);
  }

  // The integral from t_i to t_i + delta inside cell i.
  double InCell(long iCell, double iDelta) const
  {
    const double h = _t[iCell] - _t[iCell - 1];
    const double fi = _f[iCell - 1];
    const double fj = _f[iCell];
    if (_linear)
      return h > 0. ? fi * iDelta + (fj - fi) * iDelta * iDelta / (2. * h) : 0.;
    return iDelta <= h / 2. ? fi * iDelta : fi * h / 2. + fj * (iDelta - h / 2.);
  }

  double At(double iPosition) const
  {
    if (_n <= 1)
      return 0.;
    const double position = std::clamp(iPosition, 1., static_cast<double>(_n));
    const long cell = CellOf(position);
    const double h = _t[cell] - _t[cell - 1];
    return AtPoint(cell) + InCell(cell, (position - static_cast<double>(cell)) * h);
  }

  // The position in cell i where the integral from t_i reaches iMass.
  double Inside(long iCell, double iMass) const
  {
    const double h = _t[iCell] - _t[iCell - 1];
    if (!(h > 0.) || !(iMass > 0.))
      return static_cast<double>(iCell);
    const double fi = _f[iCell - 1];
    const double fj = _f[iCell];
    double delta = 0.;
    if (_linear)
    {
      double roots[4];
      int code = 0;
      FRFWLQUAD((fj - fi) / (2. * h), fi, -iMass, roots, code);
      delta = h;
      for (const double root : {roots[0], roots[2]})
        if (root >= -1e-15 * h && root <= h * (1. + 1e-15) && (code == 0 || code == 3))
          delta = std::min(delta, std::max(0., root));
    }
    else if (iMass <= fi * h / 2.)
      delta = fi > 0. ? iMass / fi : 0.;
    else
      delta = fj > 0. ? h / 2. + (iMass - fi * h / 2.) / fj : h / 2.;
    return static_cast<double>(iCell) + std::min(delta, h) / h;
  }

private:
  long _n;
  const double* _t;
  const double* _f;
  const double* _c;
  bool _linear;
};
} // namespace

int FRFWLCNLD(long iN, const double* iT, const double* iF, long iMode, double* ioC, double iA, double& ioB,
              double& ioValue, int& oError)
{
  oError = 0;
  const bool linear = (iMode & 8) != 0;
  if (!(iMode & 4))
  {
    double sum = 0.;
    for (long i = 0; i < iN; ++i)
    {
      const double left = i > 0 ? iT[i] - iT[i - 1] : 0.;
      const double right = i + 1 < iN ? iT[i + 1] - iT[i] : 0.;
      sum += iF[i] * (left + right) / 2.;
      ioC[i] = sum;
    }
    if (linear)
      for (long i = 0; i + 1 < iN; ++i)
        ioC[i] += (iF[i + 1] - iF[i]) * (iT[i + 1] - iT[i]) / 8.;
  }
  const KORFFitCumulative cumulative(iN, iT, iF, ioC, linear);
  if (iMode & 2)
  {
    if (KORFFitDensityInverse(iN, iT, iF, ioC, linear, iA, ioValue, ioB) != 0)
      return KORFFitFail(oError, KORFFitDegenerate, 1, "FRFWLCNLD ;");
    return 0;
  }
  if ((iMode & 1) || linear)
    ioValue = iA == ioB ? 0. : cumulative.At(ioB) - cumulative.At(iA);
  return 0;
}

double KORFFitDensityIntegral(long iN, const double* iT, const double* iF, const double* iC, bool iLinear, double iA,
                              double iB)
{
  if (iA == iB)
    return 0.;
  const KORFFitCumulative cumulative(iN, iT, iF, iC, iLinear);
  return cumulative.At(iB) - cumulative.At(iA);
}

int KORFFitDensityInverse(long iN, const double* iT, const double* iF, const double* iC, bool iLinear, double iA,
                          double iValue, double& oB)
{
  const KORFFitCumulative cumulative(iN, iT, iF, iC, iLinear);
  const double target = cumulative.At(iA) + iValue;
  for (long cell = cumulative.CellOf(iA); cell < iN; ++cell)
    if (target <= cumulative.AtPoint(cell + 1))
    {
      const double position = cumulative.Inside(cell, target - cumulative.AtPoint(cell));
      oB = std::clamp(std::max(position, iA), 1., static_cast<double>(iN));
      return 0;
    }
  const double total = iN > 0 ? iC[iN - 1] : 0.;
  if (target - total > 1e-15 * 100. * std::fabs(iValue))
    return 1;
  oB = static_cast<double>(std::max(1L, iN));
  return 0;
}

double KORFFitCellIntegral(long iN, const double* iT, const double* iF, const double* iC, long iPoint)
{
  if (iPoint > 1 && iPoint < iN)
    return iC[iPoint - 1] - iC[iPoint - 2];
  const double position = static_cast<double>(iPoint);
  return KORFFitDensityIntegral(iN, iT, iF, iC, true, std::max(1., position - 0.5),
                                std::min(static_cast<double>(iN), position + 0.5));
}

int FRFWLCWPT(long iN, const double* iT, const double* iF, const double* iC, double* oAbsolute, double* oWeights,
              int& oError)
{
  oError = 0;
  if (iN < 1)
    return 0;
  const double k = (iT[iN - 1] - iT[0]) * 0.5 / std::max(KORFFitEqualReals, iC[iN - 1]);
  for (long i = 0; i < iN; ++i)
  {
    const double integral = KORFFitCellIntegral(iN, iT, iF, iC, i + 1);
    const double before = i > 0 ? iT[i - 1] : iT[i];
    const double after = i + 1 < iN ? iT[i + 1] : iT[i];
    const double half = (after - before) / 2.;
    oAbsolute[i] = 0.5 * half + k * integral;
    oWeights[i] = oAbsolute[i] / std::max(KORFFitEqualReals, half);
  }
  return 0;
}

int FRFWLDIFT(double iA, double iB, const double* iTable, long iN, double& oValue)
{
  oValue = 0.;
  if (iN <= 1 || iA == iB)
    return 0;
  const double sign = iB >= iA ? 1. : -1.;
  double low = std::min(iA, iB);
  const double high = std::clamp(std::max(iA, iB), 1., static_cast<double>(iN));
  if (std::ceil(low) - low <= KORFFitEqualReals)
    low = std::ceil(low);
  low = std::clamp(low, 1., static_cast<double>(iN));
  const auto at = [iTable, iN](double iPosition) {
    const long cell = std::clamp(static_cast<long>(iPosition), 1L, iN - 1);
    return iTable[cell - 1] + (iPosition - static_cast<double>(cell)) * (iTable[cell] - iTable[cell - 1]);
  };
  oValue = sign * (at(high) - at(low));
  return 0;
}

int FRFWLSLOP(long iN, const double* iX, const double* iY, double* oSlopes, int& oError)
{
  oError = 0;
  const auto quotient = [iX, iY](long i, double& oSlope) {
    const double dx = iX[i + 1] - iX[i];
    const double dy = iY[i + 1] - iY[i];
    if (dx <= (std::fabs(dy) + KORFFitEqualReals) * KORFFitEqualReals)
      return false;
    oSlope = dy / dx;
    return true;
  };
  for (long i = 0; i < iN; ++i)
  {
    double left = 0.;
    double right = 0.;
    const bool hasLeft = i > 0 && quotient(i - 1, left);
    const bool hasRight = i + 1 < iN && quotient(i, right);
    oSlopes[i] = hasLeft && hasRight ? 0.5 * (left + right) : hasLeft ? left : hasRight ? right : 0.;
  }
  return 0;
}
