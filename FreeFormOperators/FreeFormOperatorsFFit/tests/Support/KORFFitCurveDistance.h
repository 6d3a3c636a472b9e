#ifndef KORFFitCurveDistance_h
#define KORFFitCurveDistance_h

#include "Support/KORFFitReferenceSpline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

// A fitted curve read back from knots with their repetitions and coordinate-major poles, evaluated
// through the modeler's knot vector; the distance of a point to it by dense sampling and Newton's
// iteration on the foot condition.
class KORFFitFittedCurve
{
public:
  KORFFitFittedCurve(long iDegree, const double* iKnots, long iKnotCount, const double* iControls, long iPoles,
                     long iDimension)
    : _dimension(iDimension)
  {
    for (long k = 0; k < iKnotCount; ++k)
      if (_knots.empty() || iKnots[k] != _knots.back())
      {
        _knots.push_back(iKnots[k]);
        _multiplicities.push_back(1);
      }
      else
        ++_multiplicities.back();
    _spline = std::make_unique<KORFFitReferenceSpline>(iDegree, _knots, _multiplicities);
    for (long c = 0; c < iDimension; ++c)
      _poles.emplace_back(iControls + c * iPoles, iControls + (c + 1) * iPoles);
  }

  long Arcs() const { return static_cast<long>(_knots.size()) - 1; }
  const std::vector<double>& Knots() const { return _knots; }
  const std::vector<long>& Multiplicities() const { return _multiplicities; }

  void Eval(double iT, double* oPoint, int iDerivative = 0) const
  {
    const double t = std::clamp(iT, _knots.front(), _knots.back());
    for (long c = 0; c < _dimension; ++c)
      oPoint[c] = _spline->Eval(_poles[static_cast<std::size_t>(c)], t, iDerivative);
  }

  // Over the arcs iFirstArc to iLastArc (from 0; all arcs by default): an upper bound of the distance
  // to the whole curve.
  double Distance(const double* iPoint, long iSamplesPerArc = 40, long iFirstArc = 0, long iLastArc = -1) const
  {
    double best = std::numeric_limits<double>::infinity();
    const std::size_t first = static_cast<std::size_t>(std::clamp(iFirstArc, 0L, Arcs() - 1));
    const std::size_t last = static_cast<std::size_t>(iLastArc < 0 ? Arcs() - 1 : std::clamp(iLastArc, 0L, Arcs() - 1));
    double bestT = _knots[first];
    for (std::size_t a = first; a <= last; ++a)
      for (long s = 0; s <= iSamplesPerArc; ++s)
      {
        const double t = _knots[a] + (_knots[a + 1] - _knots[a]) * static_cast<double>(s) / iSamplesPerArc;
        const double square = Square(iPoint, t);
        if (square < best)
        {
          best = square;
          bestT = t;
        }
      }
    double t = bestT;
    for (int iteration = 0; iteration < 30; ++iteration)
    {
      double value[3];
      double first[3];
      double second[3];
      Eval(t, value);
      Eval(t, first, 1);
      Eval(t, second, 2);
      double f = 0.;
      double df = 0.;
      for (long c = 0; c < _dimension; ++c)
      {
        f += (value[c] - iPoint[c]) * first[c];
        df += first[c] * first[c] + (value[c] - iPoint[c]) * second[c];
      }
      if (df <= 0.)
        break;
      const double next = std::clamp(t - f / df, _knots.front(), _knots.back());
      if (Square(iPoint, next) > Square(iPoint, t))
        break;
      if (std::fabs(next - t) < 1e-15 * (1. + std::fabs(t)))
      {
        t = next;
        break;
      }
      t = next;
    }
    return std::sqrt(std::min(best, Square(iPoint, t)));
  }

private:
  double Square(const double* iPoint, double iT) const
  {
    double value[3];
    Eval(iT, value);
    double square = 0.;
    for (long c = 0; c < _dimension; ++c)
      square += (value[c] - iPoint[c]) * (value[c] - iPoint[c]);
    return square;
  }

  long _dimension;
  std::vector<double> _knots;
  std::vector<long> _multiplicities;
  std::unique_ptr<KORFFitReferenceSpline> _spline;
  std::vector<std::vector<double>> _poles;
};

#endif
