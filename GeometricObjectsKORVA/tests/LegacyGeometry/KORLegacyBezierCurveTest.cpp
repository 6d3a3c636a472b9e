#include "KORBezierCurve.h"
#include "KORBezierCurveOlv.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORImplementationKORVA.h"
#include "KORKnotVector.h"
#include "KORLegacyCurveTestSupport.h"
#include "KORMathCircle.h"
#include "KORMathLine.h"
#include "KORMathSetOfLongs.h"
#include "KORMathSetOfPoints.h"
#include "KOROlvCodes.h"
#include "KOROlvModelBuilder.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace KORLegacyCurveTest;

namespace
{
using LegacyBezierArc = std::vector<Xyz>;

double Binomial(int iN, int iK)
{
  double value = 1.0;
  for (int j = 1; j <= iK; ++j)
    value = value * (iN - iK + j) / j;
  return value;
}

// The k-th derivative of an arc's Bernstein sum: n!/(n-k)! times the sum of its k-th differences.
KORMathVector BernsteinDerivative(const LegacyBezierArc& iArc, int iOrder, double iT)
{
  std::vector<KORMathVector> coefficients;
  for (const Xyz& p : iArc)
    coefficients.push_back(Vec(p));
  double factor = 1.0;
  for (int k = 0; k < iOrder; ++k)
  {
    factor *= static_cast<double>(coefficients.size() - 1);
    for (size_t i = 0; i + 1 < coefficients.size(); ++i)
      coefficients[i] = coefficients[i + 1] - coefficients[i];
    coefficients.pop_back();
  }
  const int n = static_cast<int>(coefficients.size()) - 1;
  KORMathVector sum(0, 0, 0);
  for (int i = 0; i <= n; ++i)
    sum = sum + Binomial(n, i) * std::pow(iT, i) * std::pow(1 - iT, n - i) * coefficients[static_cast<size_t>(i)];
  return factor * sum;
}

KORMathPoint BernsteinPoint(const LegacyBezierArc& iArc, double iT)
{
  return KORMathPoint(0, 0, 0) + BernsteinDerivative(iArc, 0, iT);
}

// A point (u, v, w) of a tilted frame off the origin.
Xyz Tilted(double iU, double iV, double iW = 0.0)
{
  Xyz d1, d2;
  TiltedFrame(d1, d2);
  const KORMathVector n = Vec(d1) ^ Vec(d2);
  return {-17 + iU * d1[0] + iV * d2[0] + iW * n.GetX(), 33 + iU * d1[1] + iV * d2[1] + iW * n.GetY(),
          -8 + iU * d1[2] + iV * d2[2] + iW * n.GetZ()};
}

// Two cubic arcs meeting tangentially at their junction (control point 4).
std::vector<LegacyBezierArc> TwoTangentCubics()
{
  return {{Tilted(0, 0, 1), Tilted(1, 2, 0), Tilted(3, 2, -1), Tilted(4, 1, 0)},
          {Tilted(4, 1, 0), Tilted(5, 0, 1), Tilted(7, -1, 0), Tilted(8, 1, 2)}};
}

struct OlvBezierCurve
{
  explicit OlvBezierCurve(int iElement)
    : curve(new KORBezierCurveOlv(KOROlvModel::Instance().GetBoundObject(iElement)))
  {
  }
  ~OlvBezierCurve() { curve->Release(); }
  OlvBezierCurve(const OlvBezierCurve&) = delete;
  OlvBezierCurve& operator=(const OlvBezierCurve&) = delete;
  KORBezierCurveOlv* operator->() const { return curve; }
  KORBezierCurveOlv* curve;
};

// Points and first and second derivatives at global parameters across the arcs against the arcs' own
// Bernstein sums.
void ExpectOnArcs(const KORBezierCurve& iCurve, const std::vector<LegacyBezierArc>& iArcs, int iSamplesPerArc)
{
  const int arcs = static_cast<int>(iArcs.size()), count = arcs * iSamplesPerArc;
  for (int i = 0; i <= count; ++i)
  {
    const double global = static_cast<double>(i) / iSamplesPerArc;
    const KORCrvParam param = iCurve.CreateParam(global);
    const LegacyBezierArc& arc = iArcs[static_cast<size_t>(param.GetArcNumber() - 1)];
    const double t = param.GetLocalParam();
    EXPECT_LT(Distance(iCurve.EvalPoint(param), BernsteinPoint(arc, t)), 1e-11) << global;
    EXPECT_LT(Distance(iCurve.EvalFirstDeriv(param), BernsteinDerivative(arc, 1, t)), 1e-10) << global;
    EXPECT_LT(Distance(iCurve.EvalSecondDeriv(param), BernsteinDerivative(arc, 2, t)), 1e-9) << global;
  }
}

std::vector<double> BezierDescription(KOROlvModelBuilder& ioBuilder, int iElement)
{
  return ioBuilder.Element(iElement).blocks.at(2);
}
} // namespace

// Arcs of degrees 2, 4 and 3 in a tilted frame off the origin: served on their Bernstein sums across the
// arcs; their NURBS form is made at the highest degree with the arcs' own points unchanged.
TEST(KORLegacyBezierCurve, ArcsOfMixedDegreesOnTheirBernsteinSums)
{
  KOROlvModelBuilder builder;
  const std::vector<LegacyBezierArc> arcs{{Tilted(0, 0), Tilted(1, 3, 1), Tilted(3, 2)},
                                          {Tilted(3, 2), Tilted(4, 0, -2), Tilted(5, 1), Tilted(6, 4, 1), Tilted(7, 3)},
                                          {Tilted(7, 3), Tilted(8, 1, 3), Tilted(9, 5), Tilted(11, 0, -1)}};
  const int element = builder.BezierCurve(arcs);
  builder.Element(element).subtype = 2;
  Served<KORBezierCurve> curve(element, "KORBezierCurve");
  ASSERT_NE(curve.it, nullptr);
  ExpectOnArcs(*curve.it, arcs, 20);

  EXPECT_EQ(curve->GetNumberOfControlPoints(), 10);
  EXPECT_EQ(curve->GetDegree(), 4);
  EXPECT_EQ(curve->GetDegreeOfOneArc(1), 2);
  EXPECT_EQ(curve->GetDegreeOfOneArc(2), 4);
  ASSERT_NE(curve->GetKnotVector(), nullptr);
  EXPECT_EQ(curve->GetKnotVector()->GetNumberOfArcs(), 3);
  EXPECT_TRUE(curve->IsATypeOf(0x3210004));
  EXPECT_FALSE(curve->IsATypeOf(0x3600003));

  OlvBezierCurve olv(element);
  const std::unique_ptr<KORMathSetOfPoints> poles(olv->GetNurbsControlPoints());
  ASSERT_EQ(poles->GetNumberOfPoints(), 13);
  EXPECT_EQ(olv->GetNurbsStartParam(), 0.0);
  EXPECT_EQ(olv->GetNurbsEndParam(), 3.0);
  // Each arc of the form, degree 4, traces its arc.
  for (size_t k = 0; k < arcs.size(); ++k)
  {
    LegacyBezierArc raised;
    for (long i = 0; i <= 4; ++i)
    {
      const KORMathPoint& p = poles->GetPoint(static_cast<long>(4 * k) + i);
      raised.push_back({p.GetX(), p.GetY(), p.GetZ()});
    }
    for (int i = 0; i <= 10; ++i)
      EXPECT_LT(Distance(BernsteinPoint(raised, 0.1 * i), BernsteinPoint(arcs[k], 0.1 * i)), 1e-12) << k;
  }
}

// A two-arc cubic has 7 control points, the junction counted once; moving it moves the end of the first
// arc and the start of the second together; the element keeps its number and nothing is left behind.
TEST(KORLegacyBezierCurve, TwoArcCubicJunctionMovesBothArcs)
{
  KOROlvModelBuilder builder;
  std::vector<LegacyBezierArc> arcs = TwoTangentCubics();
  const int element = builder.BezierCurve(arcs);
  Served<KORBezierCurve> curve(element, "KORBezierCurve");
  ASSERT_NE(curve.it, nullptr);
  EXPECT_EQ(curve->GetNumberOfControlPoints(), 7);
  EXPECT_EQ(GetNumberOfBezierControlPoints(builder.Model(), element), 7);
  const std::unique_ptr<KORMathSetOfPoints> all(curve->GetControlPoints());
  ASSERT_EQ(all->GetNumberOfPoints(), 7);
  for (long i = 1; i <= 7; ++i)
  {
    const Xyz& expected = i <= 4 ? arcs[0][static_cast<size_t>(i - 1)] : arcs[1][static_cast<size_t>(i - 4)];
    EXPECT_EQ(Distance(curve->GetOneControlPoint(i), Pt(expected)), 0.0) << i;
    EXPECT_EQ(Distance(all->GetPoint(i - 1), Pt(expected)), 0.0) << i;
  }
  for (long outside : {0L, 8L, -3L})
    EXPECT_EQ(Distance(curve->GetOneControlPoint(outside), KORMathPoint(0, 0, 0)), 0.0) << outside;

  const int count = KOROlvModel::Instance().GetElementCount(builder.Model());
  const Xyz moved = Tilted(4.5, 2, -0.5);
  curve->SetOneControlPoint(4, Pt(moved));
  arcs[0][3] = arcs[1][0] = moved;
  EXPECT_EQ(curve->GetPersistentTag(), static_cast<unsigned long>(element));
  EXPECT_EQ(KOROlvModel::Instance().GetElementCount(builder.Model()), count);
  EXPECT_LT(Distance(curve->EvalPoint(curve->CreateParam(1.0)), Pt(moved)), 1e-12);
  EXPECT_LT(Distance(curve->EvalPoint(curve->CreateParam(0.0, 2L)), Pt(moved)), 1e-12);
  ExpectOnArcs(*curve.it, arcs, 16);

  // Refused before anything changes: indices outside the curve, a point that is not finite, a failure
  // of the legacy model while rebuilding.
  const std::vector<double> before = BezierDescription(builder, element);
  for (long bad : {0L, 8L})
    EXPECT_EQ(LegacyCodeOf([&] { curve->SetOneControlPoint(bad, Pt(moved)); }), 4812) << bad;
  EXPECT_EQ(LegacyCodeOf([&] { curve->SetOneControlPoint(2, KORMathPoint(std::nan(""), 0, 0)); }), 4812);
  const struct
  {
    const char* routine;
    int call;
  } failures[] = {{"gsmcpb", 2}, {"gscccv", 1}, {"DataDefine", 1}};
  for (const auto& f : failures)
  {
    KOROlvModel::Instance().InjectFailure(f.routine, f.call, 77);
    EXPECT_EQ(LegacyCodeOf([&] { curve->SetOneControlPoint(2, Pt(Tilted(9, 9))); }), 77) << f.routine;
    EXPECT_EQ(BezierDescription(builder, element), before) << f.routine;
    EXPECT_EQ(KOROlvModel::Instance().GetElementCount(builder.Model()), count) << f.routine;
    KOROlvModel::Instance().ClearInjections();
  }
}

// KORCreateBezierCurve refuses what it cannot make before it makes anything: a corner at a junction
// (2391), an arc of more than 16 points or none, too few points (4812). A refusal of the legacy model
// on the way answers 0 with nothing left behind; a tangent chain leaves only the joined curve.
TEST(KORLegacyBezierCurve, CreationChecksBeforeMakingAndLeavesNoArcBehind)
{
  KOROlvModelBuilder builder;
  KOROlvModel& model = KOROlvModel::Instance();
  const int mnum = builder.Model();
  std::vector<KORMathPoint> tangent;
  for (const LegacyBezierArc& arc : TwoTangentCubics())
    for (const Xyz& p : arc)
      if (tangent.empty() || Distance(tangent.back(), Pt(p)) > 0.0)
        tangent.push_back(Pt(p));
  ASSERT_EQ(tangent.size(), 7u);
  std::vector<KORMathPoint> corner = tangent;
  // The outgoing edge turned by 90 degrees in the plane of the frame.
  const KORMathVector in = tangent[3] - tangent[2];
  corner[4] = tangent[3] + ((Vec(Tilted(0, 0, 1)) - Vec(Tilted(0, 0, 0))) ^ in);
  std::vector<KORMathPoint> seventeen;
  for (int i = 0; i < 17; ++i)
    seventeen.push_back(Pt(Tilted(i, 0.1 * i * i)));

  const int cubic[2] = {3, 3}, tooHigh[1] = {16}, flat[2] = {3, 0};
  const struct
  {
    const char* name;
    int points, arcs;
    const int* degrees;
    const KORMathPoint* values;
    long long code;
  } refused[] = {{"corner", 7, 2, cubic, corner.data(), 2391},
                 {"17 points", 17, 1, tooHigh, seventeen.data(), 4812},
                 {"no arc", 7, 0, cubic, tangent.data(), 4812},
                 {"degree 0", 7, 2, flat, tangent.data(), 4812},
                 {"too few points", 6, 2, cubic, tangent.data(), 4812},
                 {"no degrees", 7, 2, nullptr, tangent.data(), 4812}};
  model.SetLogging(true);
  for (const auto& r : refused)
  {
    const int count = model.GetElementCount(mnum);
    model.ClearCallLog();
    EXPECT_EQ(LegacyCodeOf([&] { KORCreateBezierCurve(mnum, r.points, r.arcs, r.degrees, r.values); }), r.code)
      << r.name;
    EXPECT_EQ(model.CountCalls("gsmcpb"), 0) << r.name;
    EXPECT_EQ(model.GetElementCount(mnum), count) << r.name;
  }
  model.SetLogging(false);

  const int count = model.GetElementCount(mnum);
  for (const char* routine : {"gsmcpb", "gscccv"})
  {
    model.InjectFailure(routine, routine[2] == 'm' ? 2 : 1, 55);
    EXPECT_EQ(KORCreateBezierCurve(mnum, 7, 2, cubic, tangent.data()), 0) << routine;
    EXPECT_EQ(model.GetElementCount(mnum), count) << routine;
    model.ClearInjections();
  }

  const int made = KORCreateBezierCurve(mnum, 7, 2, cubic, tangent.data());
  ASSERT_NE(made, 0);
  EXPECT_EQ(model.GetElementCount(mnum), count + 1);
  Served<KORBezierCurve> curve(made, "KORBezierCurve");
  ASSERT_NE(curve.it, nullptr);
  ASSERT_EQ(curve->GetNumberOfControlPoints(), 7);
  for (long i = 1; i <= 7; ++i)
    EXPECT_EQ(Distance(curve->GetOneControlPoint(i), tangent[static_cast<size_t>(i - 1)]), 0.0) << i;
  ExpectOnArcs(*curve.it, TwoTangentCubics(), 8);
}

// New arcs of other degrees written into the element itself; limits written on its arcs, counting the
// control points from the first arc within them; refusals leave the element as it was.
TEST(KORLegacyBezierCurve, ModifiedArcsAndLimitsStayInTheElement)
{
  KOROlvModelBuilder builder;
  KOROlvModel& model = KOROlvModel::Instance();
  const int element = builder.BezierCurve(TwoTangentCubics());
  Served<KORBezierCurve> curve(element, "KORBezierCurve");
  ASSERT_NE(curve.it, nullptr);
  const int count = model.GetElementCount(builder.Model());

  // Three arcs of degrees 2, 1 and 3 along collinear junction edges.
  const std::vector<LegacyBezierArc> arcs{{Tilted(0, 0), Tilted(1, 1), Tilted(2, 1)},
                                          {Tilted(2, 1), Tilted(4, 1)},
                                          {Tilted(4, 1), Tilted(5, 1), Tilted(6, 3, 1), Tilted(7, 0)}};
  KORMathSetOfPoints points;
  for (const LegacyBezierArc& arc : arcs)
    for (size_t i = points.GetNumberOfPoints() ? 1 : 0; i < arc.size(); ++i)
      points.AddPoint(Pt(arc[i]));
  const long degreeValues[3] = {2, 1, 3};
  const KORMathSetOfLongs degrees(3, degreeValues);
  curve->ModifyControlPoints(3, &degrees, &points);
  EXPECT_EQ(curve->GetPersistentTag(), static_cast<unsigned long>(element));
  EXPECT_EQ(model.GetElementCount(builder.Model()), count);
  EXPECT_EQ(curve->GetNumberOfControlPoints(), 7);
  EXPECT_EQ(curve->GetDegreeOfOneArc(2), 1);
  EXPECT_EQ(curve->GetDegree(), 3);
  EXPECT_EQ(curve->GetKnotVector()->GetNumberOfArcs(), 3);
  ExpectOnArcs(*curve.it, arcs, 10);

  const std::vector<double> before = BezierDescription(builder, element);
  const long tooHigh[1] = {16};
  const KORMathSetOfLongs seventeen(1, tooHigh);
  KORMathSetOfPoints many;
  for (int i = 0; i < 17; ++i)
    many.AddPoint(Pt(Tilted(i, 0.1 * i * i)));
  EXPECT_EQ(LegacyCodeOf([&] { curve->ModifyControlPoints(1, &seventeen, &many); }), 4812);
  EXPECT_EQ(LegacyCodeOf([&] { curve->ModifyControlPoints(3, nullptr, &points); }), 4812);
  EXPECT_EQ(BezierDescription(builder, element), before);
  EXPECT_EQ(model.GetElementCount(builder.Model()), count);

  // Limits from the middle of arc 2 into arc 3: control points counted from the start of arc 2.
  curve->SetLimits(KORCrvLimits(curve->CreateParam(0.5, 2L), curve->CreateParam(0.75, 3L), KORVerifyOrder));
  EXPECT_EQ(curve->GetStartLimit().GetArcNumber(), 2);
  EXPECT_EQ(curve->GetStartLimit().GetLocalParam(), 0.5);
  EXPECT_EQ(curve->GetEndLimit().GetArcNumber(), 3);
  EXPECT_EQ(curve->GetEndLimit().GetLocalParam(), 0.75);
  EXPECT_LT(Distance(curve->EvalPoint(curve->GetEndLimit()), BernsteinPoint(arcs[2], 0.75)), 1e-12);
  EXPECT_LT(Distance(curve->EvalPoint(curve->GetStartLimit()), BernsteinPoint(arcs[1], 0.5)), 1e-12);
  EXPECT_EQ(curve->GetNumberOfControlPoints(), 5);
  EXPECT_EQ(Distance(curve->GetOneControlPoint(1), Pt(arcs[1][0])), 0.0);
  // Moving that first point moves the end of arc 1, outside the limits, with it.
  const Xyz moved = Tilted(2, 1, 0.5);
  curve->SetOneControlPoint(1, Pt(moved));
  EXPECT_EQ(curve->GetStartLimit().GetLocalParam(), 0.5);
  std::vector<LegacyBezierArc> movedArcs = arcs;
  movedArcs[0][2] = movedArcs[1][0] = moved;
  ExpectOnArcs(*curve.it, movedArcs, 10);

  const KORCrvLimits limits = curve->GetLimits();
  const struct
  {
    double lowLocal;
    long lowArc;
    double highLocal;
    long highArc;
  } refused[] = {{0.5, 3, 0.2, 3}, {0.5, 2, 0.5, 2}, {std::nan(""), 1, 0.5, 2}};
  for (const auto& r : refused)
  {
    const KORCrvLimits bad(curve->CreateParam(r.lowLocal, r.lowArc), curve->CreateParam(r.highLocal, r.highArc),
                           KORNoVerification);
    EXPECT_NE(LegacyCodeOf([&] { curve->SetLimits(bad); }), 0) << r.lowArc << " " << r.highArc;
    EXPECT_EQ(curve->GetStartLimit().GetArcNumber(), limits.GetLowArcNumber());
    EXPECT_EQ(curve->GetStartLimit().GetLocalParam(), limits.GetLowLocalParam());
  }
}

// A straight Bezier segment is recognised as a line of its length, a close cubic quarter circle as its
// circle, a free-form arc as neither; the probe elements never stay.
TEST(KORLegacyBezierCurve, MathCurveOfStraightAndCircularArcs)
{
  KOROlvModelBuilder builder;
  KOROlvModel& model = KOROlvModel::Instance();
  const double k = 4.0 / 3.0 * (std::sqrt(2.0) - 1.0);
  const struct
  {
    const char* name;
    LegacyBezierArc arc;
    const char* kind;
  } cases[] = {{"segment", {Tilted(1, 1), Tilted(1.5, 2), Tilted(2, 3), Tilted(4, 7)}, "KORMathLine"},
               {"quarter circle", {Tilted(1, 0), Tilted(1, k), Tilted(k, 1), Tilted(0, 1)}, "KORMathCircle"},
               {"free form", {Tilted(0, 0), Tilted(1, 2), Tilted(3, -2), Tilted(4, 0)}, nullptr}};
  for (const auto& c : cases)
  {
    const int element = builder.BezierCurve({c.arc});
    const int count = model.GetElementCount(builder.Model());
    Served<KORBezierCurve> curve(element, "KORBezierCurve");
    ASSERT_NE(curve.it, nullptr);
    const std::unique_ptr<KORMathCurve> math(curve->GetMathCurve());
    EXPECT_EQ(model.GetElementCount(builder.Model()), count) << c.name;
    if (!c.kind)
    {
      EXPECT_EQ(math, nullptr);
      continue;
    }
    ASSERT_NE(math, nullptr) << c.name;
    EXPECT_STREQ(math->IsA(), c.kind);
    if (std::string(c.kind) == "KORMathLine")
    {
      const auto* line = static_cast<const KORMathLine*>(math.get());
      EXPECT_LT(Distance(line->EvalPoint(0.0), Pt(c.arc.front())), 1e-12);
      EXPECT_LT(Distance(line->EvalPoint(1.0), Pt(c.arc.back())), 1e-12);
      continue;
    }
    // The cubic lies within 3e-4 of the unit circle.
    const auto* circle = static_cast<const KORMathCircle*>(math.get());
    EXPECT_LT(Distance(circle->GetCenter(), Pt(Tilted(0, 0))), 1e-3);
    EXPECT_NEAR(circle->GetRadius(), 1.0, 1e-3);
    EXPECT_NEAR(std::fabs(circle->GetNormal() * (Vec(Tilted(0, 0, 1)) - Vec(Tilted(0, 0, 0)))), 1.0, 1e-12);
  }
}

// Reading an arc of more points than an arc buffer holds is refused, never written past it.
TEST(KORLegacyBezierCurve, ArcsOfMoreThanSixteenPointsAreRefusedWhenRead)
{
  KOROlvModelBuilder builder;
  LegacyBezierArc wide;
  for (int i = 0; i < 18; ++i)
    wide.push_back(Tilted(i, (i % 3) - 1.0));
  const int element = builder.BezierCurve({wide});
  Served<KORBezierCurve> curve(element, "KORBezierCurve");
  ASSERT_NE(curve.it, nullptr);
  EXPECT_EQ(LegacyCodeOf([&] { curve->GetNumberOfControlPoints(); }), KOROlvCode::BufferTooSmall);
  EXPECT_EQ(LegacyCodeOf([&] { curve->GetOneControlPoint(1); }), KOROlvCode::BufferTooSmall);
  EXPECT_EQ(LegacyCodeOf([&] { GetNumberOfBezierControlPoints(builder.Model(), element + 1000); }),
            KOROlvCode::UnknownElement);
}
