#ifndef KORNurbsArcBlocks_h
#define KORNurbsArcBlocks_h

#include <cstddef>
#include <vector>

class KORKnotVector;

// The polynomials of every arc slot, in one contiguous array, for evaluation: per slot, for each order
// of derivation m from 0 to min(3, degree), the terms i = degree down to m (the order Horner's scheme
// reads them), each of N + 1 values: the coefficient of t^(i - m) in the m-th derivative of the N
// coordinates (times the weight when rational) and of the weight. A slot is filled on its first
// evaluation and kept until a pole or a weight acting on it changes. Evaluation reads one slot in one
// pass for every coordinate and order; it gives the values of the arc functions to the last bit.
template <int N>
class KORNurbsArcBlocks
{
public:
  static constexpr int kStride = N + 1;

  // iArcs empty slots for the degree.
  void Reset(long iArcs, int iDegree);
  // iArcs slots, the current ones moved iBefore slots on with what they hold.
  void Extend(long iArcs, long iBefore);
  void Invalidate(long iSlot) { _computed[static_cast<std::size_t>(iSlot)] = 0; }
  void InvalidateAll();
  bool IsComputed(long iSlot) const { return _computed[static_cast<std::size_t>(iSlot)] != 0; }
  // Fills slot iSlot with the polynomials of arc iArc of the knot vector.
  void Fill(long iSlot, const KORKnotVector& iKnots, long iArc, const double* iPoles, const double* iWeights);
  // The coefficients of component iComponent (N: the weight) of a slot, by increasing power.
  void Coefficients(long iSlot, int iComponent, double* oCoefficients) const;
  int GetDegree() const { return _degree; }

  // The point alone: Eval for the mask of the point.
  void EvalPoint(long iSlot, bool iRational, double iT, double oPoint[kStride]) const
  {
    Horner(&_values[static_cast<std::size_t>(iSlot) * _slotSize], _degree + 1, iT, oPoint);
    if (iRational)
      for (int c = 0; c < N; ++c)
        oPoint[c] = oPoint[c] / oPoint[N];
  }

  // The values and derivatives that iMask orders (bits 1, 2, 4, 8) of the N coordinates at iT, in
  // oValues[order][coordinate] (the rows not ordered are left as they are): the polynomials of the
  // slot, or their quotients by the weight when iRational (by the rule of the quotient, as the arc
  // functions compute them).
  void Eval(long iSlot, bool iRational, long iMask, double iT, double oValues[4][kStride]) const
  {
    const int highest = (iMask & 8) ? 3 : (iMask & 4) ? 2 : (iMask & 2) ? 1 : 0;
    const double* terms = &_values[static_cast<std::size_t>(iSlot) * _slotSize];
    if (!iRational)
    {
      for (int m = 0; m <= highest; ++m)
      {
        const int count = _degree + 1 - m;
        if ((iMask >> m) & 1)
          Horner(terms, count, iT, oValues[m]);
        if (count > 0)
          terms += count * kStride;
      }
      return;
    }
    double raw[4][kStride];
    for (int m = 0; m <= highest; ++m)
    {
      const int count = _degree + 1 - m;
      Horner(terms, count, iT, raw[m]);
      if (count > 0)
        terms += count * kStride;
    }
    const double d = raw[0][N];
    for (int c = 0; c < N; ++c)
      oValues[0][c] = raw[0][c] / d;
    if (highest < 1)
      return;
    const double d1 = raw[1][N];
    for (int c = 0; c < N; ++c)
      oValues[1][c] = (raw[1][c] - oValues[0][c] * d1) / d;
    if (highest < 2)
      return;
    const double d2 = raw[2][N];
    for (int c = 0; c < N; ++c)
      oValues[2][c] = (raw[2][c] - 2.0 * oValues[1][c] * d1 - oValues[0][c] * d2) / d;
    if (highest < 3)
      return;
    const double d3 = raw[3][N];
    for (int c = 0; c < N; ++c)
      oValues[3][c] = (raw[3][c] - 3.0 * oValues[2][c] * d1 - 3.0 * oValues[1][c] * d2 - oValues[0][c] * d3) / d;
  }

private:
  // Horner's scheme over iCount terms of kStride values; 0 without term (a derivative beyond the
  // degree). The usual degrees run unrolled.
  static void Horner(const double* iTerms, int iCount, double iT, double oValues[kStride])
  {
    switch (iCount)
    {
    case 1:
      return HornerOf<1>(iTerms, iCount, iT, oValues);
    case 2:
      return HornerOf<2>(iTerms, iCount, iT, oValues);
    case 3:
      return HornerOf<3>(iTerms, iCount, iT, oValues);
    case 4:
      return HornerOf<4>(iTerms, iCount, iT, oValues);
    case 5:
      return HornerOf<5>(iTerms, iCount, iT, oValues);
    case 6:
      return HornerOf<6>(iTerms, iCount, iT, oValues);
    default:
      return HornerOf<0>(iTerms, iCount, iT, oValues);
    }
  }
  // Count terms (0: iCount).
  template <int Count>
  static void HornerOf(const double* iTerms, int iCount, double iT, double oValues[kStride])
  {
    const int count = Count ? Count : iCount;
    double values[kStride];
    for (int c = 0; c < kStride; ++c)
      values[c] = count > 0 ? iTerms[c] : 0.0;
    for (int k = 1; k < count; ++k)
    {
      const double* term = iTerms + k * kStride;
      for (int c = 0; c < kStride; ++c)
        values[c] = values[c] * iT + term[c];
    }
    for (int c = 0; c < kStride; ++c)
      oValues[c] = values[c];
  }

  int _degree = 0;
  std::size_t _slotSize = 0;
  std::vector<double> _values;
  std::vector<unsigned char> _computed;
};

extern template class KORNurbsArcBlocks<2>;
extern template class KORNurbsArcBlocks<3>;

#endif
