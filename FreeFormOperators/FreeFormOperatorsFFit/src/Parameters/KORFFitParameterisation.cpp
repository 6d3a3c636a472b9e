#include "Parameters/KORFFitParameterisation.h"

#include "Allocator/KORFFitBuffer.h"
#include "Numerics/KORFFitConventions.h"
#include "Numerics/KORFFitFormRecord.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr long KORFFitWalkLimit = 2048;

double KORFFitScaled(const double* iPoints, long iLeading, const KORFFitFormRecord& iForm, long iPoint, int iCoordinate)
{
  return iForm.Scale(iCoordinate) * iPoints[(iForm.columnOffset + iCoordinate) * iLeading + iPoint - 1];
}

double KORFFitSquareDistance(const double* iPoints, long iLeading, const KORFFitFormRecord& iForm, long iFirst,
                             long iSecond)
{
  double square = 0.;
  for (int c = 0; c < iForm.nbCoordinates; ++c)
  {
    const double difference = KORFFitScaled(iPoints, iLeading, iForm, iSecond, c) -
                              KORFFitScaled(iPoints, iLeading, iForm, iFirst, c);
    square += difference * difference;
  }
  return square;
}

// A parabola through three points of a form, measured.
struct KORFFitHalves
{
  double first = 0.;  // arc length from the first point to the middle one
  double second = 0.; // from the middle point to the last one
  double curvature = 0.;
  double largest = 0.;
};

int KORFFitMeasure(const double* iPoints, long iLeading, const KORFFitFormRecord& iForm, long iA, long iM, long iB,
                   KORFFitHalves& oHalves, int& oError)
{
  const double before = std::sqrt(KORFFitSquareDistance(iPoints, iLeading, iForm, iA, iM));
  const double after = std::sqrt(KORFFitSquareDistance(iPoints, iLeading, iForm, iM, iB));
  const double s = before + after > 0. ? before / (before + after) : 0.5;
  double p[3];
  double q[3];
  double r[3];
  for (int c = 0; c < iForm.nbCoordinates && c < 3; ++c)
  {
    p[c] = iPoints[(iForm.columnOffset + c) * iLeading + iA - 1];
    q[c] = iPoints[(iForm.columnOffset + c) * iLeading + iM - 1];
    r[c] = iPoints[(iForm.columnOffset + c) * iLeading + iB - 1];
  }
  double parabola[9];
  double tangent[3];
  double curvatures[2];
  double lengths[2];
  if (FRFWLPARB(p, q, r, iForm, s, parabola, oError) != 0 ||
      FRFWLEVPA(parabola, iForm, s, tangent, curvatures, lengths, oError) != 0)
    return 1;
  oHalves = {lengths[0], lengths[1], curvatures[0], curvatures[1]};
  return 0;
}

// The lengths and curvatures of one form, point by point.
class KORFFitFormMeasure
{
public:
  KORFFitFormMeasure(long iN, long iLeading, const double* iPoints, const KORFFitFormRecord& iForm)
    : _n(iN), _leading(iLeading), _points(iPoints), _form(iForm)
  {
  }

  bool Reserve()
  {
    return _previous.Reserve(_n + 1) && _next.Reserve(_n + 1) && _halves.Reserve(_n + 1) && _cumulative.Reserve(_n);
  }

  // oIntervals[i] (i >= 1) the length from point i to point i + 1 (0-based rows), oCurvatures per point.
  int Run(double* oIntervals, double* oCurvatures, int& oError)
  {
    std::fill(oCurvatures, oCurvatures + _n, 0.);
    std::fill(oIntervals, oIntervals + _n, 0.);
    if (_n == 2)
    {
      oIntervals[1] = std::sqrt(KORFFitSquareDistance(_points, _leading, _form, 1, 2));
      return 0;
    }
    FindNeighbours();
    if (MeasureAtPoints(oError) != 0)
      return 1;
    for (long i = 2; i <= _n; ++i)
    {
      double length = 0.;
      if (IntervalLength(i, length, oError) != 0)
        return 1;
      oIntervals[i - 1] = length;
    }
    EstimateCurvatures(oIntervals, oCurvatures);
    return 0;
  }

private:
  void FindNeighbours()
  {
    for (long i = 1; i <= _n; ++i)
    {
      long found = 0;
      double distance = 0.;
      int error = 0;
      FRFWLNEXT(1, _n, _points, _leading, _form, i, -1, 1., found, distance, error);
      _previous[i] = found >= 1 ? found : (i > 1 ? 1 : 0);
      FRFWLNEXT(1, _n, _points, _leading, _form, i, 1, 1., found, distance, error);
      _next[i] = found <= _n ? found : (i < _n ? _n : _n + 1);
    }
  }

  int Measure(long iA, long iM, long iB, KORFFitHalves& oHalves, int iStage, int& oError)
  {
    int error = 0;
    if (KORFFitMeasure(_points, _leading, _form, iA, iM, iB, oHalves, error) != 0)
      return KORFFitFail(oError, KORFFitMeasureFailed, iStage, "FRFWLPCLT ;");
    return 0;
  }

  // The parabola of each point: its neighbours at the reference distance on both sides, one side at
  // the two ends (the length to the end's neighbour kept as that side's half).
  int MeasureAtPoints(int& oError)
  {
    const long middle = (1 + _n) / 2;
    for (long i = 1; i <= _n; ++i)
    {
      KORFFitHalves& halves = _halves[i];
      if (i > 1 && i < _n)
      {
        if (Measure(_previous[i], i, _next[i], halves, 30, oError) != 0)
          return 1;
        continue;
      }
      const long near = i == 1 ? _next[1] : _previous[_n];
      const long far = i == 1 ? (near < _n ? _next[near] : _n) : (near > 1 ? _previous[near] : 1);
      KORFFitHalves end;
      const bool whole = near == far || (i == 1 ? near == _n : near == 1);
      if (whole ? Measure(1, middle, _n, end, 60, oError) != 0
                : (i == 1 ? Measure(1, near, far, end, 60, oError) : Measure(far, near, _n, end, 70, oError)) != 0)
        return 1;
      const double side = whole ? end.first + end.second : (i == 1 ? end.first : end.second);
      halves = end;
      halves.first = i == 1 ? 0. : side;
      halves.second = i == 1 ? side : 0.;
    }
    return 0;
  }

  // The length from point i - 1 to point i: the mean of its estimates from the parabolas around i - 1
  // and around i, each through the points nearest the interval.
  int IntervalLength(long i, double& oLength, int& oError)
  {
    double forward = 0.;
    if (_next[i - 1] == i)
      forward = _halves[i - 1].second;
    else if (_next[i - 1] == _next[i] && _next[i] <= _n)
      forward = _halves[i - 1].second - _halves[i].second;
    else
    {
      KORFFitHalves halves;
      if (Measure(i - 1, i, _next[i - 1], halves, 40, oError) != 0)
        return 1;
      forward = halves.first;
    }
    double backward = 0.;
    if (_previous[i] == i - 1)
      backward = _halves[i].first;
    else if (_previous[i] == _previous[i - 1] && _previous[i] >= 1)
      backward = _halves[i].first - _halves[i - 1].first;
    else
    {
      KORFFitHalves halves;
      if (Measure(_previous[i], i - 1, i, halves, 50, oError) != 0)
        return 1;
      backward = halves.second;
    }
    oLength = 0.5 * (forward + backward);
    return 0;
  }

  double CurvatureAt(long i) const
  {
    const KORFFitHalves& halves = _halves[i];
    const double length = halves.first + halves.second;
    const double halfCircle = length > 0. ? M_PI / length : 0.;
    return halfCircle >= halves.largest ? std::min(halfCircle, halves.curvature) : halfCircle;
  }

  // Between the second neighbours of the ends the parabolas' estimates; nearer the ends the absolute
  // value of their linear extrapolation along the parameter.
  void EstimateCurvatures(const double* iIntervals, double* oCurvatures)
  {
    long first = _next[1] <= _n && _next[1] >= 1 && _next[_next[1]] <= _n ? _next[_next[1]] : 2;
    long last = _previous[_n] >= 1 && _previous[_previous[_n]] >= 1 ? _previous[_previous[_n]] : _n - 1;
    if (first < 2 || last > _n - 1 || first > last)
    {
      first = 2;
      last = _n - 1;
    }
    for (long i = first; i <= last; ++i)
      oCurvatures[i - 1] = CurvatureAt(i);
    double* cumulative = _cumulative.Data();
    cumulative[0] = 0.;
    for (long i = 1; i < _n; ++i)
      cumulative[i] = cumulative[i - 1] + iIntervals[i];
    const auto parameter = [cumulative](long iPoint) { return cumulative[iPoint - 1]; };
    const auto extrapolate = [&](long iFrom, long iTowards, long iPoint) {
      const double rho = oCurvatures[iFrom - 1];
      if (iTowards == iFrom)
        return rho;
      const double tFrom = parameter(iFrom);
      const double span = parameter(iTowards) - tFrom;
      if (span == 0.)
        return rho;
      return std::fabs(rho + (oCurvatures[iTowards - 1] - rho) * (parameter(iPoint) - tFrom) / span);
    };
    const long afterFirst = _next[first] <= last ? _next[first] : first;
    for (long i = 1; i < first; ++i)
      oCurvatures[i - 1] = extrapolate(first, afterFirst, i);
    const long beforeLast = _previous[last] >= first ? _previous[last] : last;
    for (long i = last + 1; i <= _n; ++i)
      oCurvatures[i - 1] = extrapolate(last, beforeLast, i);
  }

  long _n;
  long _leading;
  const double* _points;
  const KORFFitFormRecord& _form;
  KORFFitBuffer<long> _previous;
  KORFFitBuffer<long> _next;
  KORFFitBuffer<KORFFitHalves> _halves;
  KORFFitBuffer<double> _cumulative;
};
} // namespace

int FRFWLNEXT(long iFirst, long iLast, const double* iPoints, long iLeading, const KORFFitFormRecord& iForm,
              long iStart, long iStep, double iFactor, long& oFound, double& oDistance, int& oError)
{
  oError = 0;
  double factor = iFactor;
  for (int attempt = 0; attempt < 3; ++attempt)
  {
    const double radius = factor * iForm.referenceDistance;
    long examined = 0;
    for (long j = iStart + iStep; j >= iFirst && j <= iLast; j += iStep)
    {
      ++examined;
      const double square = KORFFitSquareDistance(iPoints, iLeading, iForm, iStart, j);
      if (square >= radius * radius || examined >= KORFFitWalkLimit)
      {
        oFound = j;
        oDistance = std::sqrt(square);
        return 0;
      }
    }
    if (examined == 0 || !(factor > 1.))
      break;
    factor = attempt == 0 ? std::max(0.1 * factor, 1.) : 1.;
  }
  oFound = iStep > 0 ? iLast + 1 : iFirst - 1;
  oDistance = 0.;
  return 0;
}

int FRFWLPARB(const double* iP, const double* iQ, const double* iR, const KORFFitFormRecord& iForm, double iS,
              double* oParabola, int& oError)
{
  oError = 0;
  const bool inside = iS > KORFFitEqualReals && iS < 1. - KORFFitEqualReals;
  for (int c = 0; c < iForm.nbCoordinates && c < 3; ++c)
  {
    const double scale = iForm.Scale(c);
    const double p = scale * iP[c];
    const double q = scale * iQ[c];
    const double r = scale * iR[c];
    double* coefficients = oParabola + 3 * c;
    coefficients[0] = p;
    if (inside)
    {
      const double product = iS * (1. - iS);
      coefficients[1] = (q - p - iS * iS * (r - p)) / product;
      coefficients[2] = (iS * (r - p) - (q - p)) / product;
    }
    else
    {
      coefficients[1] = r - p;
      coefficients[2] = 0.;
    }
  }
  return 0;
}

int FRFWLEVPA(const double* iParabola, const KORFFitFormRecord& iForm, double iS, double* oTangent,
              double* oCurvatures, double* oLengths, int& oError)
{
  oError = 0;
  const int dimension = iForm.nbCoordinates;
  if (dimension >= 4)
    return KORFFitFail(oError, KORFFitTooManyCoordinates, 1, "FRFWLEVPA ;");
  double g = 0.;
  double l = 0.;
  double m = 0.;
  double second[3] = {};
  for (int c = 0; c < dimension; ++c)
  {
    const double* coefficients = iParabola + 3 * c;
    oTangent[c] = coefficients[1] + 2. * coefficients[2] * iS;
    second[c] = 2. * coefficients[2];
    g += oTangent[c] * oTangent[c];
    l += second[c] * coefficients[1];
    m += second[c] * second[c];
  }
  if (dimension < 2 || !(std::sqrt(g) >= KORFFitEqualReals))
    return KORFFitFail(oError, KORFFitDegenerate, 2, "FRFWLEVPA ;");
  const double speed = std::sqrt(g);
  for (int c = 0; c < dimension; ++c)
    oTangent[c] /= speed;
  double k = 0.;
  for (int i = 0; i < dimension; ++i)
    for (int j = i + 1; j < dimension; ++j)
    {
      const double minor = oTangent[i] * second[j] - oTangent[j] * second[i];
      k += minor * minor;
    }
  const auto at = [iParabola](double iU, int iCoordinate) {
    const double* coefficients = iParabola + 3 * iCoordinate;
    return coefficients[0] + (coefficients[1] + coefficients[2] * iU) * iU;
  };
  if (m < 1e-20 || m < 1e-20 * g)
  {
    oCurvatures[0] = oCurvatures[1] = 0.;
    double before = 0.;
    double after = 0.;
    for (int c = 0; c < dimension; ++c)
    {
      before += (at(iS, c) - at(0., c)) * (at(iS, c) - at(0., c));
      after += (at(1., c) - at(iS, c)) * (at(1., c) - at(iS, c));
    }
    oLengths[0] = std::sqrt(before);
    oLengths[1] = std::sqrt(after);
    return 0;
  }
  if (g <= KORFFitEqualReals * (std::sqrt(k) + KORFFitEqualReals))
    return KORFFitFail(oError, KORFFitDegenerate, 3, "FRFWLEVPA ;");
  const double across = g * k / m;
  oCurvatures[0] = std::sqrt(k) / g;
  oCurvatures[1] = oCurvatures[0];
  if (l < 0.)
  {
    if (!(k / m > 1e-30 * g))
      return KORFFitFail(oError, KORFFitDegenerate, 3, "FRFWLEVPA ;");
    oCurvatures[1] = std::sqrt(m) / across;
  }
  // The arc length of the parabola from the primitive of 2 sqrt(X^2 + a^2) in X, X = (l / sqrt(m) + u
  // sqrt(m)) / 2 and a^2 = across / 4: (2 / sqrt(m)) (a^2 asinh(X / a) + X R) with R = sqrt(X^2 + a^2),
  // the logarithmic form written so that it does not cancel where X is negative.
  const double root = std::sqrt(m);
  const double a = 0.5 * std::sqrt(across);
  const auto primitive = [&](double iU) {
    const double x = 0.5 * (l / root + iU * root);
    const double r = std::sqrt(x * x + a * a);
    return (a > 0. ? a * a * std::asinh(x / a) : 0.) + x * r;
  };
  const double p0 = primitive(0.);
  const double ps = primitive(iS);
  const double p1 = primitive(1.);
  oLengths[0] = 2. / root * (ps - p0);
  oLengths[1] = 2. / root * (p1 - ps);
  return 0;
}

int FRFWLPCLT(long iN, long iLeading, const double* iPoints, long iForms, const KORFFitFormRecord* iRecords,
              double* ioSums, double* oCurvatures, double* oParameters, double* oEndFactors, int& oError)
{
  oError = 0;
  std::fill(oParameters, oParameters + iN, 0.);
  std::fill(oCurvatures, oCurvatures + iN, 0.);
  const bool several = iForms >= 2;
  if (several)
    std::fill(ioSums, ioSums + 2 * iN, 0.);
  KORFFitBuffer<double> work;
  if (!work.Reserve(2 * iN + 2 * iForms + 1))
    return KORFFitFail(oError, KORFFitPoolExhausted, 5, "FRFWLPCLT ;");
  double* intervals = work.Data();
  double* curvatures = intervals + iN;
  double* firstIntervals = curvatures + iN;
  double* lastIntervals = firstIntervals + iForms;
  double spacing = 0.;
  double longest = 0.;
  for (long f = 0; f < iForms; ++f)
  {
    const KORFFitFormRecord& form = iRecords[f];
    if (form.nbCoordinates >= 4)
      return KORFFitFail(oError, KORFFitTooManyCoordinates, 1, "FRFWLPCLT ;");
    double largestScale = 0.;
    for (int c = 0; c < form.nbCoordinates; ++c)
      largestScale = std::max(largestScale, form.Scale(c));
    if (!(largestScale > KORFFitEqualReals * form.referenceDistance))
      return KORFFitFail(oError, KORFFitDegenerate, 2, "FRFWLPCLT ;");
    KORFFitFormMeasure measure(iN, iLeading, iPoints, form);
    if (!measure.Reserve())
      return KORFFitFail(oError, KORFFitPoolExhausted, 5, "FRFWLPCLT ;");
    if (measure.Run(intervals, curvatures, oError) != 0)
      return 1;
    firstIntervals[f] = iN > 1 ? intervals[1] : 0.;
    lastIntervals[f] = iN > 1 ? intervals[iN - 1] : 0.;
    if (!several)
    {
      for (long i = 1; i < iN; ++i)
        oParameters[i] = oParameters[i - 1] + intervals[i];
      std::copy(curvatures, curvatures + iN, oCurvatures);
      continue;
    }
    double cumulative = 0.;
    for (long i = 0; i < iN; ++i)
    {
      cumulative += i > 0 ? intervals[i] : 0.;
      const double around = (i > 0 ? intervals[i] : 0.) + (i + 1 < iN ? intervals[i + 1] : 0.);
      ioSums[i] += form.weight * cumulative;
      ioSums[iN + i] += form.weight * curvatures[i] * around;
    }
    spacing += form.weight * form.referenceDistance;
    longest = std::max(longest, cumulative);
  }
  if (several)
  {
    const double scale = longest / std::max(spacing, ioSums[iN - 1] > 0. ? ioSums[iN - 1] : spacing);
    for (long i = 0; i < iN; ++i)
      oParameters[i] = ioSums[i] * (std::isfinite(scale) ? scale : 0.);
    for (long i = 0; i < iN; ++i)
    {
      const double around = (i > 0 ? oParameters[i] - oParameters[i - 1] : 0.) +
                            (i + 1 < iN ? oParameters[i + 1] - oParameters[i] : 0.);
      oCurvatures[i] = around > KORFFitEqualReals ? ioSums[iN + i] / around : 0.;
    }
  }
  // Reversed intervals, in one pass, then none left below 0.
  for (long i = 1; i < iN; ++i)
  {
    const double length = oParameters[i] - oParameters[i - 1];
    if (!(length < 0.))
      continue;
    const double gap = spacing - length;
    if (i == 1)
      oParameters[i] += 0.5 * gap;
    else if (i == iN - 1)
      oParameters[i - 1] -= 0.5 * gap;
    else
    {
      oParameters[i - 1] -= 0.375 * gap;
      oParameters[i] += 0.375 * gap;
    }
  }
  for (long i = 1; i < iN; ++i)
    oParameters[i] = std::max(oParameters[i], oParameters[i - 1]);
  for (long f = 0; f < iForms; ++f)
  {
    if (!several)
    {
      oEndFactors[f] = oEndFactors[iForms + f] = 1.;
      continue;
    }
    const double first = iN > 1 ? oParameters[1] - oParameters[0] : 0.;
    const double last = iN > 1 ? oParameters[iN - 1] - oParameters[iN - 2] : 0.;
    oEndFactors[f] = first >= KORFFitEqualReals ? firstIntervals[f] / first : 0.;
    oEndFactors[iForms + f] = last >= KORFFitEqualReals ? lastIntervals[f] / last : 0.;
  }
  return 0;
}
