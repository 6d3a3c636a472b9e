#include "Solvers/KORFFitProjection.h"

#include "Solvers/KORFFitRoots.h"

#include <algorithm>
#include <cmath>

void FRFWLHORN(const double* iPiece, double* oValue, double* oFirst, long iOrder, double iU, long iDimension,
               long iRowLength)
{
  for (long c = 0; c < iDimension; ++c)
  {
    double value = 0.;
    double first = 0.;
    for (long k = iOrder - 1; k >= 0; --k)
    {
      first = first * iU + value;
      value = value * iU + iPiece[k * iRowLength + c];
    }
    oValue[c] = value;
    oFirst[c] = first;
  }
}

void FRFWLHRN2(const double* iPiece, double* oValue, double* oFirst, double* oSecond, long iOrder, double iU,
               long iDimension, long iRowLength)
{
  for (long c = 0; c < iDimension; ++c)
  {
    double value = 0.;
    double first = 0.;
    double second = 0.;
    for (long k = iOrder - 1; k >= 0; --k)
    {
      second = second * iU + 2. * first;
      first = first * iU + value;
      value = value * iU + iPiece[k * iRowLength + c];
    }
    oValue[c] = value;
    oFirst[c] = first;
    oSecond[c] = second;
  }
}

namespace
{
// The foot condition along one piece: what a projection keeps between two evaluations.
class KORFFitFootCondition : public KORFFitRootFunction
{
public:
  KORFFitFootCondition(const double* iPiece, const double* iPoint, long iOrder, long iDimension)
    : _piece(iPiece), _point(iPoint), _order(iOrder), _dimension(std::min(iDimension, 3L))
  {
  }

  double Value(double iU) override
  {
    const KORFFitFootSums sums = Sums(iU);
    const double previousSquare = _squareDistance;
    const double previousU = _u;
    _squareDistance = sums.square;
    _u = iU;
    if (sums.square < 1e-28 * sums.size * sums.size)
      return 0.;
    if (std::fabs(sums.square - previousSquare) < 1e-5 * sums.square * std::fabs(iU - previousU))
      return 0.;
    return sums.speed > 0. ? sums.dot / std::sqrt(sums.speed) : sums.dot;
  }

  double Derivative(double iU) override
  {
    const KORFFitFootSums sums = Sums(iU);
    if (sums.speed == 0.)
      return sums.speed + sums.curvature;
    const double length = std::sqrt(sums.speed);
    return (sums.speed + sums.curvature) / length - sums.dot * sums.turn / (sums.speed * length);
  }

  double SquareDistance(double iU) { return Sums(iU).square; }

private:
  // The products the foot condition and its derivative are made of, at u.
  struct KORFFitFootSums
  {
    double dot = 0.;       // (C - P) . C'
    double speed = 0.;     // C' . C'
    double square = 0.;    // (C - P) . (C - P)
    double size = 0.;      // the largest coordinate involved
    double curvature = 0.; // (C - P) . C''
    double turn = 0.;      // C' . C''
  };

  KORFFitFootSums Sums(double iU)
  {
    Evaluate(iU);
    KORFFitFootSums sums;
    for (long c = 0; c < _dimension; ++c)
    {
      const double difference = _value[c] - _point[c];
      sums.dot += difference * _first[c];
      sums.speed += _first[c] * _first[c];
      sums.square += difference * difference;
      sums.size = std::max({sums.size, std::fabs(_value[c]), std::fabs(_point[c])});
      sums.curvature += difference * _second[c];
      sums.turn += _first[c] * _second[c];
    }
    return sums;
  }

  void Evaluate(double iU) { FRFWLHRN2(_piece, _value, _first, _second, _order, iU, _dimension, _dimension); }

  const double* _piece;
  const double* _point;
  long _order;
  long _dimension;
  double _value[3] = {};
  double _first[3] = {};
  double _second[3] = {};
  double _squareDistance = 1e10;
  double _u = 0.;
};
} // namespace

int FRFWLPROJ(double iAccuracy, const double* iPiece, double& ioU, const double* iPoint, double& oSquareDistance,
              long iOrder, long iDimension, int& ioMode)
{
  const double margin = ioMode == 1 ? 0.05 : 0.;
  KORFFitFootCondition condition(iPiece, iPoint, iOrder, iDimension);
  int status = 0;
  ioU = FRFWLROOT(condition, -margin, 1. + margin, ioU, iAccuracy, status);
  oSquareDistance = condition.SquareDistance(ioU);
  ioMode = status;
  return 0;
}
