#include "KORNurbsArcBlocks.h"

#include "Curves/KORNurbsArcs.h"
#include "KORKnotVector.h"
#include "KORMathPolynomX.h"

#include <algorithm>

namespace
{
// Number of terms of a slot: degree + 1 for the values, one less for each order of derivation up to 3.
std::size_t KORNurbsSlotTerms(int iDegree)
{
  std::size_t terms = 0;
  for (int m = 0; m <= 3 && m <= iDegree; ++m)
    terms += static_cast<std::size_t>(iDegree + 1 - m);
  return terms;
}
} // namespace

template <int N>
void KORNurbsArcBlocks<N>::Reset(long iArcs, int iDegree)
{
  _degree = iDegree;
  _slotSize = KORNurbsSlotTerms(iDegree) * kStride;
  // No slots yet (a curve set or read, its arcs made on the first evaluation): nothing to fill.
  if (iArcs == 0)
  {
    _values.clear();
    _computed.clear();
    return;
  }
  _values.assign(static_cast<std::size_t>(iArcs) * _slotSize, 0.0);
  _computed.assign(static_cast<std::size_t>(iArcs), 0);
}

template <int N>
void KORNurbsArcBlocks<N>::Extend(long iArcs, long iBefore)
{
  std::vector<double> values(static_cast<std::size_t>(iArcs) * _slotSize, 0.0);
  std::vector<unsigned char> computed(static_cast<std::size_t>(iArcs), 0);
  std::copy(_values.begin(), _values.end(), values.begin() + static_cast<std::ptrdiff_t>(iBefore * _slotSize));
  std::copy(_computed.begin(), _computed.end(), computed.begin() + iBefore);
  _values.swap(values);
  _computed.swap(computed);
}

template <int N>
void KORNurbsArcBlocks<N>::InvalidateAll()
{
  std::fill(_computed.begin(), _computed.end(), 0);
}

template <int N>
void KORNurbsArcBlocks<N>::Fill(long iSlot, const KORKnotVector& iKnots, long iArc, const double* iPoles,
                                const double* iWeights)
{
  const KORMathPolynomX* const* basis = iKnots.GetPolynomialBasisForOneArc(iArc);
  long firstVertex = 0;
  iKnots.FirstVertexForOneArc(iArc, firstVertex);
  double* block = &_values[static_cast<std::size_t>(iSlot) * _slotSize];
  // The values: term k holds the power degree - k. The sums run over the poles in order, as the
  // arc functions always summed them.
  std::fill(block, block + static_cast<std::size_t>(_degree + 1) * kStride, 0.0);
  for (int j = 0; j <= _degree; ++j)
  {
    const long pole = KORNurbsArcs::PoleIndex(iKnots, firstVertex, j);
    const double* point = iPoles + N * pole;
    const double weight = iWeights ? iWeights[pole] : 1.0;
    const double* coefficients = basis[j]->GetCoefficients();
    for (int power = 0; power <= _degree; ++power)
    {
      double* term = block + static_cast<std::size_t>(_degree - power) * kStride;
      for (int c = 0; c < N; ++c)
        term[c] += weight * point[c] * coefficients[power];
      term[N] += weight * coefficients[power];
    }
  }
  // The derivatives: factor power (power - 1) ... (power - m + 1) times the values' coefficient.
  double* terms = block + static_cast<std::size_t>(_degree + 1) * kStride;
  for (int m = 1; m <= 3 && m <= _degree; ++m)
    for (int power = _degree; power >= m; --power)
    {
      double factor = 1.0;
      for (int j = 0; j < m; ++j)
        factor *= power - j;
      const double* value = block + static_cast<std::size_t>(_degree - power) * kStride;
      for (int c = 0; c < kStride; ++c)
        *terms++ = factor * value[c];
    }
  _computed[static_cast<std::size_t>(iSlot)] = 1;
}

template <int N>
void KORNurbsArcBlocks<N>::Coefficients(long iSlot, int iComponent, double* oCoefficients) const
{
  const double* block = &_values[static_cast<std::size_t>(iSlot) * _slotSize];
  for (int power = 0; power <= _degree; ++power)
    oCoefficients[power] = block[static_cast<std::size_t>(_degree - power) * kStride + iComponent];
}

template class KORNurbsArcBlocks<2>;
template class KORNurbsArcBlocks<3>;
