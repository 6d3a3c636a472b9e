#include "KORHLRDiscretizer.h"

#include "KORCrvParam.h"
#include "KORHLRCurve.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr long discretizerMaxPoints = 1000000;

bool DiscretizerPositiveFinite(double iValue) { return iValue > 0. && std::isfinite(iValue); }
} // namespace

long KORHLRDiscretizer::ArcPieces(const KORHLRCurve& iCurve, double iStart, double iEnd) const
{
  if (iCurve.GetKind() == KORHLRCurve::Line)
    return 1;
  // The singular values of the map (cos t, sin t) -> cos t X + sin t Y bound the sag and the turn of
  // the (elliptic) arc: a chord of dt deviates at most largest (1 - cos(dt / 2)), the tangent turns
  // at most largest / smallest times as fast as t.
  const KORMathVector& x = iCurve.GetFirst();
  const KORMathVector& y = iCurve.GetSecond();
  const double xx = x * x, yy = y * y, xy = x * y;
  const double half = 0.5 * (xx + yy);
  const double spread = std::sqrt(std::max(0., 0.25 * (xx - yy) * (xx - yy) + xy * xy));
  const double largest = std::sqrt(half + spread);
  const double smallest = std::sqrt(std::max(0., half - spread));
  if (!DiscretizerPositiveFinite(smallest) || !std::isfinite(largest))
    return -1;
  const double sweep = std::fabs(iEnd - iStart);
  double pieces = std::ceil(sweep * largest / (smallest * _maxAngle));
  if (_sag < largest)
    pieces = std::max(pieces, std::ceil(sweep / (2. * std::acos(1. - _sag / largest))));
  if (!(pieces < static_cast<double>(discretizerMaxPoints)))
    return -1;
  return std::max(1L, static_cast<long>(pieces));
}

long KORHLRDiscretizer::Discretize(const KORHLRCurve* iCurve, const KORCrvParam& iStart, const KORCrvParam& iEnd)
{
  _points.clear();
  _floats.clear();
  if (!iCurve || !DiscretizerPositiveFinite(_sag) || !DiscretizerPositiveFinite(_maxAngle))
    return 0;
  const KORCrvParamReference* reference = KORHLRCurve::GetParamReference();
  if (iStart.GetReference() != reference || iEnd.GetReference() != reference)
    return 0;
  const double start = iStart.GetParam(), end = iEnd.GetParam();
  const double slack = 1e-12 * std::max(1., iCurve->GetEnd());
  const auto onCurve = [&](double iParam) {
    return std::isfinite(iParam) && iParam >= -slack && iParam <= iCurve->GetEnd() + slack;
  };
  if (!onCurve(start) || !onCurve(end))
    return 0;
  const long pieces = ArcPieces(*iCurve, start, end);
  if (pieces < 0)
    return 0;
  _points.reserve(3 * static_cast<size_t>(pieces + 1));
  for (long k = 0; k <= pieces; ++k)
  {
    const double t = k == pieces ? end : start + (end - start) * static_cast<double>(k) / static_cast<double>(pieces);
    const KORMathPoint p = iCurve->Evaluate(t);
    _points.insert(_points.end(), {p.GetX(), p.GetY(), p.GetZ()});
  }
  if (!std::all_of(_points.begin(), _points.end(), [](double iValue) { return std::isfinite(iValue); }))
  {
    _points.clear();
    return 0;
  }
  _floats.assign(_points.begin(), _points.end());
  return GetNumberOfPoints();
}
