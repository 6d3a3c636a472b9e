#ifndef KORConvCircleQuinticArc_h
#define KORConvCircleQuinticArc_h

#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <bit>
#include <cmath>
#include <cstdint>

// The exact rational quintic of one arc of a circle, built from the arc of the same opening on the
// unit circle. That unit arc and the start's cosine and sine are kept for the last end angles asked:
// the sections of a sweep are mostly arcs of one opening, and the trigonometry is most of the work.
class KORConvCircleQuinticArc
{
public:
  // Six poles and their weights into the caller's arrays (radius, centre, the unit axes of the plane,
  // the angles of the ends); nothing is allocated.
  void Place(double iRadius, const KORMathPoint& iCentre, const KORMathVector& iX, const KORMathVector& iY,
             double iStartAngle, double iEndAngle, KORMathPoint* oPoles, double* oWeights)
  {
    SetAngles(iStartAngle, iEndAngle);
    for (int i = 0; i < 6; ++i)
    {
      const double px = iRadius * (_ca * _x[i] - _sa * _y[i]), py = iRadius * (_ca * _y[i] + _sa * _x[i]);
      oPoles[i] = iCentre + px * iX + py * iY;
      oWeights[i] = _weights[i];
    }
  }

private:
  void SetAngles(double iStartAngle, double iEndAngle)
  {
    const std::uint64_t start = std::bit_cast<std::uint64_t>(iStartAngle);
    const std::uint64_t end = std::bit_cast<std::uint64_t>(iEndAngle);
    if (_known && start == _start && end == _end)
      return;
    const double theta = iEndAngle - iStartAngle;
    const auto c = [](double x) { return std::cos(x); };
    const auto s = [](double x) { return std::sin(x); };
    const double o = 1.0 + 4.0 * c(theta / 4), q = c(theta / 2) + 2.0 * c(theta / 4) + 2.0;
    const double x[6] = {1.0,
                         1.0,
                         (3 * c(theta / 2) + 2 * c(theta / 4)) / q,
                         (2 * c(3 * theta / 4) + 3 * c(theta / 2)) / q,
                         (c(theta) + 4 * c(3 * theta / 4)) / o,
                         c(theta)};
    const double y[6] = {0.0,
                         4 * s(theta / 4) / o,
                         (3 * s(theta / 2) + 2 * s(theta / 4)) / q,
                         (2 * s(3 * theta / 4) + 3 * s(theta / 2)) / q,
                         (s(theta) + 4 * s(3 * theta / 4)) / o,
                         s(theta)};
    const double weights[6] = {1.0, o / 5, q / 5, q / 5, o / 5, 1.0};
    for (int i = 0; i < 6; ++i)
    {
      _x[i] = x[i];
      _y[i] = y[i];
      _weights[i] = weights[i];
    }
    _ca = c(iStartAngle);
    _sa = s(iStartAngle);
    _start = start;
    _end = end;
    _known = true;
  }

  bool _known = false;
  std::uint64_t _start = 0;
  std::uint64_t _end = 0;
  double _x[6] = {};
  double _y[6] = {};
  double _weights[6] = {};
  double _ca = 1.0;
  double _sa = 0.0;
};

#endif
