#ifndef KORTessSpans_h
#define KORTessSpans_h

#include "KORParamData.h"

#include <algorithm>
#include <cmath>
#include <vector>

// The arcs of a curve (or the patches of a surface in one direction) between limits, as the
// tessellators walk them: a ratio t in [0, 1] along the global parameter (as a ratio along the
// limits is) is found on its own arc by a search in this small table instead of the curve's knots,
// and read there as a local value (linear on one arc, as the parameters say). Pieces cut at the spans'
// starts never straddle two arcs.
class KORTessSpans
{
public:
  void Clear()
  {
    _spans.clear();
    _starts.clear();
    _total = 0.;
    _last = 0;
  }
  // Spans in increasing order; an empty one (the limits only touch the arc) is left out.
  void Add(long iArc, double iLocalLow, double iLocalHigh, double iGlobalLow, double iGlobalHigh)
  {
    if (!(iLocalHigh > iLocalLow))
      return;
    _spans.push_back({iArc, iLocalLow, iLocalHigh, iGlobalLow, iGlobalHigh});
    _total += iGlobalHigh - iGlobalLow;
  }
  // Closes the table; false unless every span is finite and increasing in both values.
  bool Close()
  {
    _starts.clear();
    _last = 0;
    if (_spans.empty() || !std::isfinite(_total) || !(_total > 0.))
      return false;
    double done = 0.;
    for (const Span& s : _spans)
    {
      if (!std::isfinite(s.localLow) || !std::isfinite(s.localHigh) || !(s.globalHigh > s.globalLow))
        return false;
      _starts.push_back(done / _total);
      done += s.globalHigh - s.globalLow;
    }
    return true;
  }
  long Count() const { return static_cast<long>(_spans.size()); }
  // The ratio where span k starts (1 for k = Count()).
  double Start(long iSpan) const { return iSpan < Count() ? _starts[static_cast<size_t>(iSpan)] : 1.; }
  // The derivative of the global parameter by the ratio.
  double GlobalByRatio() const { return _total; }

  // The (local value, arc) at ratio t.
  KORParamData Local(double iT) const
  {
    double f = 0.;
    const Span& s = Locate(iT, f);
    return KORParamData{f == 1. ? s.localHigh : s.localLow + f * (s.localHigh - s.localLow), s.arc};
  }
  double Global(double iT) const
  {
    double f = 0.;
    const Span& s = Locate(iT, f);
    return f == 1. ? s.globalHigh : s.globalLow + f * (s.globalHigh - s.globalLow);
  }

private:
  struct Span
  {
    long arc;
    double localLow, localHigh;
    double globalLow, globalHigh;
  };
  // Samples come mostly in order: the span of the last one is tried first.
  const Span& Locate(double iT, double& oFraction) const
  {
    size_t k = _last;
    if (!(iT >= _starts[k] && (k + 1 == _starts.size() || iT < _starts[k + 1])))
      k = static_cast<size_t>(std::max<long>(
        0, static_cast<long>(std::upper_bound(_starts.begin(), _starts.end(), iT) - _starts.begin()) - 1));
    _last = k;
    const double low = _starts[k], high = k + 1 < _starts.size() ? _starts[k + 1] : 1.;
    oFraction = high > low ? std::clamp((iT - low) / (high - low), 0., 1.) : 0.;
    return _spans[k];
  }

  std::vector<Span> _spans;
  std::vector<double> _starts;
  double _total = 0.;
  mutable size_t _last = 0;
};

#endif
