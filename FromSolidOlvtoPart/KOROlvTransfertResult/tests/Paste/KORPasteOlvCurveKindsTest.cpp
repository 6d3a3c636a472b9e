#include "KORBRepEdge.h"
#include "KORBRepVertex.h"
#include "KORIMfSynchroFailureReportMng.h"
#include "KORIQEFFactory.h"
#include "KORISpecObject.h"
#include "KOROlvRoutines.h"
#include "KORPasteTestSupport.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
using CurveXyz = KOROlvModelBuilder::Xyz;

// A plane tilted off every world axis (orthonormal directions), away from the origin.
const CurveXyz kOrigin{12.0, -7.0, 31.0};
const CurveXyz kD1{0.36, 0.48, 0.8};
const CurveXyz kD2{-0.48, -0.64, 0.6};

KORMathVector CurveVec(const CurveXyz& iV) { return KORMathVector(iV[0], iV[1], iV[2]); }

// A point of the tilted frame: kOrigin + x D1 + y D2 + z (D1 ^ D2).
CurveXyz InFrame(double iX, double iY, double iZ)
{
  const KORMathVector normal = CurveVec(kD1) ^ CurveVec(kD2);
  const KORMathVector p = iX * CurveVec(kD1) + iY * CurveVec(kD2) + iZ * normal;
  return {kOrigin[0] + p.GetX(), kOrigin[1] + p.GetY(), kOrigin[2] + p.GetZ()};
}

// The point of an edge at a fraction of its way: along its line, its circle (the shorter way, or a
// whole turn), or its free curve.
KORMathPoint EdgePoint(const KORBRepEdge& iEdge, double iFraction)
{
  const KORBRepCurve& curve = iEdge.GetCurve();
  const KORMathPoint start = iEdge.GetBRepVertex(1)->GetPoint(), end = iEdge.GetBRepVertex(-1)->GetPoint();
  if (curve.kind == KORBRepCurve::Free)
    return KORBRepFreeCurvePoint(curve, iFraction);
  if (curve.kind == KORBRepCurve::Line)
    return start + iFraction * (end - start);
  KORMathVector axis = curve.axis;
  axis.Normalize();
  const KORMathVector x = start - curve.center, y = axis ^ x;
  const KORMathVector toEnd = end - curve.center;
  const double sweep = iEdge.IsClosed() ? 2. * std::numbers::pi : std::atan2(toEnd * y, toEnd * x);
  const double angle = iFraction * sweep;
  return curve.center + std::cos(angle) * x + std::sin(angle) * y;
}

// The legacy curve's point at the start or the end of its limits.
KORMathPoint LegacyEnd(int iElement, bool iEnd)
{
  int firstArc = 0, lastArc = 0, code = 0;
  double start = 0.0, end = 0.0, p[3] = {};
  yprlel(iElement, firstArc, start, lastArc, end, code);
  EXPECT_EQ(code, 0);
  ypreva(iElement, iEnd ? lastArc : firstArc, 1, iEnd ? end : start, 1, p, code);
  EXPECT_EQ(code, 0);
  return KORMathPoint(p[0], p[1], p[2]);
}

KORMathPoint LegacyPoint(int iElement, int iArc, double iT)
{
  double p[3] = {};
  int code = 0;
  ypreva(iElement, iArc, 1, iT, 1, p, code);
  EXPECT_EQ(code, 0);
  return KORMathPoint(p[0], p[1], p[2]);
}

// The distance from a point to the legacy curve: the nearest of dense samples of each arc, refined by a
// golden-section search about it within its arc; the least over the arcs.
double LegacyDistance(int iElement, const KORMathPoint& iPoint)
{
  int firstArc = 0, lastArc = 0, code = 0;
  double start = 0.0, end = 0.0;
  yprlel(iElement, firstArc, start, lastArc, end, code);
  EXPECT_EQ(code, 0);
  double least = 1e300;
  for (int arc = firstArc; arc <= lastArc; ++arc)
  {
    double low = 0.0, high = 0.0;
    yprlim(iElement, arc, low, high, code);
    EXPECT_EQ(code, 0);
    constexpr int kSamples = 128;
    const double step = (high - low) / kSamples;
    int nearest = 0;
    double nearestDistance = 1e300;
    for (int i = 0; i <= kSamples; ++i)
    {
      const double d = LegacyPoint(iElement, arc, low + i * step).DistanceTo(iPoint);
      if (d < nearestDistance)
        nearestDistance = d, nearest = i;
    }
    double a = std::max(low, low + (nearest - 1) * step), b = std::min(high, low + (nearest + 1) * step);
    const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
    for (int k = 0; k < 80; ++k)
    {
      const double x1 = b - ratio * (b - a), x2 = a + ratio * (b - a);
      if (LegacyPoint(iElement, arc, x1).DistanceTo(iPoint) < LegacyPoint(iElement, arc, x2).DistanceTo(iPoint))
        b = x2;
      else
        a = x1;
    }
    least = std::min({least, nearestDistance, LegacyPoint(iElement, arc, 0.5 * (a + b)).DistanceTo(iPoint)});
  }
  return least;
}
} // namespace

class KORPasteOlvCurveKindsTest : public KORPasteFixture
{
};

// Every kind of legacy curve, in a tilted plane off the origin, pastes as a curve datum whose wire has
// one edge: 200 points of it lie on the legacy curve (by its own projection) within 1e-9, its vertices
// are the legacy curve's ends, and what is neither a line nor a circle lies on a curve of its own.
TEST_F(KORPasteOlvCurveKindsTest, EveryCurveKindPastesOntoTheLegacyCurve)
{
  const CurveXyz d{0.36, -0.48, 0.8};
  const double pi = std::numbers::pi;
  // Cubic arcs joined tangentially; a rational cubic NURBS curve with two inner knots; the same curve's
  // poles split at a knot of multiplicity 4 whose two poles coincide (a break that is no break).
  const int bezier = _model.BezierCurve({{InFrame(0, 0, 0), InFrame(1, 2, 0.5), InFrame(3, 2, -1), InFrame(4, 0, 0)},
                                         {InFrame(4, 0, 0), InFrame(5, -2, 1), InFrame(7, -1, 0), InFrame(8, 1, 2)}});
  const int nurbs = _model.NurbsCurve(
    3, {0.0, 0.3, 0.7, 1.0}, {4, 1, 2, 4},
    {InFrame(0, 0, 0), InFrame(1, 3, 0), InFrame(2, -1, 1), InFrame(4, 2, 0), InFrame(5, 0, -1), InFrame(6, 3, 0),
     InFrame(8, 1, 1)},
    {1.0, 2.0, 0.5, 1.0, 1.5, 1.0, 1.0});
  const int joined = _model.NurbsCurve(3, {0.0, 0.4, 1.0}, {4, 4, 4},
                                       {InFrame(0, 0, 0), InFrame(1, 2, 0), InFrame(2, 2, 1), InFrame(3, 0, 0),
                                        InFrame(3, 0, 0), InFrame(4, -2, 0), InFrame(5, -1, -1), InFrame(6, 1, 0)});
  // A curve on a plane whose 3D curve is an ellipse of that plane (one linear arc in (u, v)).
  const int support = _model.Plane(kOrigin, kD1, kD2);
  const int onPlane = _model.Conic(21, kOrigin, kD1, kD2, 0.5, 2.0, 1.0, 1.0, 0.2, 0.5, 2.5);
  const int curveOnSurface = _model.Add(12, 1, {double(support), double(onPlane), 1, 2, 0.0, 1.0, 0.0, 1.0});
  const struct
  {
    const char* name;
    int element;
    bool free;
    // The legacy curve the paste must follow (the element itself when 0), and whether the element has a
    // converter of its own (a line's: a line datum).
    int reference = 0;
    bool ownConverter = false;
  } cases[] = {
    {"line", _model.Line(kOrigin, d, -2.0, 5.5), false, 0, true},
    {"circle", _model.Conic(20, kOrigin, kD1, kD2, 0.0, 4.0, 1.5, -2.0, 0.3, 0.2, 2.4), false},
    {"ellipse", _model.Conic(21, kOrigin, kD1, kD2, 0.6, 3.0, -1.0, 4.0, 0.4, 0.2, 5.5), true},
    {"whole ellipse", _model.Conic(21, kOrigin, kD1, kD2, 0.8, 5.0, 2.0, 1.0, -0.7, 0.0, 2 * pi), true},
    {"parabola", _model.Conic(22, kOrigin, kD1, kD2, 1.0, 0.75, -3.0, 2.0, 2.5, -4.0, 3.0), true},
    {"parabola of negative focal distance", _model.Conic(22, kOrigin, kD1, kD2, 1.0, -0.5, 1.0, 1.0, 0.3, -2.0, 1.0),
     true},
    {"hyperbola", _model.Conic(23, kOrigin, kD1, kD2, 1.5, 2.0, 0.5, 0.5, 1.1, -1.5, 1.8), true},
    {"Bezier curve of two arcs", bezier, true},
    {"rational NURBS curve", nurbs, true},
    {"NURBS curve of a joined break", joined, true},
    {"curve on a surface laid on an ellipse", curveOnSurface, true, onPlane},
  };
  for (const auto& c : cases)
  {
    const KORListValKORBaseUnknown_var pasted = Convert(c.element, "KORVA_RESULT");
    ASSERT_EQ(pasted.Size(), 1) << c.name;
    if (!c.ownConverter)
      EXPECT_EQ(KORMmPartContainer::GetIntegerArgument(KORISpecObject_var(pasted[1]), 1),
                static_cast<long>(KORQEFDatumKind::Curve))
        << c.name;
    const KORBRepBody* wire = BodyOf(pasted[1]);
    ASSERT_TRUE(wire) << c.name;
    ASSERT_EQ(wire->GetEdges().size(), 1u) << c.name;
    const KORBRepEdge& edge = *wire->GetEdges()[0];
    EXPECT_EQ(edge.GetCurve().kind == KORBRepCurve::Free, c.free) << c.name;
    const int reference = c.reference ? c.reference : c.element;
    double farthest = 0.0;
    for (int k = 0; k < 200; ++k)
      farthest = std::max(farthest, LegacyDistance(reference, EdgePoint(edge, k / 199.0)));
    EXPECT_LT(farthest, 1e-9) << c.name;
    EXPECT_LT(edge.GetBRepVertex(1)->GetPoint().DistanceTo(LegacyEnd(reference, false)), 1e-12) << c.name;
    EXPECT_LT(edge.GetBRepVertex(-1)->GetPoint().DistanceTo(LegacyEnd(reference, true)), 1e-12) << c.name;
    EXPECT_LT(EdgePoint(edge, 1.0).DistanceTo(LegacyEnd(reference, true)), 1e-12) << c.name;
  }
  EXPECT_EQ(KORIMfSynchroFailureReportMng_var(static_cast<KORBaseUnknown*>(_part))->GetMessageCount(), 0);
}
