#include "KORDraftRulingFunction.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORGeoThrow.h"
#include "KORMathConstants.h"
#include "KORMathPoint.h"

#include <algorithm>
#include <cmath>
#include <iterator>

KORDraftRulingFunction::KORDraftRulingFunction(const KORCurve* iCurve, const KORMathDirection& iDirection,
                                               double iAngle, double iFirst, double iSecond)
  : _curve(iCurve)
  , _direction(iDirection)
  , _sinAlpha(std::sin(iAngle * KORDegreeToRadian))
  , _cosAlpha(std::cos(iAngle * KORDegreeToRadian))
  , _first(iFirst)
  , _second(iSecond)
{
}

void KORDraftRulingFunction::Eval(double iT, double oValue[6]) const
{
  KORCrvParam param;
  _curve->CreateParam(iT, param);
  KORMathPoint point;
  KORMathVector tangent;
  _curve->Eval(param, KORCrvEvalCommand::EvalUpToFirstDerivative, &point, &tangent, nullptr, nullptr);
  const KORMathVector& d = _direction;
  const KORMathVector cross = tangent ^ d;
  const double crossNorm = cross.Norm();
  const double tangentNorm = tangent.Norm();
  if (!(crossNorm > 0.0) || !(_cosAlpha != 0.0))
    KORGeoThrowInternalError(0x20002, "KORRuledSurface");
  const KORMathVector unitTangent = tangent / tangentNorm;
  const KORMathVector n = cross / crossNorm;
  const KORMathVector b = unitTangent ^ n;
  const double w = -_sinAlpha * tangentNorm / crossNorm;
  KORMathVector rule;
  if (std::fabs(w) > 1.0)
  {
    // Near tangency of the ruling with the curve the ruling follows the tangent.
    if (std::fabs(w) - 1.0 >= KOREpsg)
      KORGeoThrowInternalError(0x20002, "KORRuledSurface");
    rule = tangent * d > 0.0 ? -unitTangent : unitTangent;
  }
  else
    rule = (_sinAlpha * (std::sqrt(1.0 - w * w) * n + w * b) - d) / _cosAlpha;
  const KORMathPoint first = point + _first * rule;
  const KORMathPoint second = point + _second * rule;
  first.GetCoord(oValue[0], oValue[1], oValue[2]);
  second.GetCoord(oValue[3], oValue[4], oValue[5]);
}

void KORDraftRulingFunction::Sample(double iLow, double iHigh, const std::vector<double>& iStops, double iTolerance,
                                    long iMaxSamples, std::vector<double>& oParameters,
                                    std::vector<double>& oValues) const
{
  // A first even cut, with the stop parameters, then halving the steps whose middle leaves the chord.
  constexpr long initialSteps = 8;
  std::vector<double> parameters;
  for (long i = 0; i <= initialSteps; ++i)
    parameters.push_back(iLow + (iHigh - iLow) * static_cast<double>(i) / static_cast<double>(initialSteps));
  parameters.back() = iHigh;
  for (double stop : iStops)
    if (stop > iLow && stop < iHigh)
      parameters.push_back(stop);
  std::sort(parameters.begin(), parameters.end());
  const double separation = (std::fabs(iLow) + std::fabs(iHigh) + 1.0) * KOREpsg;
  parameters.erase(std::unique(parameters.begin(), parameters.end(),
                               [separation](double iA, double iB) { return iB - iA <= separation; }),
                   parameters.end());
  parameters.back() = iHigh;

  std::vector<double> values(6 * parameters.size());
  for (std::size_t i = 0; i < parameters.size(); ++i)
    Eval(parameters[i], values.data() + 6 * i);

  const double squareTolerance = iTolerance * iTolerance;
  std::size_t i = 0;
  while (i + 1 < parameters.size())
  {
    const double middle = 0.5 * (parameters[i] + parameters[i + 1]);
    double value[6];
    Eval(middle, value);
    double square = 0.0;
    for (std::size_t c = 0; c < 6; ++c)
    {
      const double chord = 0.5 * (values[6 * i + c] + values[6 * (i + 1) + c]);
      square += (value[c] - chord) * (value[c] - chord);
    }
    const bool refine = square > squareTolerance && static_cast<long>(parameters.size()) < iMaxSamples &&
                        middle - parameters[i] > separation;
    if (!refine)
    {
      ++i;
      continue;
    }
    parameters.insert(parameters.begin() + static_cast<std::ptrdiff_t>(i + 1), middle);
    values.insert(values.begin() + static_cast<std::ptrdiff_t>(6 * (i + 1)), std::begin(value), std::end(value));
  }
  oParameters.swap(parameters);
  oValues.swap(values);
}
