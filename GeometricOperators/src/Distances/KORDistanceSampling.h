#ifndef KORDistanceSampling_h
#define KORDistanceSampling_h

#include "Distances/KORDistanceSolutions.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORMathIntervalND.h"
#include "KORMathPoint.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <array>
#include <cmath>
#include <vector>

// The coarse sampling that seeds the general distance searches: 5 points per parameter direction at
// the ratios 0, 1/4 ... 1 of the limits, with their global parameters (first direction fastest).
template <int Dimension>
struct KORDistanceGridSamples
{
  static constexpr int Count = Dimension == 1 ? 5 : 25;

  std::array<KORMathPoint, Count> points;
  std::array<std::array<double, Dimension>, Count> params;
};

inline KORDistanceGridSamples<2> KORSampleSurface(const KORSurface& iSurface, const KORSurLimits& iLimits)
{
  KORDistanceGridSamples<2> samples;
  for (int j = 0; j < 5; ++j)
    for (int i = 0; i < 5; ++i)
    {
      const KORSurParam uv(i / 4.0, j / 4.0, iLimits);
      iSurface.EvalPoint(uv, samples.points[5 * j + i]);
      uv.GetParams(samples.params[5 * j + i][0], samples.params[5 * j + i][1]);
    }
  return samples;
}

// The starting points (the first's parameters then the second's) of the pairs of samples: for a local
// search every pair at least as good as each neighbour along every sampling direction, for an absolute
// one the best pair, a later one winning ties. Good is near for a minimum, far for a maximum.
template <int D1, int D2>
void KORDistanceStarts(const KORDistanceSearch& iSearch, const KORDistanceGridSamples<D1>& iFirst,
                       const KORDistanceGridSamples<D2>& iSecond, std::vector<double>& oStarts)
{
  constexpr int n1 = KORDistanceGridSamples<D1>::Count;
  constexpr int n2 = KORDistanceGridSamples<D2>::Count;
  constexpr int axes = D1 + D2;
  // Pair (a, b) at a n2 + b: the second's directions have strides 1 and 5, the first's n2 and 5 n2.
  std::array<double, n1 * n2> squares{};
  for (int a = 0; a < n1; ++a)
    for (int b = 0; b < n2; ++b)
      squares[a * n2 + b] = (iFirst.points[a] - iSecond.points[b]).SquareNorm();
  std::array<int, axes> strides{};
  for (int k = 0; k < D2; ++k)
    strides[k] = k == 0 ? 1 : 5;
  for (int k = 0; k < D1; ++k)
    strides[D2 + k] = k == 0 ? n2 : 5 * n2;
  const auto atLeastAsGood = [&](double iA, double iB) { return iSearch.minimum ? iA <= iB : iA >= iB; };
  const auto add = [&](int iPair) {
    const int a = iPair / n2;
    const int b = iPair % n2;
    oStarts.insert(oStarts.end(), iFirst.params[a].begin(), iFirst.params[a].end());
    oStarts.insert(oStarts.end(), iSecond.params[b].begin(), iSecond.params[b].end());
  };
  oStarts.clear();
  if (iSearch.absolute)
  {
    int best = 0;
    for (int pair = 1; pair < n1 * n2; ++pair)
      if (atLeastAsGood(squares[pair], squares[best]))
        best = pair;
    return add(best);
  }
  for (int pair = 0; pair < n1 * n2; ++pair)
  {
    bool extremum = true;
    for (int k = 0; k < axes && extremum; ++k)
    {
      const int position = (pair / strides[k]) % 5;
      if (position > 0)
        extremum = atLeastAsGood(squares[pair], squares[pair - strides[k]]);
      if (extremum && position < 4)
        extremum = atLeastAsGood(squares[pair], squares[pair + strides[k]]);
    }
    if (extremum)
      add(pair);
  }
}

// The starts of a general search's descents: the pairs of samples at least as good as each neighbour,
// for an absolute search too, not its best pair alone: the descent from that one may end in a local
// extremum short of the absolute one. Where the geometries meet, the caller adds their meeting places,
// which no sampling is sure to find.
template <int D1, int D2>
void KORDistanceDescentStarts(const KORDistanceSearch& iSearch, const KORDistanceGridSamples<D1>& iFirst,
                              const KORDistanceGridSamples<D2>& iSecond, std::vector<double>& oStarts)
{
  KORDistanceSearch sampling = iSearch;
  sampling.absolute = false;
  KORDistanceStarts(sampling, iFirst, iSecond, oStarts);
}

// The parameter box of a general distance search. A direction in which a geometry closes over the
// limits searched is periodic: its box is widened by half a period on each side, so that a minimum
// across the seam is reached, and the answers are brought back into the limits.
class KORDistanceSearchBox
{
public:
  void AddCurve(const KORCurve& iCurve, const KORCrvLimits& iLimits)
  {
    KORCrvLimits whole;
    iCurve.GetMaxLimits(whole);
    Add(iLimits.GetLowParam(), iLimits.GetHighParam(), iCurve.IsClosed(), whole.GetLowParam(), whole.GetHighParam());
  }

  void AddSurface(const KORSurface& iSurface, const KORSurLimits& iLimits)
  {
    double low[2];
    double high[2];
    double wholeLow[2];
    double wholeHigh[2];
    KORSurLimits whole;
    iSurface.GetMaxLimits(whole);
    iLimits.GetExtremities(low[0], low[1], high[0], high[1]);
    whole.GetExtremities(wholeLow[0], wholeLow[1], wholeHigh[0], wholeHigh[1]);
    Add(low[0], high[0], iSurface.IsClosedU(), wholeLow[0], wholeHigh[0]);
    Add(low[1], high[1], iSurface.IsClosedV(), wholeLow[1], wholeHigh[1]);
  }

  long Dimension() const { return static_cast<long>(_low.size()); }

  KORMathIntervalND Domain() const
  {
    std::vector<double> low(_low);
    std::vector<double> high(_high);
    for (std::size_t i = 0; i < low.size(); ++i)
    {
      low[i] -= 0.5 * _period[i];
      high[i] += 0.5 * _period[i];
    }
    return KORMathIntervalND(Dimension(), low.data(), high.data());
  }

  // Moves the coordinates of the starts that lie on a bound of a direction that is not periodic a
  // thousandth of its width inside: a descent started on a pole does not leave it.
  void MoveStartsInside(std::vector<double>& ioStarts) const
  {
    const std::size_t n = _low.size();
    for (std::size_t s = 0; s < ioStarts.size(); ++s)
    {
      const std::size_t axis = s % n;
      const double step = 1e-3 * (_high[axis] - _low[axis]);
      if (_period[axis] > 0.0)
        continue;
      if (ioStarts[s] <= _low[axis])
        ioStarts[s] = _low[axis] + step;
      else if (ioStarts[s] >= _high[axis])
        ioStarts[s] = _high[axis] - step;
    }
  }

  // Brings an answer's periodic coordinates back into the limits.
  void Wrap(double* ioX) const
  {
    for (std::size_t i = 0; i < _low.size(); ++i)
      if (_period[i] > 0.0)
      {
        while (ioX[i] < _low[i])
          ioX[i] += _period[i];
        while (ioX[i] > _high[i])
          ioX[i] -= _period[i];
      }
  }

private:
  void Add(double iLow, double iHigh, bool iClosed, double iWholeLow, double iWholeHigh)
  {
    const double tolerance = 1e-9 * (iWholeHigh - iWholeLow + 1.0);
    const bool periodic =
      iClosed && std::fabs(iLow - iWholeLow) <= tolerance && std::fabs(iHigh - iWholeHigh) <= tolerance;
    _low.push_back(iLow);
    _high.push_back(iHigh);
    _period.push_back(periodic ? iHigh - iLow : 0.0);
  }

  std::vector<double> _low;
  std::vector<double> _high;
  std::vector<double> _period;
};

#endif
