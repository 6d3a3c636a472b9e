#ifndef KOROlvSurfaceTestSupport_h
#define KOROlvSurfaceTestSupport_h

#include "KORError.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KOROlvModelBuilder.h"
#include "KORLegacyTestSupport.h"
#include "KORVABinding.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

// What the tests of the legacy surfaces share: an interface served on an element, released at the end
// of the scope; the legacy code a call raised; small vector arithmetic for the closed forms.
namespace KOROlvSurfaceTest
{
using KORLegacyTest::LegacyCodeOf;
using KORLegacyTest::Served;

using KORLegacyTest::Xyz;

inline Xyz Add(Xyz a, Xyz b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
inline Xyz Scale(double s, Xyz a) { return {s * a[0], s * a[1], s * a[2]}; }
inline double Dot(Xyz a, Xyz b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline Xyz Cross(Xyz a, Xyz b)
{
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline Xyz Unit(Xyz a) { return Scale(1.0 / std::sqrt(Dot(a, a)), a); }

inline double Gap(const KORMathPoint& p, Xyz q)
{
  return std::sqrt((p.GetX() - q[0]) * (p.GetX() - q[0]) + (p.GetY() - q[1]) * (p.GetY() - q[1]) +
                   (p.GetZ() - q[2]) * (p.GetZ() - q[2]));
}
inline double Gap(const KORMathVector& p, Xyz q) { return Gap(KORMathPoint(p.GetX(), p.GetY(), p.GetZ()), q); }

// A tilted right-handed frame (a, d, e) off the world axes.
struct Frame
{
  Xyz a = Unit({0.3, -0.5, 0.81});
  Xyz d = Unit(Cross(a, {1.0, 0.2, -0.4}));
  Xyz e = Cross(a, d);
};

// A canonical surface element from its block 51 (kind first) and limits block 52.
inline int AddCanonical(KOROlvModelBuilder& ioBuilder, std::vector<double> iBlock51, std::vector<double> iBlock52)
{
  KOROlvElement element;
  element.type = 5;
  element.subtype = 1;
  element.blocks[51] = std::move(iBlock51);
  element.blocks[52] = std::move(iBlock52);
  return ioBuilder.Add(std::move(element));
}

// The B-spline basis functions of a clamped knot sequence (distinct knots repeated by their
// multiplicities) at t, by the Cox-de Boor recursion; at the last knot the last span counts.
inline std::vector<double> Basis(const std::vector<double>& iKnots, const std::vector<int>& iMultiplicities,
                                 int iDegree, double iT)
{
  std::vector<double> flat;
  for (size_t k = 0; k < iKnots.size(); ++k)
    flat.insert(flat.end(), static_cast<size_t>(iMultiplicities[k]), iKnots[k]);
  const size_t spans = flat.size() - 1;
  std::vector<double> n(spans, 0.0);
  size_t span = 0;
  for (size_t i = 0; i < spans; ++i)
    if (flat[i] < flat[i + 1] && (flat[i] <= iT || i == 0))
      span = i;
  n[span] = 1.0;
  for (int d = 1; d <= iDegree; ++d)
    for (size_t i = 0; i + d < spans; ++i)
    {
      const double left = flat[i + d] - flat[i], right = flat[i + d + 1] - flat[i + 1];
      n[i] = (left > 0 ? (iT - flat[i]) / left * n[i] : 0.0) +
             (right > 0 ? (flat[i + d + 1] - iT) / right * n[i + 1] : 0.0);
    }
  n.resize(flat.size() - static_cast<size_t>(iDegree) - 1);
  return n;
}
} // namespace KOROlvSurfaceTest

#endif
