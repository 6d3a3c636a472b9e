#include "KORPolynomialRoots.h"

#include "KORBrent.h"
#include "KORMathConstants.h"
#include "KORMathSetOfPointsND.h"
#include "Functions/KORBernstein.h"
#include "Functions/KORIntervalFunctions.h"
#include "KORSampling.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
constexpr long kMaxPolynomialCellDepth = 60;
// The depth cap alone would allow 2^60 cells: past this many, cells are settled by their ends.
constexpr long kMaxPolynomialCells = 1L << 15;
using BernsteinCoefficients = std::array<double, KORPolynomialRootsMaxDegree + 1>;

int SignOf(double iValue)
{
  return (iValue > 0.0) - (iValue < 0.0);
}

bool AllFinite(const double* iValues, int iCount)
{
  for (int i = 0; i < iCount; ++i)
    if (!std::isfinite(iValues[i]))
      return false;
  return true;
}

// True when every difference of consecutive coefficients has the sign iSign (a strict monotony of the
// polynomial they describe).
bool DifferencesOfSign(const double* iCoefficients, int iCount, int iSign)
{
  for (int i = 0; i + 1 < iCount; ++i)
    if (SignOf(iCoefficients[i + 1] - iCoefficients[i]) != iSign)
      return false;
  return true;
}

// One search; candidates arrive in increasing order and are merged on the fly into clusters, each
// cluster one root.
class PolynomialRootSearch
{
public:
  PolynomialRootSearch(const double* iCoefficients, int iDegree, const KORMathInterval& iDomain,
                       void (*iVisit)(void*, double), void* iContext)
    : _coefficients(iCoefficients)
    , _degree(iDegree)
    , _low(iDomain.GetLow())
    , _high(iDomain.GetHigh())
    , _abscissaTolerance(KORAbscissaTolerance(iDomain))
    , _clusterReach((_high - _low) / static_cast<double>(KORDefaultSearchSamples))
    , _visit(iVisit)
    , _context(iContext)
  {
  }

  KORMathDiagnostic Run(double iValueTolerance)
  {
    if (_low == _high)
    {
      const double value = Value(_low);
      _tolerance = iValueTolerance >= 0.0 ? iValueTolerance : KOREpsg * (1.0 + std::fabs(value));
      if (std::fabs(value) <= _tolerance)
        _visit(_context, _low);
      return 0;
    }
    BernsteinCoefficients bernstein;
    BernsteinCoefficients scratch;
    const double error =
        KORPowerToBernstein(_coefficients, _degree, _low, _high - _low, bernstein.data(), scratch.data());
    // A coefficient that is not finite (given so, or overflowing) bounds nothing: no cell is searched.
    if (!AllFinite(bernstein.data(), _degree + 1) || !std::isfinite(error))
      return 0;
    const auto [lowest, highest] = std::minmax_element(bernstein.begin(), bernstein.begin() + _degree + 1);
    const double largest = std::max(std::fabs(*lowest), std::fabs(*highest));
    _tolerance = iValueTolerance >= 0.0 ? iValueTolerance : KOREpsg * (1.0 + largest);
    if (*lowest >= -_tolerance && *highest <= _tolerance)
      return 1;
    // Subdivision averages the coefficients: their errors stay near those of the conversion.
    _clearance = _tolerance + 2.0 * error + 64.0 * KORUnitRoundoff * largest;
    Cell(bernstein, _low, Value(_low), _high, Value(_high), 0);
    Flush();
    return 0;
  }

private:
  struct Candidate
  {
    double t;
    double size; // |p(t)|
    bool located; // a sign change or an extremum, rather than a point where |p| is small
  };

  double Value(double iT) const
  {
    double value = _coefficients[_degree];
    for (int i = _degree - 1; i >= 0; --i)
      value = value * iT + _coefficients[i];
    return value;
  }

  double Slope(double iT) const
  {
    double slope = 0.0;
    for (int i = _degree; i >= 1; --i)
      slope = slope * iT + i * _coefficients[i];
    return slope;
  }

  void Cell(const BernsteinCoefficients& iB, double iA, double iFA, double iZ, double iFZ, long iDepth)
  {
    const int count = _degree + 1;
    const auto [lowest, highest] = std::minmax_element(iB.begin(), iB.begin() + count);
    if (*lowest > _clearance || *highest < -_clearance)
      return;
    if (*lowest >= -_tolerance && *highest <= _tolerance)
    {
      Add(iA, std::fabs(iFA), false);
      Add(iZ, std::fabs(iFZ), false);
      return;
    }
    if (DifferencesOfSign(iB.data(), count, 1) || DifferencesOfSign(iB.data(), count, -1))
    {
      Monotone(iA, iFA, iZ, iFZ);
      return;
    }
    if (SolveConvex(iB, iA, iFA, iZ, iFZ))
      return;
    const double middle = 0.5 * (iA + iZ);
    if (iZ - iA <= _abscissaTolerance || iDepth >= kMaxPolynomialCellDepth || ++_cells > kMaxPolynomialCells ||
        middle <= iA || middle >= iZ)
    {
      Monotone(iA, iFA, iZ, iFZ);
      return;
    }
    // De Casteljau at the middle.
    BernsteinCoefficients left;
    BernsteinCoefficients right = iB;
    left[0] = right[0];
    for (int level = 1; level < count; ++level)
    {
      for (int i = 0; i + level < count; ++i)
        right[i] = 0.5 * (right[i] + right[i + 1]);
      left[level] = right[0];
    }
    const double value = Value(middle);
    Cell(left, iA, iFA, middle, value, iDepth + 1);
    Cell(right, middle, value, iZ, iFZ, iDepth + 1);
  }

  // At most one root: at a sign change, or at an end within the tolerance.
  void Monotone(double iA, double iFA, double iZ, double iFZ)
  {
    if (SignOf(iFA) * SignOf(iFZ) < 0)
    {
      Bracketed(iA, iFA, iZ, iFZ);
      return;
    }
    NearZero(iA, iFA);
    NearZero(iZ, iFZ);
  }

  // Convex or concave on the cell (second differences of one sign): one extremum, found on the slope,
  // splits the cell into two monotone parts. False when the second differences change sign.
  bool SolveConvex(const BernsteinCoefficients& iB, double iA, double iFA, double iZ, double iFZ)
  {
    if (_degree < 2)
      return false;
    std::array<double, KORPolynomialRootsMaxDegree> differences;
    for (int i = 0; i < _degree; ++i)
      differences[i] = iB[i + 1] - iB[i];
    if (!DifferencesOfSign(differences.data(), _degree, 1) && !DifferencesOfSign(differences.data(), _degree, -1))
      return false;
    const double slopeA = Slope(iA);
    const double slopeZ = Slope(iZ);
    if (!(SignOf(slopeA) * SignOf(slopeZ) < 0))
    {
      Monotone(iA, iFA, iZ, iFZ);
      return true;
    }
    const auto slope = [this](double iT) { return Slope(iT); };
    const double extremum = KORBrentRoot(slope, iA, slopeA, iZ, slopeZ, _abscissaTolerance);
    const double value = Value(extremum);
    if (std::fabs(value) <= _tolerance)
    {
      NearZero(iA, iFA);
      Add(extremum, std::fabs(value), true);
      NearZero(iZ, iFZ);
      return true;
    }
    Monotone(iA, iFA, extremum, value);
    Monotone(extremum, value, iZ, iFZ);
    return true;
  }

  void Bracketed(double iA, double iFA, double iZ, double iFZ)
  {
    const auto value = [this](double iT) { return Value(iT); };
    const double root = KORBrentRoot(value, iA, iFA, iZ, iFZ, _abscissaTolerance);
    Add(root, std::fabs(Value(root)), true);
  }

  void NearZero(double iT, double iValue)
  {
    if (std::fabs(iValue) <= _tolerance)
      Add(iT, std::fabs(iValue), false);
  }

  void Add(double iT, double iSize, bool iLocated)
  {
    const Candidate candidate{std::clamp(iT, _low, _high), iSize, iLocated};
    if (_open && IsSameRoot(_last, candidate.t))
    {
      _last = candidate.t;
      const bool better = candidate.located != _best.located ? candidate.located : candidate.size < _best.size;
      if (better)
        _best = candidate;
      ++_clusterCount;
      return;
    }
    Flush();
    _open = true;
    _first = _last = candidate.t;
    _best = candidate;
    _clusterCount = 1;
  }

  // Two candidates are one root when closer than the abscissa tolerance, or joined by a short
  // stretch where |p| stays within the tolerance without changing sign (a tangency).
  bool IsSameRoot(double iFirst, double iSecond) const
  {
    if (iSecond - iFirst <= _abscissaTolerance)
      return true;
    if (iSecond - iFirst > _clusterReach)
      return false;
    return std::fabs(Value(0.5 * (iFirst + iSecond))) <= _tolerance &&
           SignOf(Value(iFirst)) * SignOf(Value(iSecond)) >= 0;
  }

  void Flush()
  {
    if (!_open)
      return;
    _open = false;
    const double root = _clusterCount > 1 || !_best.located ? ClusterRoot() : _best.t;
    _visit(_context, root);
  }

  // Where the slope vanishes inside the cluster (a touching root, far better located than by the
  // smallest |p|, which is rounding noise there), else the best candidate.
  double ClusterRoot() const
  {
    double a = _first;
    double z = _last;
    if (z - a < _abscissaTolerance)
    {
      const double margin = 1e-6 * (_high - _low + 1.0);
      a = std::max(_low, a - margin);
      z = std::min(_high, z + margin);
    }
    const double slopeA = Slope(a);
    const double slopeZ = Slope(z);
    if (!(SignOf(slopeA) * SignOf(slopeZ) < 0))
      return _best.t;
    const auto slope = [this](double iT) { return Slope(iT); };
    const double extremum = KORBrentRoot(slope, a, slopeA, z, slopeZ, _abscissaTolerance);
    return std::fabs(Value(extremum)) <= _tolerance ? extremum : _best.t;
  }

  const double* _coefficients;
  int _degree;
  double _low;
  double _high;
  double _abscissaTolerance;
  double _clusterReach;
  double _tolerance = 0.0;
  double _clearance = 0.0;
  void (*_visit)(void*, double);
  void* _context;
  bool _open = false;
  double _first = 0.0;
  double _last = 0.0;
  Candidate _best{0.0, 0.0, false};
  long _clusterCount = 0;
  long _cells = 0;
};
} // namespace

KORMathDiagnostic KORPolynomialRoots(const double* iCoefficients, int iDegree, const KORMathInterval& iDomain,
                                     double iValueTolerance, void (*iVisit)(void*, double), void* iContext)
{
  const double low = iDomain.GetLow();
  const double high = iDomain.GetHigh();
  if (!(low <= high) || !std::isfinite(low) || !std::isfinite(high))
    return 0;
  PolynomialRootSearch search(iCoefficients, iDegree, iDomain, iVisit, iContext);
  return search.Run(iValueTolerance);
}

KORMathDiagnostic KORPolynomialRoots(const double* iCoefficients, int iDegree, const KORMathInterval& iDomain,
                                     double iValueTolerance, KORMathSetOfPointsND& ioRoots)
{
  const auto store = [](void* iRoots, double iRoot) { static_cast<KORMathSetOfPointsND*>(iRoots)->AddPoint(&iRoot); };
  return KORPolynomialRoots(iCoefficients, iDegree, iDomain, iValueTolerance, store, &ioRoots);
}
