#include "KORKnotVector.h"

#include "KORMathPolynomX.h"

#include <cstddef>
#include <vector>

namespace
{
// Coefficients of a polynomial of degree at most d, constant first.
using Coefficients = std::vector<double>;

// ioSum += (iA + iB t) * iP, all of degree at most the size minus one.
void AddLinearProduct(double iA, double iB, const Coefficients& iP, Coefficients& ioSum)
{
  for (size_t q = ioSum.size(); q-- > 0;)
    ioSum[q] += iA * iP[q] + (q > 0 ? iB * iP[q - 1] : 0.0);
}
} // namespace

void KORKnotVector::FreeCache() const
{
  for (KORMathPolynomX* polynomial : _basis)
    delete polynomial;
  _basis.clear();
  _coefficients.clear();
  _arcComputed.clear();
}

void KORKnotVector::AllocateCache() const
{
  if (!_arcComputed.empty())
    return;
  const size_t nbArcs = static_cast<size_t>(_nbKnots - 1);
  _arcComputed.assign(nbArcs, 0);
  _basis.assign(nbArcs * static_cast<size_t>(_degree + 1), nullptr);
  _coefficients.assign(nbArcs * static_cast<size_t>(_degree + 1) * static_cast<size_t>(_degree + 1), 0.0);
}

void KORKnotVector::StoreCoefficients(size_t iRealArc) const
{
  const size_t size = static_cast<size_t>(_degree + 1);
  double* block = &_coefficients[iRealArc * size * size];
  for (size_t r = 0; r < size; ++r)
  {
    const KORMathPolynomX& polynomial = *_basis[iRealArc * size + r];
    const double* coefficients = polynomial.GetCoefficients();
    const size_t count = static_cast<size_t>(polynomial.GetDegree() + 1);
    for (size_t power = 0; power < size; ++power)
      block[(size - 1 - power) * size + r] = power < count ? coefficients[power] : 0.0;
  }
}

void KORKnotVector::MarkAllArcsStale() const
{
  for (short& computed : _arcComputed)
    computed = 0;
}

void KORKnotVector::MarkArcsAroundKnotStale(long iKnotIndex) const
{
  if (_arcComputed.empty())
    return;
  const long last = _nbKnots - 1;
  // The arcs that end at the d flattened knots after the knot, and those that start at the d
  // flattened knots before it, use the knot in their basis.
  if (_isPeriodic || iKnotIndex != last)
  {
    long knotIndex = iKnotIndex;
    long position = _multiplicities[static_cast<size_t>(knotIndex)];
    for (long step = 0; step < _degree; ++step)
    {
      if (!_isPeriodic && knotIndex == last && position == _multiplicities[static_cast<size_t>(last)])
        break;
      MoveInExtendedKnotVector(knotIndex, position, 1);
      if (knotIndex > 0)
        _arcComputed[static_cast<size_t>(knotIndex - 1)] = 0;
    }
  }
  if (_isPeriodic || iKnotIndex != 0)
  {
    long knotIndex = iKnotIndex;
    long position = 1;
    for (long step = 0; step < _degree; ++step)
    {
      if (!_isPeriodic && knotIndex == 0 && position == 1)
        break;
      MoveInExtendedKnotVector(knotIndex, position, -1);
      if (knotIndex < last)
        _arcComputed[static_cast<size_t>(knotIndex)] = 0;
    }
  }
}

void KORKnotVector::CopyCacheFrom(const KORKnotVector& iOther) const
{
  if (&iOther == this)
    return;
  AllocateCache();
  const size_t perArc = static_cast<size_t>(_degree + 1);
  for (size_t arc = 0; arc < _arcComputed.size(); ++arc)
  {
    _arcComputed[arc] = iOther._arcComputed[arc];
    if (!_arcComputed[arc])
      continue;
    for (size_t k = arc * perArc; k < (arc + 1) * perArc; ++k)
    {
      if (!_basis[k])
        _basis[k] = new KORMathPolynomX(*iOther._basis[k]);
      else
        *_basis[k] = *iOther._basis[k];
    }
    StoreCoefficients(arc);
  }
}

void KORKnotVector::ComputeArc(long iRealArc) const
{
  AllocateCache();
  const size_t arc = static_cast<size_t>(iRealArc);
  if (_arcComputed[arc])
    return;

  // The 2d flattened knots t(k-d+1) .. t(k+d) around the arc [t(k), t(k+1)], relative to its
  // start: knots[d - 1] is 0 and knots[d] the arc's length. A wrap of a periodic vector moves
  // the knots reached by one period.
  const long degree = _degree;
  const double period = Period();
  const double origin = _knots[arc];
  std::vector<double> knots(static_cast<size_t>(2 * degree));
  long knotIndex = iRealArc;
  long position = _multiplicities[arc];
  double shift = 0.0;
  knots[static_cast<size_t>(degree - 1)] = 0.0;
  for (long s = 1; s < degree; ++s)
  {
    const long previous = knotIndex;
    MoveInExtendedKnotVector(knotIndex, position, -1);
    if (knotIndex > previous)
      shift -= period;
    knots[static_cast<size_t>(degree - 1 - s)] = _knots[static_cast<size_t>(knotIndex)] + shift - origin;
  }
  knotIndex = iRealArc + 1;
  position = 1;
  shift = 0.0;
  knots[static_cast<size_t>(degree)] = _knots[arc + 1] - origin;
  for (long s = 1; s < degree; ++s)
  {
    const long previous = knotIndex;
    MoveInExtendedKnotVector(knotIndex, position, 1);
    if (knotIndex < previous)
      shift += period;
    knots[static_cast<size_t>(degree + s)] = _knots[static_cast<size_t>(knotIndex)] + shift - origin;
  }

  // Cox-de Boor on coefficients: level j holds the j + 1 functions N(k - j + r, j), r = 0 .. j.
  const size_t size = static_cast<size_t>(degree + 1);
  std::vector<Coefficients> basis(size, Coefficients(size, 0.0));
  basis[0][0] = 1.0;
  Coefficients saved(size);
  for (long j = 1; j <= degree; ++j)
  {
    saved.assign(size, 0.0);
    for (long r = 0; r < j; ++r)
    {
      const double right = knots[static_cast<size_t>(degree + r)];
      const double left = knots[static_cast<size_t>(degree - j + r)];
      Coefficients& current = basis[static_cast<size_t>(r)];
      Coefficients next = saved;
      saved.assign(size, 0.0);
      if (right - left != 0.0)
      {
        const double scale = 1.0 / (right - left);
        AddLinearProduct(right * scale, -scale, current, next);
        AddLinearProduct(-left * scale, scale, current, saved);
      }
      current = std::move(next);
    }
    basis[static_cast<size_t>(j)] = saved;
  }

  KORMathPolynomX** entries = &_basis[arc * size];
  for (size_t k = 0; k < size; ++k)
  {
    if (entries[k])
      entries[k]->SetCoefficients(_degree, basis[k].data());
    else
      entries[k] = new KORMathPolynomX(_degree, basis[k].data());
  }
  StoreCoefficients(arc);
  _arcComputed[arc] = 1;
}

const KORMathPolynomX* const* KORKnotVector::GetPolynomialBasisForOneArc(const long& iArc) const
{
  const long arc = RealArc(iArc, "ArcNum in KORKnotVector::GetPolynomialBasisForOneArc");
  ComputeArc(arc);
  return &_basis[static_cast<size_t>(arc) * static_cast<size_t>(_degree + 1)];
}

void KORKnotVector::PolynomialBasisForOneArc(const long& iArc, KORMathPolynomX** ioBasis) const
{
  const KORMathPolynomX* const* cached = GetPolynomialBasisForOneArc(iArc);
  for (long k = 0; k <= _degree; ++k)
  {
    if (ioBasis[k])
      *ioBasis[k] = *cached[k];
    else
      ioBasis[k] = new KORMathPolynomX(*cached[k]);
  }
}

const KORMathPolynomX* const* KORKnotVector::GetPolynomialBasisForAllArcs() const
{
  for (long arc = 0; arc < _nbKnots - 1; ++arc)
    ComputeArc(arc);
  return _basis.data();
}

void KORKnotVector::PolynomialBasisForAllArcs(KORMathPolynomX*** ioTable) const
{
  const KORMathPolynomX* const* cached = GetPolynomialBasisForAllArcs();
  const long perArc = _degree + 1;
  for (long arc = 0; arc < _nbKnots - 1; ++arc)
  {
    for (long k = 0; k < perArc; ++k)
    {
      const KORMathPolynomX& source = *cached[arc * perArc + k];
      if (ioTable[arc][k])
        *ioTable[arc][k] = source;
      else
        ioTable[arc][k] = new KORMathPolynomX(source);
    }
  }
}

long KORKnotVector::GetSize() const
{
  // 8 bytes per knot and 2 per multiplicity; with a cache 2 per arc flag and 4 per table entry.
  long size = 10L * _nbKnots;
  if (_arcComputed.empty())
    return size;
  size += 2L * static_cast<long>(_arcComputed.size()) + 4L * static_cast<long>(_basis.size());
  for (const KORMathPolynomX* polynomial : _basis)
    if (polynomial)
      size += polynomial->GetSize();
  return size;
}
