#include "KOROlvTransfertCCV.h"
#include "KOROlvTransfertCurve.h"

#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORGeometry.h"
#include "KORMathPoint.h"
#include "KOROlvModel.h"
#include "KOROlvModelBuilder.h"
#include "KORTOVEntryPoints.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace
{
using Xyz = std::array<double, 3>;

Xyz Add(const Xyz& iA, const Xyz& iB) { return {iA[0] + iB[0], iA[1] + iB[1], iA[2] + iB[2]}; }
Xyz Scale(double iS, const Xyz& iA) { return {iS * iA[0], iS * iA[1], iS * iA[2]}; }
double Dot(const Xyz& iA, const Xyz& iB) { return iA[0] * iB[0] + iA[1] * iB[1] + iA[2] * iB[2]; }
Xyz Cross(const Xyz& iA, const Xyz& iB)
{
  return {iA[1] * iB[2] - iA[2] * iB[1], iA[2] * iB[0] - iA[0] * iB[2], iA[0] * iB[1] - iA[1] * iB[0]};
}

// A turn about (1, 2, 3) by 0.7 rad (Rodrigues), so that no frame lies on the world axes.
Xyz Tilt(const Xyz& iV)
{
  const double n = std::sqrt(14.0), angle = 0.7;
  const Xyz k{1.0 / n, 2.0 / n, 3.0 / n};
  return Add(Add(Scale(std::cos(angle), iV), Scale(std::sin(angle), Cross(k, iV))),
             Scale(Dot(k, iV) * (1.0 - std::cos(angle)), k));
}
Xyz Placed(const Xyz& iP) { return Add(Tilt(iP), {3.0, -2.0, 5.0}); }

// A modeler container made through the entry points, closed at the end of the scope.
struct TransferContainer
{
  TransferContainer() : factory(KORCreateTOVContainer(0.001)) {}
  ~TransferContainer()
  {
    if (factory)
      KORCloseTOVContainer(factory);
  }
  TransferContainer(const TransferContainer&) = delete;
  TransferContainer& operator=(const TransferContainer&) = delete;
  KORGeoFactory* factory;
};

// Cox-de Boor basis values of a clamped knot sequence at t (the last span closed on the right).
std::vector<double> Basis(const std::vector<double>& iKnots, int iDegree, double iT)
{
  const size_t spans = iKnots.size() - 1;
  std::vector<double> n(spans, 0.0);
  for (size_t i = 0; i < spans; ++i)
  {
    const bool last = iKnots[i + 1] == iKnots.back() && iKnots[i] < iKnots[i + 1];
    n[i] = (iKnots[i] <= iT && (iT < iKnots[i + 1] || (last && iT == iKnots.back()))) ? 1.0 : 0.0;
  }
  for (int p = 1; p <= iDegree; ++p)
    for (size_t i = 0; i + p < spans; ++i)
    {
      const double left = iKnots[i + p] - iKnots[i], right = iKnots[i + p + 1] - iKnots[i + 1];
      n[i] = (left > 0 ? (iT - iKnots[i]) / left * n[i] : 0.0) +
             (right > 0 ? (iKnots[i + p + 1] - iT) / right * n[i + 1] : 0.0);
    }
  n.resize(iKnots.size() - iDegree - 1);
  return n;
}

// The rational de Boor sum of poles and weights.
Xyz DeBoor(const std::vector<double>& iKnots, int iDegree, const std::vector<Xyz>& iPoles,
           const std::vector<double>& iWeights, double iT)
{
  const std::vector<double> n = Basis(iKnots, iDegree, iT);
  Xyz sum{0, 0, 0};
  double weight = 0.0;
  for (size_t i = 0; i < iPoles.size(); ++i)
  {
    sum = Add(sum, Scale(n[i] * iWeights[i], iPoles[i]));
    weight += n[i] * iWeights[i];
  }
  return Scale(1.0 / weight, sum);
}

struct Case
{
  const char* name;
  int element;
  double start, end;
  std::function<Xyz(double)> truth;
  // The element's parameter of a point of the curve; none: the modeler keeps the element's parameter.
  std::function<double(const Xyz&)> inverse;
};

// At 200 parameters of the curve's limits its points are those of the truth (1e-12), at element
// parameters that run from the element's start to its end in order.
void ExpectTransferred(const Case& iCase, KORCurve* iCurve)
{
  ASSERT_NE(iCurve, nullptr) << iCase.name;
  const double low = iCurve->GetStartLimit().GetParam(), high = iCurve->GetEndLimit().GetParam();
  double previous = -std::numeric_limits<double>::infinity();
  for (int i = 0; i < 200; ++i)
  {
    const double s = low + (high - low) * i / 199.0;
    const KORMathPoint p = iCurve->EvalPoint(iCurve->CreateParam(s));
    const Xyz point{p.GetX(), p.GetY(), p.GetZ()};
    const double t = iCase.inverse ? iCase.inverse(point) : s;
    const Xyz truth = iCase.truth(t);
    const double gap = std::hypot(point[0] - truth[0], point[1] - truth[1], point[2] - truth[2]);
    ASSERT_LT(gap, 1e-12) << iCase.name << " at " << t;
    EXPECT_GT(t, previous) << iCase.name;
    previous = t;
    if (i == 0)
    {
      EXPECT_NEAR(t, iCase.start, 1e-12) << iCase.name;
    }
  }
  EXPECT_NEAR(previous, iCase.end, 1e-12) << iCase.name;
}

std::vector<Case> MakeCases(KOROlvModelBuilder& ioModel)
{
  // Conic frame: directions of lengths 2 and 0.5 (made unit), axes turned by theta in it.
  const Xyz d1 = Tilt({2.0, 0.0, 0.0}), d2 = Tilt({0.0, 0.5, 0.0}), p = Placed({0, 0, 0});
  const Xyz u1 = Tilt({1, 0, 0}), u2 = Tilt({0, 1, 0});
  const double theta = 0.4, c1 = 1.5, c2 = -0.75;
  const Xyz e1 = Add(Scale(std::cos(theta), u1), Scale(std::sin(theta), u2));
  const Xyz e2 = Add(Scale(-std::sin(theta), u1), Scale(std::cos(theta), u2));
  const Xyz centre = Add(p, Add(Scale(c1, u1), Scale(c2, u2)));
  const auto conic = [=](double iA, double iB) {
    return [=](double iT) { return Add(centre, Add(Scale(iA * std::cos(iT), e1), Scale(iB * std::sin(iT), e2))); };
  };
  // The angle of a point in the conic's axes, in [0, 2 pi).
  const auto angle = [=](double iA, double iB) {
    return [=](const Xyz& iP) {
      const Xyz r = Add(iP, Scale(-1.0, centre));
      const double t = std::atan2(Dot(r, e2) / iB, Dot(r, e1) / iA);
      return t < 0.0 ? t + 2.0 * std::numbers::pi : t;
    };
  };
  std::vector<Case> cases;
  cases.push_back({"circle", ioModel.Conic(20, p, d1, d2, 0.0, 2.5, c1, c2, theta, 0.3, 5.9), 0.3, 5.9,
                   conic(2.5, 2.5), angle(2.5, 2.5)});
  cases.push_back({"ellipse", ioModel.Conic(21, p, d1, d2, 0.6, 3.0, c1, c2, theta, 0.1, 6.2), 0.1, 6.2,
                   conic(3.0, 2.4), angle(3.0, 2.4)});
  cases.push_back({"parabola", ioModel.Conic(22, p, d1, d2, 1.0, 0.75, c1, c2, theta, -2.0, 1.5), -2.0, 1.5,
                   [=](double iT) { return Add(centre, Add(Scale(iT * iT / 3.0, e1), Scale(iT, e2))); },
                   {}});
  // e 1.5, a 2: b = (e^2 - 1) a = 2.5.
  cases.push_back({"hyperbola", ioModel.Conic(23, p, d1, d2, 1.5, 2.0, c1, c2, theta, -1.2, 0.9), -1.2, 0.9,
                   [=](double iT) {
                     return Add(centre, Add(Scale(2.0 * std::cosh(iT), e1), Scale(2.5 * std::sinh(iT), e2)));
                   },
                   [=](const Xyz& iP) { return std::asinh(Dot(Add(iP, Scale(-1.0, centre)), e2) / 2.5); }});

  const std::vector<double> knots{0.0, 0.0, 0.0, 0.0, 1.0, 2.5, 4.0, 4.0, 4.0, 4.0};
  const std::vector<Xyz> poles{Placed({0, 0, 0}), Placed({1, 2, 0}), Placed({2, 2, 1}),
                               Placed({3, 0, 1}), Placed({4, -1, 0}), Placed({5, 1, -1})};
  const std::vector<double> weights{1.0, 2.0, 0.5, 1.5, 1.0, 0.8};
  const int nurbs = ioModel.NurbsCurve(3, {0.0, 1.0, 2.5, 4.0}, {4, 1, 1, 4}, poles, weights);
  ioModel.Element(nurbs).blocks[3] = {0.2, 3.7};
  cases.push_back(
    {"NURBS", nurbs, 0.2, 3.7, [=](double iT) { return DeBoor(knots, 3, poles, weights, iT); }, {}});

  // Two quadratic Bezier arcs; the second from its first arc's last pole; limits in arcs 1 and 2.
  const std::vector<Xyz> bezier{Placed({0, 0, 0}), Placed({1, 1, 0}), Placed({2, 0, 0}), Placed({3, -1, 1}),
                                Placed({4, 0, 2})};
  const int arcs = ioModel.BezierCurve({{bezier[0], bezier[1], bezier[2]}, {bezier[2], bezier[3], bezier[4]}});
  ioModel.Element(arcs).blocks[3] = {1.0, 0.25, 2.0, 0.8};
  cases.push_back({"Bezier", arcs, 0.25, 1.8, [=](double iT) {
                     return DeBoor({0, 0, 0, 1, 1, 2, 2, 2}, 2, bezier, std::vector<double>(5, 1.0), iT);
                   },
                   {}});

  const Xyz direction = Tilt({0.0, 0.0, 3.0}), origin = Placed({1, 1, 1});
  cases.push_back({"line", ioModel.Line(origin, direction, -2.0, 7.5), -2.0, 7.5,
                   [=](double iT) { return Add(origin, Scale(iT / 3.0, direction)); }, {}});
  return cases;
}
} // namespace

TEST(KOROlvTransfertCurve, LegacyCurvesBecomeModelerCurvesOfTheSamePointsAndLimits)
{
  KOROlvModelBuilder model;
  const int other = KOROlvModel::Instance().CreateModel();
  ASSERT_TRUE(KOROlvModel::Instance().SetCurrentModel(other));
  const std::vector<Case> cases = MakeCases(model);
  const TransferContainer container;
  ASSERT_NE(container.factory, nullptr);
  std::vector<int> elements;
  for (const Case& c : cases)
    elements.push_back(c.element);

  const KORListPtrKORCurve curves = KOROlvTransfertCurve(container.factory, model.Model(), elements);

  ASSERT_EQ(curves.Size(), static_cast<int>(cases.size()));
  for (size_t i = 0; i < cases.size(); ++i)
    ExpectTransferred(cases[i], curves[static_cast<int>(i) + 1]);
  // The caller's current model is given back.
  EXPECT_EQ(KOROlvModel::Instance().GetCurrentModel(), other);
  KOROlvModel::Instance().EraseModel(other);
}

// What is no curve, lies in another model or holds refused data gives a null entry in its place, and
// leaves no object in the factory.
TEST(KOROlvTransfertCurve, RefusedElementsGiveNullEntriesInPlace)
{
  KOROlvModelBuilder model;
  const TransferContainer container;
  ASSERT_NE(container.factory, nullptr);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const int circle = model.Conic(20, {1, 2, 3}, {1, 0, 0}, {0, 1, 0}, 0.0, 2.0, 0, 0, 0, 0.0, 1.0);
  const int point = model.Point({1, 2, 3});
  const int nanCircle = model.Conic(20, {1, 2, 3}, {1, 0, 0}, {0, 1, 0}, 0.0, nan, 0, 0, 0, 0.0, 1.0);
  const int skewed = model.Conic(21, {1, 2, 3}, {1, 0, 0}, {1, 1, 0}, 0.5, 2.0, 0, 0, 0, 0.0, 1.0);
  const int flatEllipse = model.Conic(21, {1, 2, 3}, {1, 0, 0}, {0, 1, 0}, 1.0, 2.0, 0, 0, 0, 0.0, 1.0);
  const int pointParabola = model.Conic(22, {1, 2, 3}, {1, 0, 0}, {0, 1, 0}, 1.0, 0.0, 0, 0, 0, 0.0, 1.0);
  const int flatHyperbola = model.Conic(23, {1, 2, 3}, {1, 0, 0}, {0, 1, 0}, 0.5, 2.0, 0, 0, 0, 0.0, 1.0);
  const int reversed = model.Line({0, 0, 0}, {1, 0, 0}, 5.0, 1.0);
  const int zeroLine = model.Line({0, 0, 0}, {0, 0, 0}, 0.0, 1.0);
  const int badNurbs = model.NurbsCurve(3, {0.0, 1.0}, {4, 4}, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  const int badWeight = model.NurbsCurve(1, {0.0, 1.0}, {2, 2}, {{0, 0, 0}, {1, 0, 0}}, {1.0, -1.0});
  int elsewhere = 0;
  {
    KOROlvModelBuilder otherModel;
    elsewhere = otherModel.Line({0, 0, 0}, {1, 0, 0}, 0.0, 1.0);
    const std::vector<int> refused{point,    nanCircle, skewed,    flatEllipse, pointParabola, flatHyperbola,
                                   reversed, zeroLine,  badNurbs,  badWeight,   elsewhere,     987654321};
    std::vector<int> elements{circle};
    elements.insert(elements.end(), refused.begin(), refused.end());
    elements.push_back(circle);
    const KORListPtrKORCurve curves = KOROlvTransfertCurve(container.factory, model.Model(), elements);
    ASSERT_EQ(curves.Size(), static_cast<int>(elements.size()));
    EXPECT_NE(curves[1], nullptr);
    for (int i = 2; i <= curves.Size() - 1; ++i)
      EXPECT_EQ(curves[i], nullptr) << "entry " << i;
    EXPECT_NE(curves[curves.Size()], nullptr);
    // Only the two circles were made.
    int made = 0;
    for (KORGeometry* g = container.factory->Next(nullptr, 0); g; g = container.factory->Next(g, 0))
      ++made;
    EXPECT_EQ(made, 2);
  }
  // Without a factory or a model: one null entry per element, nothing read.
  for (const KORListPtrKORCurve& curves : {KOROlvTransfertCurve(nullptr, model.Model(), {circle}),
                                          KOROlvTransfertCurve(container.factory, 424242, {circle})})
  {
    ASSERT_EQ(curves.Size(), 1);
    EXPECT_EQ(curves[1], nullptr);
  }
}

TEST(KOROlvTransfertCCV, CurvesOnSurfacesGiveTheCurveLaidUnderThem)
{
  KOROlvModelBuilder model;
  const TransferContainer container;
  ASSERT_NE(container.factory, nullptr);
  const int plane = model.Plane({0, 0, 1}, {1, 0, 0}, {0, 1, 0});
  const int line = model.Line({0, 0, 1}, {1, 0, 0}, 0.0, 4.0);
  // One arc of order 2: u = t * 4, v = 0.
  const int onPlane = model.Add(12, 1, {double(plane), double(line), 1.0, 2.0, 0.0, 4.0, 0.0, 0.0});
  const int bare = model.Add(12, 1, {double(plane), 0.0, 1.0, 2.0, 0.0, 4.0, 0.0, 0.0});
  const int circle = model.Conic(20, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0.0, 1.0, 0, 0, 0, 0.0, 3.0);

  int pieces = -1;
  const KORListPtrKORCurve curves =
    KOROlvTransfertCCV(container.factory, model.Model(), {onPlane, bare, circle}, pieces);

  ASSERT_EQ(pieces, 2);
  ASSERT_EQ(curves.Size(), 2);
  const KORMathPoint end = curves[1]->EvalPoint(curves[1]->GetEndLimit());
  EXPECT_NEAR(end.DistanceTo(KORMathPoint(4, 0, 1)), 0.0, 1e-12);
  const KORMathPoint onCircle = curves[2]->EvalPoint(curves[2]->GetEndLimit());
  EXPECT_NEAR(onCircle.DistanceTo(KORMathPoint(std::cos(3.0), std::sin(3.0), 0)), 0.0, 1e-12);
}
