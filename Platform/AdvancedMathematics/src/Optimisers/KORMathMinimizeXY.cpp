#include "KORMathMinimizeXY.h"

#include "KORMathAttrDoubleValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathFunctionX.h"
#include "KORMathFunctionXY.h"
#include "KORMathIntervalND.h"
#include "KORMinimizeXYWork.h"
#include "KORSampling.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr long kDefaultSamples = 8;
constexpr long kLargestSamples = 1000;
// Grid nodes that start descents, lowest first.
constexpr std::size_t kLargestStarts = 400;
// A slope across a side below this fraction of the sampled spread over the side's width is flat.
constexpr double kFlatSlope = 1e-8;

bool IsBounded(const KORMathInterval& iSide)
{
  return iSide.GetLow() <= iSide.GetHigh() && std::isfinite(iSide.GetLow()) && std::isfinite(iSide.GetHigh());
}

long Count(const KORMathInterval& iSide, long iSamples)
{
  return iSide.Width() > 0.0 ? std::clamp(iSamples, 2L, kLargestSamples) : 1;
}
} // namespace

struct KORMathMinimizeXY::Options
{
  bool grid = false;
  long samplesX = kDefaultSamples;
  long samplesY = kDefaultSamples;
  bool interior = false;
  bool absolute = false;
  bool limited = false;
  double limit = 0.0;
  bool tolerated = false;
  double tolerance = 0.0;
};

KORMathMinimizeXY::KORMathMinimizeXY(const KORMathFunctionXY* iFunction)
  : _function(iFunction)
  , _work(std::make_unique<KORMinimizeXYWork>())
  , _found(2)
{
}

KORMathMinimizeXY::~KORMathMinimizeXY() = default;

void KORMathMinimizeXY::ReadOptions(const KORMathAttrList* iOptions, Options& oOptions) const
{
  if (!iOptions)
    return;
  oOptions.grid = iOptions->IsActive(AttrGridGlobalOptimum);
  iOptions->GetIntegerValue(AttrSamplingPointsX, oOptions.samplesX);
  iOptions->GetIntegerValue(AttrSamplingPointsY, oOptions.samplesY);
  oOptions.interior = iOptions->IsActive(AttrInteriorExtremum);
  oOptions.absolute = iOptions->IsActive(AttrAbsoluteExtremum);
  oOptions.limited = iOptions->GetDoubleValue(AttrLimitValue, oOptions.limit);
  oOptions.tolerated = iOptions->GetDoubleValue(AttrTolForCst, oOptions.tolerance);
}

KORMathDiagnostic KORMathMinimizeXY::Minimize(const KORMathInterval2D& iDomain, KORMathSetOfPointsND& ioSolutions,
                                              const KORMathAttrList* iOptions)
{
  Options options;
  ReadOptions(iOptions, options);
  if (!_function || !IsBounded(iDomain.GetIntervalX()) || !IsBounded(iDomain.GetIntervalY()))
    return 0;
  _domain = iDomain;
  _found.Reset();
  _absolute = options.absolute;
  const long countX = Count(iDomain.GetIntervalX(), options.samplesX);
  const long countY = Count(iDomain.GetIntervalY(), options.samplesY);
  SampleGrid(iDomain, countX, countY);
  if (IsConstant(options))
  {
    const double corner[2] = {iDomain.GetIntervalX().GetLow(), iDomain.GetIntervalY().GetLow()};
    ioSolutions.AddPoint(corner);
    return 2;
  }
  _intervals = !options.grid && TrustsIntervalForms();
  _best = options.limited ? options.limit : INFINITY;
  if (_absolute)
    for (double value : _work->gridValues)
      _best = std::fmin(_best, value);
  const long flags = (options.interior ? FlagInterior : 0) | (options.grid ? 0 : FlagIntervalSearch) |
                     (options.absolute ? FlagAbsolute : 0);
  FMinimize(iDomain, _found, flags, _best, countX, countY);
  if (!options.grid && !options.interior)
    SearchSides(options);
  Deliver(options, ioSolutions);
  return 0;
}

void KORMathMinimizeXY::SampleGrid(const KORMathInterval2D& iBox, long iSamplesX, long iSamplesY)
{
  KORMinimizeXYWork& work = *_work;
  if (work.gridBox == iBox && work.gridCountX == iSamplesX && work.gridCountY == iSamplesY &&
      !work.gridValues.empty())
    return;
  work.gridBox = iBox;
  work.gridCountX = iSamplesX;
  work.gridCountY = iSamplesY;
  work.gridValues.resize(static_cast<std::size_t>(iSamplesX * iSamplesY));
  work.gridAxes.SetInterval(0, iBox.GetIntervalX());
  work.gridAxes.SetInterval(1, iBox.GetIntervalY());
  const long counts[2] = {iSamplesX, iSamplesY};
  _function->Eval(work.gridAxes, counts, KORMathFunctionXY::OptionValue, work.gridValues.data(), nullptr, nullptr,
                  nullptr, nullptr, nullptr);
  double lowest = INFINITY;
  double highest = -INFINITY;
  for (double value : work.gridValues)
    if (std::isfinite(value))
    {
      lowest = std::min(lowest, value);
      highest = std::max(highest, value);
    }
  work.gridLowest = lowest;
  work.gridHighest = highest;
}

bool KORMathMinimizeXY::IsConstant(const Options& iOptions)
{
  const KORMinimizeXYWork& work = *_work;
  double lowest = work.gridLowest;
  double highest = work.gridHighest;
  _spread = highest > lowest ? highest - lowest : 0.0;
  if (work.gridValues.size() < 2 || !(lowest <= highest))
    return false;
  const double largest = std::max(std::fabs(lowest), std::fabs(highest));
  const double tolerance = iOptions.tolerated ? std::fabs(iOptions.tolerance) : KORSqrtEpsg * (1.0 + largest);
  if (_spread > tolerance)
    return false;
  // The nodes agree: the cell middles must agree too before the function is called constant.
  const KORMathInterval& sideX = _domain.GetIntervalX();
  const KORMathInterval& sideY = _domain.GetIntervalY();
  const long cellsX = std::max(work.gridCountX - 1, 1L);
  const long cellsY = std::max(work.gridCountY - 1, 1L);
  for (long i = 0; i < cellsX; ++i)
    for (long j = 0; j < cellsY; ++j)
    {
      const double x = sideX.GetLow() + (static_cast<double>(i) + 0.5) * sideX.Width() / static_cast<double>(cellsX);
      const double y = sideY.GetLow() + (static_cast<double>(j) + 0.5) * sideY.Width() / static_cast<double>(cellsY);
      const double value = _function->Eval(x, y);
      if (!std::isfinite(value))
        return false;
      lowest = std::min(lowest, value);
      highest = std::max(highest, value);
      if (highest - lowest > tolerance)
      {
        _spread = highest - lowest;
        return false;
      }
    }
  return true;
}

KORMathDiagnostic KORMathMinimizeXY::DMinimize(const KORMathInterval2D& iBox, long, double&, long iSamplesX,
                                               long iSamplesY)
{
  const long countX = Count(iBox.GetIntervalX(), iSamplesX);
  const long countY = Count(iBox.GetIntervalY(), iSamplesY);
  SampleGrid(iBox, countX, countY);
  KORMinimizeXYWork& work = *_work;
  const std::vector<double>& values = work.gridValues;
  work.starts.clear();
  for (long i = 0; i < countX; ++i)
    for (long j = 0; j < countY; ++j)
    {
      const long k = i * countY + j;
      const double value = values[static_cast<std::size_t>(k)];
      bool lowest = std::isfinite(value);
      // Not above any neighbour, and of a flat run only the first node.
      for (long di = -1; di <= 1 && lowest; ++di)
        for (long dj = -1; dj <= 1 && lowest; ++dj)
        {
          const long ni = i + di;
          const long nj = j + dj;
          if ((di == 0 && dj == 0) || ni < 0 || nj < 0 || ni >= countX || nj >= countY)
            continue;
          const long n = ni * countY + nj;
          const double other = values[static_cast<std::size_t>(n)];
          lowest = !(other < value) && !(other == value && n < k);
        }
      if (lowest)
        work.starts.push_back(k);
    }
  std::sort(work.starts.begin(), work.starts.end(), [&values](long iA, long iB)
            { return values[static_cast<std::size_t>(iA)] < values[static_cast<std::size_t>(iB)]; });
  if (work.starts.size() > kLargestStarts)
    work.starts.resize(kLargestStarts);
  const std::size_t count = work.starts.size();
  for (std::size_t s = 0; s < count; ++s)
  {
    const long k = work.starts[s];
    double point[2] = {KORMathGridNode(iBox.GetIntervalX(), countX, k / countY),
                       KORMathGridNode(iBox.GetIntervalY(), countY, k % countY)};
    double value = 0.0;
    if (Descend(point, _domain, value))
      AddMinimum(point[0], point[1]);
  }
  return 0;
}

int KORMathMinimizeXY::Descend(double* ioPoint, const KORMathInterval2D& iBounds, double& oValue)
{
  const double low[2] = {iBounds.GetIntervalX().GetLow(), iBounds.GetIntervalY().GetLow()};
  const double high[2] = {iBounds.GetIntervalX().GetHigh(), iBounds.GetIntervalY().GetHigh()};
  const KORMathFunctionXY& function = *_function;
  const auto value = [&function](const double* iX) { return function.Eval(iX[0], iX[1]); };
  if (function.IsOption(KORMathFunctionXY::OptionFirstDeriv))
  {
    const auto derivatives = [&function](const double* iX, double& oF, double* oGradient, double* oHessian)
    {
      function.Eval(iX[0], iX[1], KORMathFunctionXY::OptionValue | KORMathFunctionXY::OptionFirstDeriv |
                                      KORMathFunctionXY::OptionSecondDeriv,
                    &oF, oGradient, oGradient + 1, oHessian, oHessian + 1, oHessian + 3);
      oHessian[2] = oHessian[1];
    };
    if (_work->Newton().Minimize(low, high, ioPoint, oValue, derivatives, value))
      return 1;
  }
  return _work->Simplex().Minimize(low, high, ioPoint, oValue, value);
}

int KORMathMinimizeXY::MinimizeNewton(double* ioPoint, const KORMathInterval2D& iBounds)
{
  if (!_function || !IsBounded(iBounds.GetIntervalX()) || !IsBounded(iBounds.GetIntervalY()))
    return 0;
  double value = 0.0;
  return Descend(ioPoint, iBounds, value);
}

KORMathDiagnostic KORMathMinimizeXY::LocalMinimization(const KORMathInterval2D& iRectangle, const double* iStart,
                                                       double* oMinimum)
{
  oMinimum[0] = iStart[0];
  oMinimum[1] = iStart[1];
  return MinimizeNewton(oMinimum, iRectangle) ? 0 : 1;
}

int KORMathMinimizeXY::AddMinimum(double iX, double iY)
{
  const double value = _function->Eval(iX, iY);
  if (!(value <= _best))
    return 0;
  const double point[2] = {iX, iY};
  _found.AddPoint(point);
  if (_absolute)
    _best = value;
  return 1;
}

int KORMathMinimizeXY::SideSlopeSign(double iX, double iY) const
{
  const double scale = kFlatSlope * _spread;
  int sign = 0;
  const auto across = [&](const KORMathInterval& iSide, double iAt, bool iAlongX)
  {
    const bool low = iAt <= iSide.GetLow();
    const bool high = iAt >= iSide.GetHigh();
    if (!(low || high) || !(iSide.Width() > 0.0))
      return;
    const double slope = iAlongX ? _function->EvalFirstDerivX(iX, iY) : _function->EvalFirstDerivY(iX, iY);
    // The slope into the rectangle, times the width: the change it makes across the rectangle.
    const double inward = (low ? slope : -slope) * iSide.Width();
    if (inward < -scale)
      sign = -1;
    else if (inward > scale && sign == 0)
      sign = 1;
  };
  across(_domain.GetIntervalX(), iX, true);
  across(_domain.GetIntervalY(), iY, false);
  return sign;
}

bool KORMathMinimizeXY::IsFreeMinimum(double iX, double iY) const
{
  const KORMathInterval& sideX = _domain.GetIntervalX();
  const KORMathInterval& sideY = _domain.GetIntervalY();
  const bool onSide = iX <= sideX.GetLow() || iX >= sideX.GetHigh() || iY <= sideY.GetLow() || iY >= sideY.GetHigh();
  if (!onSide)
    return true;
  if (SideSlopeSign(iX, iY) != 0)
    return false;
  // Flat across the side: a minimum of the function around it only where it is not a saddle.
  double fxx = 0.0, fxy = 0.0, fyy = 0.0;
  _function->Eval(iX, iY, KORMathFunctionXY::OptionSecondDeriv, nullptr, nullptr, nullptr, &fxx, &fxy, &fyy);
  const double tolerance = 1e-6 * (std::fabs(fxx) + std::fabs(fxy) + std::fabs(fyy)) + 1e-300;
  return fxx >= -tolerance && fyy >= -tolerance && fxx * fyy - fxy * fxy >= -tolerance * tolerance;
}

void KORMathMinimizeXY::SearchSides(const Options& iOptions)
{
  const KORMathInterval& sideX = _domain.GetIntervalX();
  const KORMathInterval& sideY = _domain.GetIntervalY();
  KORMathAttrDoubleValue limit(AttrFunctionXLimitValue, 0.0);
  const KORMathAttrString absolute(AttrFunctionXAbsoluteExtremum);
  KORMathAttrList options;
  if (iOptions.absolute)
    options.AddAttribute(absolute);
  KORMathSetOfPointsND minima(1);
  for (int side = 0; side < 4; ++side)
  {
    // Sides x = low, x = high (functions of y), then y = low, y = high (functions of x).
    const bool fixedX = side < 2;
    const double at = fixedX ? (side == 0 ? sideX.GetLow() : sideX.GetHigh())
                             : (side == 2 ? sideY.GetLow() : sideY.GetHigh());
    if ((side == 1 && !(sideX.Width() > 0.0)) || (side == 3 && !(sideY.Width() > 0.0)))
      continue;
    const KORMathInterval line(at);
    if (!SideMayHoldMinima(fixedX ? KORMathInterval2D(line, sideY) : KORMathInterval2D(sideX, line), fixedX,
                           side % 2 == 0))
      continue;
    const std::unique_ptr<KORMathFunctionX> along(fixedX ? _function->CreateIsoparX(at)
                                                         : _function->CreateIsoparY(at));
    if (!along)
      continue;
    if (std::isfinite(_best))
    {
      limit.SetValue(_best);
      options.AddAttribute(limit);
    }
    const KORMathInterval& range = fixedX ? sideY : sideX;
    minima.Reset();
    if (along->Minimize(range, minima, &options) == 2)
    {
      const double low = range.GetLow();
      minima.AddPoint(&low);
    }
    for (long m = 0; m < minima.GetNumberOfPoints(); ++m)
    {
      const double t = minima.GetPoint(m)[0];
      const double x = fixedX ? at : t;
      const double y = fixedX ? t : at;
      if (SideSlopeSign(x, y) >= 0)
        AddMinimum(x, y);
    }
  }
}

void KORMathMinimizeXY::Deliver(const Options& iOptions, KORMathSetOfPointsND& ioSolutions)
{
  std::vector<KORMinimizeXYWork::Candidate>& candidates = _work->candidates;
  candidates.clear();
  for (long m = 0; m < _found.GetNumberOfPoints(); ++m)
  {
    const double* point = _found.GetPoint(m);
    const double value = _function->Eval(point[0], point[1]);
    if (!std::isfinite(value) || (iOptions.limited && value > iOptions.limit))
      continue;
    if (iOptions.interior && !IsFreeMinimum(point[0], point[1]))
      continue;
    candidates.push_back({point[0], point[1], value});
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const auto& iA, const auto& iB) { return iA.value < iB.value; });
  const KORMathInterval& sideX = _domain.GetIntervalX();
  const KORMathInterval& sideY = _domain.GetIntervalY();
  const double sameX = kSameMinimum * sideX.Width() + KORAbscissaTolerance(sideX);
  const double sameY = kSameMinimum * sideY.Width() + KORAbscissaTolerance(sideY);
  std::size_t kept = 0;
  for (std::size_t c = 0; c < candidates.size(); ++c)
  {
    const KORMinimizeXYWork::Candidate candidate = candidates[c];
    const bool known = std::any_of(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(kept),
                                   [&](const auto& iKept) {
                                     return std::fabs(iKept.x - candidate.x) <= sameX &&
                                            std::fabs(iKept.y - candidate.y) <= sameY;
                                   });
    if (!known)
      candidates[kept++] = candidate;
  }
  if (iOptions.absolute)
    kept = std::min<std::size_t>(kept, 1);
  for (std::size_t c = 0; c < kept; ++c)
  {
    const double point[2] = {candidates[c].x, candidates[c].y};
    ioSolutions.AddPoint(point);
  }
}
