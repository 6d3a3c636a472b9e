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
    Evaluate(iU);
    double dot = 0.;
    double speed = 0.;
    double square = 0.;
    double size = 0.;
    for (long c = 0; c < _dimension; ++c)
    {
      const double difference = _value[c] - _point[c];
      dot += difference * _first[c];
      speed += _first[c] * _first[c];
      square += difference * difference;
      size = std::max({size, std::fabs(_value[c]), std::fabs(_point[c])});
    }
    const double previousSquare = _squareDistance;
    const double previousU = _u;
    _squareDistance = square;
    _u = iU;
    if (square < 1e-28 * size * size)
      return 0.;
    if (std::fabs(square - previousSquare) < 1e-5 * square * std::fabs(iU - previousU))
      return 0.;
    return speed > 0. ? dot / std::sqrt(speed) : dot;
  }

  double Derivative(double iU) override
  {
    Evaluate(iU);
    double dot = 0.;
    double speed = 0.;
    double curvature = 0.;
    double turn = 0.;
    for (long c = 0; c < _dimension; ++c)
    {
      const double difference = _value[c] - _point[c];
      dot += difference * _first[c];
      speed += _first[c] * _first[c];
      curvature += difference * _second[c];
      turn += _first[c] * _second[c];
    }
    if (speed == 0.)
      return speed + curvature;
    const double length = std::sqrt(speed);
    return (speed + curvature) / length - dot * turn / (speed * length);
  }

  double SquareDistance(double iU)
  {
    Evaluate(iU);
    double square = 0.;
    for (long c = 0; c < _dimension; ++c)
      square += (_value[c] - _point[c]) * (_value[c] - _point[c]);
    return square;
  }

private:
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
