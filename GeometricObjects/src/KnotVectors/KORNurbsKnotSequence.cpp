#include "KORNurbsKnotSequence.h"

#include "KORKnotVector.h"
#include "KnotVectors/KORKnotVectorLimits.h"
#include "KORMathConstants.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

namespace
{
// A knot difference so small that it cannot be divided by counts as 1.
double SafeSpan(double iSpan) { return std::fabs(iSpan) < KOREpsg ? 1.0 : iSpan; }

// The blend factor of de Boor's triangle for an argument on the knots iStart to iEnd.
double TriangleFactor(double iArgument, double iStart, double iEnd)
{
  return (iArgument - iStart) / SafeSpan(iEnd - iStart);
}

// Degrees up to this one run de Boor's triangle one column at a time, in registers.
constexpr long kColumnBlossomDegree = 7;

// de Boor's triangle of degree D on iLanes columns from iColumn: the poles' values of a column are
// blended level by level with the triangle's factors (level 1 first, each level from its last row
// down), each value the same (1 - a) x previous + a x current as the row-by-row triangle, so the
// result is bit for bit the same; only no level is stored. Neighbouring columns run side by side.
template <long D, std::size_t iLanes>
void BlossomLanes(const double* const* iPoles, const double* iAlphas, const double* iComplements, std::size_t iColumn,
                  double* oRow)
{
  double value[D + 1][iLanes];
  for (long k = 0; k <= D; ++k)
    for (std::size_t l = 0; l < iLanes; ++l)
      value[k][l] = iPoles[k][iColumn + l];
  long factor = 0;
  for (long level = 1; level <= D; ++level)
    for (long k = D; k >= level; --k, ++factor)
      for (std::size_t l = 0; l < iLanes; ++l)
        value[k][l] = iComplements[factor] * value[k - 1][l] + iAlphas[factor] * value[k][l];
  for (std::size_t l = 0; l < iLanes; ++l)
    oRow[iColumn + l] = value[D][l];
}

// The whole triangle of degree D on every column; iKnots holds the sequence's knots t(first + 1) to
// t(first + 2D) around the piece, whose poles first to first + D are iPoles.
template <long D>
void BlossomColumns(const double* const* iPoles, const double* iKnots, const double* iArguments, std::size_t iWidth,
                    double* oRow)
{
  // The factors level after level, each level from its last row down: row k blends poles first + k - 1
  // and first + k over the knots t(first + k) to t(first + k + D + 1 - level).
  constexpr long kCount = D * (D + 1) / 2;
  double alphas[kCount];
  double complements[kCount];
  long factor = 0;
  for (long level = 1; level <= D; ++level)
    for (long k = D; k >= level; --k, ++factor)
    {
      alphas[factor] = TriangleFactor(iArguments[level - 1], iKnots[k - 1], iKnots[k + D - level]);
      complements[factor] = 1.0 - alphas[factor];
    }
  const double* poles[D + 1];
  for (long k = 0; k <= D; ++k)
    poles[k] = iPoles[k];
  std::size_t column = 0;
  for (; column + 2 <= iWidth; column += 2)
    BlossomLanes<D, 2>(poles, alphas, complements, column, oRow);
  if (column < iWidth)
    BlossomLanes<D, 1>(poles, alphas, complements, column, oRow);
}

using BlossomColumnsFunction = void (*)(const double* const*, const double*, const double*, std::size_t, double*);

template <long... Degrees>
constexpr std::array<BlossomColumnsFunction, sizeof...(Degrees)> BlossomColumnsTable(
  std::integer_sequence<long, Degrees...>)
{
  return {BlossomColumns<Degrees + 1>...};
}

// BlossomColumns<d> at index d - 1.
constexpr auto kBlossomColumns = BlossomColumnsTable(std::make_integer_sequence<long, kColumnBlossomDegree>());
} // namespace

KORNurbsKnotSequence::KORNurbsKnotSequence(const KORKnotVector& iKnotVector)
  : _degree(iKnotVector.GetDegree()), _poleCount(iKnotVector.GetNumberOfControlPoints())
{
  const long nbKnots = iKnotVector.GetNumberOfKnots();
  const double* knots = nullptr;
  iKnotVector.GetKnots(knots);
  _knots.assign(knots, knots + nbKnots);
  const long* multiplicities = nullptr;
  iKnotVector.GetMultiplicities(multiplicities);
  _multiplicities.assign(multiplicities, multiplicities + nbKnots);
  const long clamped = _degree + 1;
  _periodic = iKnotVector.IsPeriodic() && _multiplicities.front() != clamped && _multiplicities.back() != clamped;

  long flatSize = 0;
  for (long i = _periodic ? 1 : 0; i < nbKnots; ++i)
    flatSize += _multiplicities[static_cast<size_t>(i)];
  _flat.reserve(static_cast<size_t>(flatSize));
  if (!_periodic)
    _flat.insert(_flat.end(), static_cast<size_t>(_multiplicities.front()), _knots.front());
  for (long i = 1; i < nbKnots; ++i)
    _flat.insert(_flat.end(), static_cast<size_t>(_multiplicities[static_cast<size_t>(i)]),
                 _knots[static_cast<size_t>(i)]);

  _arcSpans.reserve(static_cast<size_t>(nbKnots > 1 ? nbKnots - 1 : 0));
  long span = _degree;
  for (long arc = 1; arc < nbKnots; ++arc)
  {
    _arcSpans.push_back(span);
    span += _multiplicities[static_cast<size_t>(arc)];
  }
}

double KORNurbsKnotSequence::PeriodicAt(long iIndex) const
{
  const long fromSecondKnot = iIndex - _degree - 1;
  const long lap = KORKnotVectorLimits::FloorDivide(fromSecondKnot, _poleCount);
  return _flat[static_cast<size_t>(KORKnotVectorLimits::Modulo(fromSecondKnot, _poleCount))] +
         static_cast<double>(lap) * Period();
}

long KORNurbsKnotSequence::SpanOfArc(long iArc) const
{
  const long nbArcs = ArcCount();
  if (!_periodic)
    return _arcSpans[static_cast<size_t>(std::clamp(iArc, 1L, nbArcs) - 1)];
  const long lap = KORKnotVectorLimits::FloorDivide(iArc - 1, nbArcs);
  return _arcSpans[static_cast<size_t>(KORKnotVectorLimits::Modulo(iArc - 1, nbArcs))] + lap * _poleCount;
}

long KORNurbsKnotSequence::ArcOf(double iParameter) const
{
  double parameter = iParameter;
  long lap = 0;
  if (_periodic)
  {
    lap = static_cast<long>(std::floor((iParameter - _knots.front()) / Period()));
    parameter = iParameter - static_cast<double>(lap) * Period();
  }
  // Arc whose interval [start, end) holds the parameter, the last arc from its end on.
  const auto after = std::upper_bound(_knots.begin() + 1, _knots.end() - 1, parameter);
  return static_cast<long>(after - _knots.begin()) + lap * ArcCount();
}

long KORNurbsKnotSequence::RealArc(long iArc) const
{
  return _periodic ? KORKnotVectorLimits::Modulo(iArc - 1, ArcCount()) + 1 : std::clamp(iArc, 1L, ArcCount());
}

double KORNurbsKnotSequence::ArcStart(long iArc) const
{
  if (!_periodic)
    return _knots[static_cast<size_t>(std::clamp(iArc, 1L, ArcCount()) - 1)];
  const long lap = KORKnotVectorLimits::FloorDivide(iArc - 1, ArcCount());
  return _knots[static_cast<size_t>(KORKnotVectorLimits::Modulo(iArc - 1, ArcCount()))] +
         static_cast<double>(lap) * Period();
}

long KORNurbsKnotSequence::PeriodicPole(long iPole) const { return KORKnotVectorLimits::Modulo(iPole, _poleCount); }

void KORNurbsKnotSequence::Blossom(const double* iRows, long iWidth, long iSpan, const double* iArguments,
                                   double* oRow, double* ioScratch) const
{
  const size_t width = static_cast<size_t>(iWidth);
  const long first = iSpan - _degree;
  auto pole = [&](long iPole) { return iRows + static_cast<size_t>(RealPole(iPole)) * width; };
  if (_degree < 1)
  {
    std::copy_n(pole(first), width, oRow);
    return;
  }
  if (_degree <= kColumnBlossomDegree)
  {
    // The knots around the piece: read in place from a clamped sequence that stores them all.
    double knots[2 * kColumnBlossomDegree];
    const bool stored = !_periodic && first + 1 >= 0 && iSpan + _degree < static_cast<long>(_flat.size());
    if (!stored)
      for (long k = 0; k < 2 * _degree; ++k)
        knots[k] = At(first + 1 + k);
    const double* poles[kColumnBlossomDegree + 1];
    for (long k = 0; k <= _degree; ++k)
      poles[k] = pole(first + k);
    kBlossomColumns[static_cast<size_t>(_degree - 1)](poles, stored ? _flat.data() + first + 1 : knots, iArguments,
                                                        width, oRow);
    return;
  }
  double* scratch = ioScratch;
  // de Boor's triangle, one argument per level: the first level reads the poles where they are and
  // the last one writes the result, so no row is copied.
  for (long level = 1; level <= _degree; ++level)
  {
    const double argument = iArguments[level - 1];
    for (long i = iSpan; i >= first + level; --i)
    {
      const double alpha = TriangleFactor(argument, At(i), At(i + _degree + 1 - level));
      const double* previous = level == 1 ? pole(i - 1) : scratch + static_cast<size_t>(i - 1 - first) * width;
      const double* current = level == 1 ? pole(i) : scratch + static_cast<size_t>(i - first) * width;
      double* result = level == _degree ? oRow : scratch + static_cast<size_t>(i - first) * width;
      for (size_t q = 0; q < width; ++q)
        result[q] = (1.0 - alpha) * previous[q] + alpha * current[q];
    }
  }
}

std::size_t KORNurbsKnotSequence::BlossomScratchSize(long iDegree, long iWidth)
{
  if (iDegree <= kColumnBlossomDegree)
    return 0;
  return static_cast<std::size_t>(iDegree + 1) * static_cast<std::size_t>(iWidth);
}

void KORNurbsKnotSequence::BasisDerivatives(long iSpan, double iParameter, long iOrder, double* oDerivatives,
                                            double* ioScratch) const
{
  const long d = _degree;
  const size_t size = static_cast<size_t>(d + 1);
  std::fill_n(oDerivatives, static_cast<size_t>(iOrder + 1) * size, 0.0);
  std::fill_n(ioScratch, BasisScratchSize(d), 0.0);
  // ndu: basis values of every degree (upper triangle) and knot differences (lower triangle).
  double* ndu = ioScratch;
  double* left = ndu + size * size;
  double* right = left + size;
  double* a = right + size;
  auto cell = [size](double* ioTable, long iRow, long iColumn) -> double& {
    return ioTable[static_cast<size_t>(iRow) * size + static_cast<size_t>(iColumn)];
  };
  cell(ndu, 0, 0) = 1.0;
  for (long j = 1; j <= d; ++j)
  {
    left[static_cast<size_t>(j)] = iParameter - At(iSpan + 1 - j);
    right[static_cast<size_t>(j)] = At(iSpan + j) - iParameter;
    double saved = 0.0;
    for (long r = 0; r < j; ++r)
    {
      cell(ndu, j, r) = SafeSpan(right[static_cast<size_t>(r + 1)] + left[static_cast<size_t>(j - r)]);
      const double temp = cell(ndu, r, j - 1) / cell(ndu, j, r);
      cell(ndu, r, j) = saved + right[static_cast<size_t>(r + 1)] * temp;
      saved = left[static_cast<size_t>(j - r)] * temp;
    }
    cell(ndu, j, j) = saved;
  }
  for (long r = 0; r <= d; ++r)
    oDerivatives[static_cast<size_t>(r)] = cell(ndu, r, d);

  const long order = std::min(iOrder, d);
  for (long r = 0; r <= d; ++r)
  {
    long s1 = 0;
    long s2 = 1;
    cell(a, 0, 0) = 1.0;
    for (long k = 1; k <= order; ++k)
    {
      double value = 0.0;
      const long rk = r - k;
      const long pk = d - k;
      if (r >= k)
      {
        cell(a, s2, 0) = cell(a, s1, 0) / cell(ndu, pk + 1, rk);
        value = cell(a, s2, 0) * cell(ndu, rk, pk);
      }
      const long j1 = rk >= -1 ? 1 : -rk;
      const long j2 = r - 1 <= pk ? k - 1 : d - r;
      for (long j = j1; j <= j2; ++j)
      {
        cell(a, s2, j) = (cell(a, s1, j) - cell(a, s1, j - 1)) / cell(ndu, pk + 1, rk + j);
        value += cell(a, s2, j) * cell(ndu, rk + j, pk);
      }
      if (r <= pk)
      {
        cell(a, s2, k) = -cell(a, s1, k - 1) / cell(ndu, pk + 1, r);
        value += cell(a, s2, k) * cell(ndu, r, pk);
      }
      oDerivatives[static_cast<size_t>(k) * size + static_cast<size_t>(r)] = value;
      std::swap(s1, s2);
    }
  }
  double factor = static_cast<double>(d);
  for (long k = 1; k <= order; ++k)
  {
    for (size_t r = 0; r < size; ++r)
      oDerivatives[static_cast<size_t>(k) * size + r] *= factor;
    factor *= static_cast<double>(d - k);
  }
}

long KORNurbsKnotSequence::RefinedSpan(const KORNurbsKnotSequence& iTarget, long iPole, double* oArguments) const
{
  const long q = iTarget.Degree();
  const long nbPoles = iTarget.PoleCount();
  // The knots the new poles read, t(0) to t(nbPoles + q - 1): in place when the target stores them all.
  const bool stored = !iTarget._periodic && nbPoles + q <= static_cast<long>(iTarget._flat.size());
  const double* flat = iTarget._flat.data();
  auto knot = [&](long iIndex) { return stored ? flat[iIndex] : iTarget.At(iIndex); };
  // A non-empty span under the new pole: the piece whose blossom gives the pole.
  const long j = iPole;
  long span = iTarget.IsPeriodic() ? j : std::max(j, q);
  const long lastSpan = iTarget.IsPeriodic() ? j + q : std::min(j + q, nbPoles - 1);
  while (span < lastSpan && !(knot(span) < knot(span + 1)))
    ++span;
  for (long k = 0; k < q; ++k)
    oArguments[k] = knot(j + 1 + k);
  return SpanOf(0.5 * (knot(span) + knot(span + 1)));
}

void KORNurbsKnotSequence::RefinedRow(const double* iRows, long iWidth, const KORNurbsKnotSequence& iTarget,
                                      long iPole, double* oRow, double* ioWork) const
{
  double* arguments = ioWork;
  const long oldSpan = RefinedSpan(iTarget, iPole, arguments);
  Blossom(iRows, iWidth, oldSpan, arguments, oRow, arguments + iTarget.Degree());
}

std::vector<double> KORNurbsKnotSequence::RefinedRows(const double* iRows, long iWidth,
                                                      const KORNurbsKnotSequence& iTarget, bool iElevated) const
{
  const long q = iTarget.Degree();
  const long nbPoles = iTarget.PoleCount();
  const size_t width = static_cast<size_t>(iWidth);
  // Rows are appended as they are made, never zero-filled first.
  std::vector<double> rows;
  rows.reserve(static_cast<size_t>(nbPoles) * width);
  // One buffer: the arguments, the arguments less one, a blossom's value, then the blossom's scratch.
  std::vector<double> work(static_cast<size_t>(2 * q) + width + BlossomScratchSize(_degree, iWidth));
  double* arguments = work.data();
  double* subset = arguments + q;
  double* value = subset + q;
  double* scratch = value + width;
  for (long j = 0; j < nbPoles; ++j)
  {
    const long oldSpan = RefinedSpan(iTarget, j, arguments);
    if (!iElevated)
    {
      Blossom(iRows, iWidth, oldSpan, arguments, value, scratch);
      rows.insert(rows.end(), value, value + width);
      continue;
    }
    // One degree higher: the mean of the blossoms that leave out one argument in turn.
    rows.insert(rows.end(), width, 0.0);
    double* row = rows.data() + static_cast<size_t>(j) * width;
    for (long left = 0; left < q; ++left)
    {
      long next = 0;
      for (long k = 0; k < q; ++k)
        if (k != left)
          subset[next++] = arguments[k];
      Blossom(iRows, iWidth, oldSpan, subset, value, scratch);
      for (size_t c = 0; c < width; ++c)
        row[c] += value[c] / static_cast<double>(q);
    }
  }
  return rows;
}

double KORNurbsKnotSequence::Binomial(long iN, long iK)
{
  double value = 1.0;
  for (long i = 1; i <= iK; ++i)
    value = value * static_cast<double>(iN - iK + i) / static_cast<double>(i);
  return value;
}

namespace
{
// oRow = iA x iFirst + (1 - iA) x iSecond over a row width; oRow may be either input.
void BlendRows(double* oRow, double iA, const double* iFirst, const double* iSecond, size_t iWidth)
{
  for (size_t c = 0; c < iWidth; ++c)
    oRow[c] = iA * iFirst[c] + (1.0 - iA) * iSecond[c];
}
} // namespace

bool KORNurbsKnotSequence::ElevatedRows(const double* iRows, long iWidth, long iIncrement,
                                        std::vector<double>& oRows) const
{
  const long p = _degree;
  const long t = iIncrement;
  if (_periodic || t < 1 || _multiplicities.front() != p + 1 || _multiplicities.back() != p + 1)
    return false;
  for (size_t i = 1; i + 1 < _multiplicities.size(); ++i)
    if (_multiplicities[i] > p)
      return false;

  const size_t width = static_cast<size_t>(iWidth);
  const long ph = p + t;
  const long m = static_cast<long>(_flat.size()) - 1;
  const long innerKnots = static_cast<long>(_knots.size()) - 2;
  const long newPoles = _poleCount + t * (innerKnots + 1);
  auto row = [width](std::vector<double>& ioRows, long iIndex) {
    return ioRows.data() + width * static_cast<size_t>(iIndex);
  };
  auto knot = [this](long iIndex) { return _flat[static_cast<size_t>(iIndex)]; };
  auto pole = [iRows, width](long iIndex) { return iRows + width * static_cast<size_t>(iIndex); };

  // Elevation weights of one Bezier arc: new pole i mixes old poles j by alphas[i][j].
  const size_t columns = static_cast<size_t>(p + 1);
  std::vector<double> alphas(static_cast<size_t>(ph + 1) * columns, 0.0);
  auto alpha = [&alphas, columns](long i, long j) -> double& {
    return alphas[static_cast<size_t>(i) * columns + static_cast<size_t>(j)];
  };
  for (long i = 0; i <= ph; ++i)
  {
    const double inverse = 1.0 / Binomial(ph, i);
    for (long j = std::max(0L, i - t); j <= std::min(p, i); ++j)
      alpha(i, j) = inverse * Binomial(p, j) * Binomial(t, i - j);
  }

  // Rows are appended as they are produced, never zero-filled first: the earlier ones are only
  // blended in place.
  std::vector<double>& out = oRows;
  const size_t base = out.size();
  out.reserve(base + static_cast<size_t>(newPoles) * width);
  auto append = [&out, width](const double* iRow) { out.insert(out.end(), iRow, iRow + width); };
  auto outRow = [&out, base, width](long iIndex) { return out.data() + base + width * static_cast<size_t>(iIndex); };
  std::vector<double> arc(columns * width);
  std::vector<double> nextArc(columns * width);
  std::vector<double> elevated(static_cast<size_t>(ph + 1) * width);
  std::vector<double> ratios(columns);
  std::vector<double> newKnots(static_cast<size_t>(newPoles + ph + 1));

  long kind = ph + 1;
  long r = -1;
  long a = p;
  long b = p + 1;
  long cind = 1;
  double ua = _flat.front();
  append(pole(0));
  std::fill_n(newKnots.begin(), ph + 1, ua);
  std::copy_n(iRows, columns * width, arc.begin());
  while (b < m)
  {
    const long first = b;
    while (b < m && knot(b) == knot(b + 1))
      ++b;
    const long mul = b - first + 1;
    const double ub = knot(b);
    const long oldr = r;
    r = p - mul;
    const long lbz = oldr > 0 ? (oldr + 2) / 2 : 1;
    const long rbz = r > 0 ? ph - (r + 1) / 2 : ph;
    // Insert ub r times to close the Bezier arc, keeping the start of the next one.
    if (r > 0)
    {
      for (long k = p; k > mul; --k)
        ratios[static_cast<size_t>(k - mul - 1)] = (ub - ua) / (knot(a + k) - ua);
      for (long j = 1; j <= r; ++j)
      {
        const long s = mul + j;
        for (long k = p; k >= s; --k)
          BlendRows(row(arc, k), ratios[static_cast<size_t>(k - s)], row(arc, k), row(arc, k - 1), width);
        std::copy_n(row(arc, p), width, row(nextArc, r - j));
      }
    }
    for (long i = lbz; i <= ph; ++i)
    {
      double* target = row(elevated, i);
      std::fill_n(target, width, 0.0);
      for (long j = std::max(0L, i - t); j <= std::min(p, i); ++j)
      {
        const double weight = alpha(i, j);
        const double* source = row(arc, j);
        for (size_t c = 0; c < width; ++c)
          target[c] += weight * source[c];
      }
    }
    // Remove ua, inserted oldr times at the previous join, back to the continuity it had.
    if (oldr > 1)
    {
      long firstRemoved = kind - 2;
      long lastRemoved = kind;
      const double span = ub - ua;
      const double beta = (ub - newKnots[static_cast<size_t>(kind - 1)]) / span;
      for (long tr = 1; tr < oldr; ++tr)
      {
        long i = firstRemoved;
        long j = lastRemoved;
        long kj = j - kind + 1;
        while (j - i > tr)
        {
          if (i < cind)
          {
            const double knotI = newKnots[static_cast<size_t>(i)];
            BlendRows(outRow(i), (ub - knotI) / (ua - knotI), outRow(i), outRow(i - 1), width);
          }
          if (j >= lbz)
          {
            const double gamma =
              j - tr <= kind - ph + oldr ? (ub - newKnots[static_cast<size_t>(j - tr)]) / span : beta;
            BlendRows(row(elevated, kj), gamma, row(elevated, kj), row(elevated, kj + 1), width);
          }
          ++i;
          --j;
          --kj;
        }
        --firstRemoved;
        ++lastRemoved;
      }
    }
    if (a != p)
      for (long i = 0; i < ph - oldr; ++i)
        newKnots[static_cast<size_t>(kind++)] = ua;
    for (long j = lbz; j <= rbz; ++j, ++cind)
      append(row(elevated, j));
    if (b < m)
    {
      for (long j = 0; j < r; ++j)
        std::copy_n(row(nextArc, j), width, row(arc, j));
      for (long j = std::max(r, 0L); j <= p; ++j)
        std::copy_n(pole(b - p + j), width, row(arc, j));
      a = b;
      ++b;
      ua = ub;
    }
  }
  if (cind == newPoles)
    return true;
  out.resize(base);
  return false;
}
