#include "KORKnotVector.h"
#include "KORArcBuffer.h"
#include "KORGeoThrow.h"
#include "KORKnotVectorArcTerms.h"

#include "KORMathPolynomX.h"
#include "KnotVectors/KORNurbsKnotSequence.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace
{
// States of an arc in the cache.
constexpr short kStale = 0;
constexpr short kCoefficients = 1;
constexpr short kPolynomials = 2;

// The coefficients of the arc's basis functions inside its block: pole r, power p.
struct ArcBlock
{
  double* block;
  size_t size;
  double& operator()(size_t iPole, size_t iPower) const { return block[(size - 1 - iPower) * size + iPole]; }
};

// The factor iA + iB t of a Cox-de Boor term on [iLeft, iRight]: (iRight - t) / length when
// iFalling, else (t - iLeft) / length; false on an empty interval, whose term vanishes.
bool LinearFactor(double iRight, double iLeft, bool iFalling, double& oA, double& oB)
{
  if (iRight - iLeft == 0.0)
    return false;
  const double scale = 1.0 / (iRight - iLeft);
  oA = iFalling ? iRight * scale : -iLeft * scale;
  oB = iFalling ? -scale : scale;
  return true;
}

// Cox-de Boor on coefficients into a zeroed block, from the 2 x degree knots around the arc (relative to
// its start): level j holds the j + 1 functions N(k - j + r, j), r = 0 .. j. Function r of a level takes
// the left term of the old function r - 1 and the right term of the old function r, so that the
// functions are replaced from the last down; level j has degree j, the powers above it stay zero.
// kDegree 0: iDegree at run time; a fixed degree lets the compiler unroll the loops without changing a sum.
template <long kDegree>
void CoxDeBoorBlock(const double* iKnots, long iDegree, double* ioBlock)
{
  const long degree = kDegree > 0 ? kDegree : iDegree;
  const size_t size = static_cast<size_t>(degree + 1);
  const ArcBlock block{ioBlock, size};
  block(0, 0) = 1.0;
#pragma GCC unroll 8
  for (long j = 1; j <= degree; ++j)
#pragma GCC unroll 9
    for (long r = j; r >= 0; --r)
    {
      const size_t pole = static_cast<size_t>(r);
      double leftA = 0.0, leftB = 0.0;
      const bool fromLeft =
        r > 0 && LinearFactor(iKnots[degree + r - 1], iKnots[degree - j + r - 1], false, leftA, leftB);
      double rightA = 0.0, rightB = 0.0;
      const bool fromRight = r < j && LinearFactor(iKnots[degree + r], iKnots[degree - j + r], true, rightA, rightB);
      for (size_t q = static_cast<size_t>(j) + 1; q-- > 0;)
      {
        double sum = 0.0;
        if (fromLeft)
          sum += leftA * block(pole - 1, q) + (q > 0 ? leftB * block(pole - 1, q - 1) : 0.0);
        if (fromRight)
          sum += rightA * block(pole, q) + (q > 0 ? rightB * block(pole, q - 1) : 0.0);
        block(pole, q) = sum;
      }
    }
}

// An arc's block from its knots, the common degrees unrolled.
void FillArcBlock(const double* iKnots, long iDegree, double* oBlock)
{
  const size_t size = static_cast<size_t>(iDegree + 1);
  std::fill(oBlock, oBlock + size * size, 0.0);
  if (iDegree == 5)
    CoxDeBoorBlock<5>(iKnots, iDegree, oBlock);
  else if (iDegree == 3)
    CoxDeBoorBlock<3>(iKnots, iDegree, oBlock);
  else
    CoxDeBoorBlock<0>(iKnots, iDegree, oBlock);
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
  _arcComputed.assign(nbArcs, kStale);
  _coefficients.assign(nbArcs * static_cast<size_t>(_degree + 1) * static_cast<size_t>(_degree + 1), 0.0);
}

void KORKnotVector::BuildPolynomials(size_t iRealArc) const
{
  const size_t size = static_cast<size_t>(_degree + 1);
  if (_basis.empty())
    _basis.assign(_arcComputed.size() * size, nullptr);
  const ArcBlock block{&_coefficients[iRealArc * size * size], size};
  std::vector<double> coefficients(size);
  KORMathPolynomX** entries = &_basis[iRealArc * size];
  for (size_t r = 0; r < size; ++r)
  {
    for (size_t power = 0; power < size; ++power)
      coefficients[power] = block(r, power);
    if (entries[r])
      entries[r]->SetCoefficients(_degree, coefficients.data());
    else
      entries[r] = new KORMathPolynomX(_degree, coefficients.data());
  }
  _arcComputed[iRealArc] = kPolynomials;
}

void KORKnotVector::MarkAllArcsStale() const
{
  for (short& computed : _arcComputed)
    computed = kStale;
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
        _arcComputed[static_cast<size_t>(knotIndex - 1)] = kStale;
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
        _arcComputed[static_cast<size_t>(knotIndex)] = kStale;
    }
  }
}

void KORKnotVector::CopyCacheFrom(const KORKnotVector& iOther) const
{
  if (&iOther == this)
    return;
  AllocateCache();
  // Blocks only: copying polynomials cost an allocation each, for callers that mostly never ask.
  for (size_t arc = 0; arc < _arcComputed.size(); ++arc)
    _arcComputed[arc] = iOther._arcComputed[arc] == kStale ? kStale : kCoefficients;
  std::copy(iOther._coefficients.begin(), iOther._coefficients.end(), _coefficients.begin());
}

void KORKnotVector::ComputeArc(long iRealArc) const
{
  AllocateCache();
  const size_t arc = static_cast<size_t>(iRealArc);
  if (_arcComputed[arc] != kStale)
    return;
  const size_t size = static_cast<size_t>(_degree + 1);
  if (!_isPeriodic && _multiplicities.front() >= _degree && _multiplicities.back() >= _degree)
  {
    FillClampedArc(iRealArc, &_coefficients[arc * size * size]);
    _arcComputed[arc] = kCoefficients;
    return;
  }

  // The 2d flattened knots t(k-d+1) .. t(k+d) around the arc [t(k), t(k+1)], relative to its
  // start: knots[d - 1] is 0 and knots[d] the arc's length. A wrap of a periodic vector moves
  // the knots reached by one period.
  const long degree = _degree;
  const double period = Period();
  const double origin = _knots[arc];
  KORArcBuffer room(static_cast<size_t>(2 * degree));
  double* knots = room.Data();
  long knotIndex = iRealArc;
  long position = _multiplicities[arc];
  double shift = 0.0;
  knots[degree - 1] = 0.0;
  for (long s = 1; s < degree; ++s)
  {
    const long previous = knotIndex;
    MoveInExtendedKnotVector(knotIndex, position, -1);
    if (knotIndex > previous)
      shift -= period;
    knots[degree - 1 - s] = _knots[static_cast<size_t>(knotIndex)] + shift - origin;
  }
  knotIndex = iRealArc + 1;
  position = 1;
  shift = 0.0;
  knots[degree] = _knots[arc + 1] - origin;
  for (long s = 1; s < degree; ++s)
  {
    const long previous = knotIndex;
    MoveInExtendedKnotVector(knotIndex, position, 1);
    if (knotIndex < previous)
      shift += period;
    knots[degree + s] = _knots[static_cast<size_t>(knotIndex)] + shift - origin;
  }

  FillArcBlock(knots, degree, &_coefficients[arc * size * size]);
  _arcComputed[arc] = kCoefficients;
}

void KORArcPoles(const KORKnotVector& iKnots, long iRealArc, long* oPoles)
{
  const KORNurbsKnotSequence& sequence = iKnots.GetKnotSequence();
  const long degree = iKnots.GetDegree();
  const long first = sequence.SpanOfArc(iRealArc + 1) - degree;
  for (long k = 0; k <= degree; ++k)
    oPoles[k] = sequence.RealPole(first + k);
}

const KORMathPolynomX* const* KORKnotVector::GetPolynomialBasisForOneArc(const long& iArc) const
{
  const long arc = RealArc(iArc, "ArcNum in KORKnotVector::GetPolynomialBasisForOneArc");
  ComputeArc(arc);
  if (_arcComputed[static_cast<size_t>(arc)] != kPolynomials)
    BuildPolynomials(static_cast<size_t>(arc));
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
  {
    ComputeArc(arc);
    if (_arcComputed[static_cast<size_t>(arc)] != kPolynomials)
      BuildPolynomials(static_cast<size_t>(arc));
  }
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
  // The table counts whole, made or not.
  const long nbArcs = static_cast<long>(_arcComputed.size());
  size += 2L * nbArcs + 4L * nbArcs * (_degree + 1);
  for (const KORMathPolynomX* polynomial : _basis)
    if (polynomial)
      size += polynomial->GetSize();
  return size;
}

void KORKnotVector::ComputeArcInto(long iRealArc, double* oBlock) const
{
  if (iRealArc < 0 || iRealArc > _nbKnots - 2)
    KORGeoThrowInputError(0x20006, "ArcNum in KORKnotVector::ComputeArcInto", 0, _nbKnots - 2);
  if (!oBlock)
    KORGeoThrowInputError(0x20001, "Block in KORKnotVector::ComputeArcInto");
  const size_t size = static_cast<size_t>(_degree + 1);
  // Short end multiplicities (a vector being edited) leave the refusal to the flattened moves.
  if (_isPeriodic || _multiplicities.front() < _degree || _multiplicities.back() < _degree)
  {
    const double* cached = GetBasisCoefficients(iRealArc);
    std::copy(cached, cached + size * size, oBlock);
    return;
  }
  FillClampedArc(iRealArc, oBlock);
}

void KORKnotVector::FillClampedArc(long iRealArc, double* oBlock) const
{
  // The knots ComputeArc gathers, walked along the multiplicities instead of through the flattened
  // moves: a vector that is not periodic never wraps, so its shift stays 0 (still added, as there).
  const long degree = _degree;
  const size_t arc = static_cast<size_t>(iRealArc);
  const double origin = _knots[arc];
  const double shift = 0.0;
  KORArcBuffer room(static_cast<size_t>(2 * degree));
  double* knots = room.Data();
  size_t knotIndex = arc;
  long position = _multiplicities[arc];
  knots[degree - 1] = 0.0;
  for (long s = 1; s < degree; ++s)
  {
    if (position > 1)
      --position;
    else
      position = _multiplicities[--knotIndex];
    knots[degree - 1 - s] = _knots[knotIndex] + shift - origin;
  }
  knotIndex = arc + 1;
  position = 1;
  knots[degree] = _knots[arc + 1] - origin;
  for (long s = 1; s < degree; ++s)
  {
    if (position < _multiplicities[knotIndex])
      ++position;
    else
    {
      ++knotIndex;
      position = 1;
    }
    knots[degree + s] = _knots[knotIndex] + shift - origin;
  }
  FillArcBlock(knots, degree, oBlock);
}

void KORKnotVector::ParametersAssociatedToVertices(double* oParameters) const
{
  const long degree = GetDegree();
  const long nbPoles = GetNumberOfControlPoints();
  const long nbKnots = GetNumberOfKnots();
  const double* knots = nullptr;
  GetKnots(knots);
  const bool clamped = !IsPeriodic() && degree >= 1 && nbKnots >= 2 && GetKnotMultiplicity(1) == degree + 1 &&
                       GetKnotMultiplicity(nbKnots) == degree + 1;
  if (!clamped)
  {
    for (long vertex = 1; vertex <= nbPoles; ++vertex)
      oParameters[vertex - 1] = ParameterAssociatedToVertexRank(vertex);
    return;
  }
  // Pole v (from 1) averages the flattened knots v to v + degree - 1 (from 0, the first knot degree + 1
  // times); each term is shifted by the zero periods the one-pole walk adds, so that the sums agree.
  const double shift = (knots[nbKnots - 1] - knots[0]) * 0.0;
  KORArcBuffer buffer(static_cast<size_t>(nbPoles + degree + 1));
  double* flat = buffer.Data();
  for (long rank = 1, index = 0; rank <= nbKnots; ++rank)
    for (long copy = GetKnotMultiplicity(rank); copy > 0; --copy)
      flat[index++] = knots[rank - 1];
  for (long vertex = 1; vertex <= nbPoles; ++vertex)
  {
    const double* terms = flat + vertex;
    double sum = terms[0] + shift;
    for (long i = 1; i < degree; ++i)
      sum += terms[i] + shift;
    oParameters[vertex - 1] = sum / degree;
  }
}
