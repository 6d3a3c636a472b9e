#include "KORCrvEvalCommand.h"
#include "KORCrvEvalLocal.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurveOlv.h"
#include "KORImplementationKORVA.h"
#include "KORLegacyCurveTestSupport.h"
#include "KORMathBox.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfVectors.h"
#include "KOROlvCodes.h"
#include "KOROlvModelBuilder.h"

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

using namespace KORLegacyCurveTest;

namespace
{
// The curve base alone on a legacy element of several arcs.
class BaseOnlyCurve : public KORCurveOlv
{
public:
  using KORCurveOlv::KORCurveOlv;
  const KORKnotVector* GetKnotVector() const override { return nullptr; }
  void SetLimits(const KORCrvLimits&) override {}
};

struct BaseOnCurve
{
  explicit BaseOnCurve(int iElement) : curve(new BaseOnlyCurve(KOROlvModel::Instance().GetBoundObject(iElement))) {}
  ~BaseOnCurve() { curve->Release(); }
  BaseOnCurve(const BaseOnCurve&) = delete;
  BaseOnCurve& operator=(const BaseOnCurve&) = delete;
  BaseOnlyCurve* operator->() const { return curve; }
  BaseOnlyCurve* curve;
};

using BezierArc = std::vector<Xyz>;

// Three cubic arcs in a tilted frame off the origin.
std::vector<BezierArc> ThreeBezierArcs()
{
  Xyz d1, d2;
  TiltedFrame(d1, d2);
  auto at = [&](double u, double v, double w) {
    return Xyz{40 + u * d1[0] + v * d2[0] + w, -25 + u * d1[1] + v * d2[1] - w, 9 + u * d1[2] + v * d2[2] + 2 * w};
  };
  return {{at(0, 0, 0), at(1, 2, 0.5), at(3, 2, -0.5), at(4, 0, 0)},
          {at(4, 0, 0), at(5, -2, 1), at(7, -1, 0), at(8, 1, 0.2)},
          {at(8, 1, 0.2), at(9, 3, 0.4), at(11, 2, 0), at(12, 0, -1)}};
}

// ArcBernstein sums of one arc and of its derivative.
KORMathPoint ArcBernstein(const BezierArc& iArc, double iT)
{
  const double s = 1 - iT;
  const double b[4] = {s * s * s, 3 * s * s * iT, 3 * s * iT * iT, iT * iT * iT};
  KORMathVector sum(0, 0, 0);
  for (int i = 0; i < 4; ++i)
    sum = sum + b[i] * Vec(iArc[static_cast<size_t>(i)]);
  return KORMathPoint(0, 0, 0) + sum;
}

KORMathVector ArcBernsteinDeriv(const BezierArc& iArc, double iT)
{
  const double s = 1 - iT;
  const double b[3] = {s * s, 2 * s * iT, iT * iT};
  KORMathVector sum(0, 0, 0);
  for (int i = 0; i < 3; ++i)
    sum = sum + 3 * b[i] * (Vec(iArc[static_cast<size_t>(i + 1)]) - Vec(iArc[static_cast<size_t>(i)]));
  return sum;
}
} // namespace

// A global parameter names an arc and a local value, a whole number the end of the preceding arc; the
// points at global values across the arcs are those of the arcs' ArcBernstein sums.
TEST(KORLegacyCurveBase, GlobalParametersAcrossArcs)
{
  KOROlvModelBuilder builder;
  const std::vector<BezierArc> arcs = ThreeBezierArcs();
  BaseOnCurve curve(builder.BezierCurve(arcs));
  EXPECT_EQ(curve->GetNumberOfComponent(), 3);
  const struct
  {
    double global;
    long arc;
    double local;
  } cases[] = {{2.0, 2, 1.0}, {2.5, 3, 0.5}, {0.0, 1, 0.0}, {1.0, 1, 1.0}, {0.25, 1, 0.25}, {3.0, 3, 1.0},
               {1.75, 2, 0.75}};
  for (const auto& c : cases)
  {
    const KORCrvParam param = curve->CreateParam(c.global);
    EXPECT_EQ(param.GetArcNumber(), c.arc) << c.global;
    EXPECT_DOUBLE_EQ(param.GetLocalParam(), c.local) << c.global;
    EXPECT_DOUBLE_EQ(curve->CreateParam(c.local, c.arc).GetParam(), c.global) << c.global;
  }
  for (int i = 0; i <= 60; ++i)
  {
    const double global = 3.0 * i / 60;
    const KORCrvParam param = curve->CreateParam(global);
    const BezierArc& arc = arcs[static_cast<size_t>(param.GetArcNumber() - 1)];
    EXPECT_LT(Distance(curve->EvalPoint(param), ArcBernstein(arc, param.GetLocalParam())), 1e-12) << global;
    EXPECT_LT(Distance(curve->EvalFirstDeriv(param), ArcBernsteinDeriv(arc, param.GetLocalParam())), 1e-11) << global;
    // The nearest point found back is the same point.
    const KORMathPoint point = curve->EvalPoint(param);
    KORCrvParam found;
    EXPECT_EQ(curve->GetParam(point, found), KORCurve::KOROneSolution);
    EXPECT_LT(Distance(curve->EvalPoint(found), point), 1e-7) << global;
  }
  // Values that name no arc stay on arc 1 and are refused by the evaluation, never undefined.
  for (double bad : {std::nan(""), 1e300, -std::numeric_limits<double>::infinity()})
    EXPECT_EQ(curve->CreateParam(bad).GetArcNumber(), 1) << bad;
  for (double bad : {std::nan(""), -std::numeric_limits<double>::infinity()})
    EXPECT_EQ(LegacyCodeOf([&] { curve->EvalPoint(curve->CreateParam(bad)); }), KOROlvCode::NotFinite) << bad;
}

// The grid form across arcs evaluates equal steps of the global parameter; on one arc, equal local steps.
TEST(KORLegacyCurveBase, GridAcrossArcsAndOnOneArc)
{
  KOROlvModelBuilder builder;
  const std::vector<BezierArc> arcs = ThreeBezierArcs();
  BaseOnCurve curve(builder.BezierCurve(arcs));
  const KORCrvLimits whole = curve->GetLimits();
  EXPECT_EQ(whole.GetLowArcNumber(), 1);
  EXPECT_EQ(whole.GetHighArcNumber(), 3);
  {
    KORMathSetOfPoints points(5);
    KORMathSetOfPoints* p = &points;
    KORMathSetOfVectors* none = nullptr;
    curve->Eval(whole, 1, p, none, none);
    const struct
    {
      int arc;
      double local;
    } expected[] = {{1, 0.0}, {1, 0.75}, {2, 0.5}, {3, 0.25}, {3, 1.0}};
    for (int i = 0; i < 5; ++i)
      EXPECT_LT(Distance(points.GetPoint(i), ArcBernstein(arcs[static_cast<size_t>(expected[i].arc - 1)],
                                                       expected[i].local)),
                1e-12)
        << i;
  }
  // Dense grids with derivatives, across arcs and within arc 2.
  const KORCrvLimits across(curve->CreateParam(0.3, 1L), curve->CreateParam(0.8, 3L), KORVerifyOrder);
  const KORCrvLimits within(curve->CreateParam(0.1, 2L), curve->CreateParam(0.9, 2L), KORVerifyOrder);
  for (const KORCrvLimits& limits : {across, within})
  {
    constexpr int kCount = 41;
    KORMathSetOfPoints points(kCount);
    KORMathSetOfVectors first(kCount), second(kCount);
    KORMathSetOfPoints* p = &points;
    KORMathSetOfVectors* d1 = &first;
    KORMathSetOfVectors* d2 = &second;
    curve->Eval(limits, 7, p, d1, d2);
    const double low = limits.GetLowParam(), high = limits.GetHighParam();
    for (int i = 0; i < kCount; ++i)
    {
      const KORCrvParam param = curve->CreateParam(low + (high - low) * i / (kCount - 1));
      const BezierArc& arc = arcs[static_cast<size_t>(param.GetArcNumber() - 1)];
      EXPECT_LT(Distance(points.GetPoint(i), ArcBernstein(arc, param.GetLocalParam())), 1e-12) << i;
      EXPECT_LT(Distance(first.GetVector(i), ArcBernsteinDeriv(arc, param.GetLocalParam())), 1e-11) << i;
      EXPECT_LT(Distance(second.GetVector(i), curve->EvalSecondDeriv(param)), 1e-10) << i;
    }
  }
  // A selected set missing or of another size: refused before anything is evaluated or written.
  KORMathSetOfPoints points(4);
  KORMathSetOfVectors shorter(3);
  KORMathSetOfPoints* p = &points;
  KORMathSetOfVectors* d1 = &shorter;
  KORMathSetOfVectors* none = nullptr;
  EXPECT_EQ(LegacyCodeOf([&] { curve->Eval(whole, 3, p, d1, none); }), KOROlvCode::BufferTooSmall);
  EXPECT_EQ(LegacyCodeOf([&] { curve->Eval(whole, 5, p, d1, none); }), KOROlvCode::BufferTooSmall);
  EXPECT_EQ(Distance(points.GetPoint(0), KORMathPoint(0, 0, 0)), 0.0);
  // A legacy failure in the middle of the walk is raised.
  KOROlvModel::Instance().InjectFailure("ypreva", 3, 77);
  EXPECT_EQ(LegacyCodeOf([&] { curve->Eval(whole, 1, p, none, none); }), 77);
}

// Limits of arcs and of unbounded curves; what a legacy curve does not offer raises 4818.
TEST(KORLegacyCurveBase, LimitsAndRefusals)
{
  KOROlvModelBuilder builder;
  const std::vector<BezierArc> arcs = ThreeBezierArcs();
  const int element = builder.BezierCurve(arcs);
  BaseOnCurve curve(element);
  const KORCrvLimits second = curve->GetInternalLimits(2);
  EXPECT_EQ(second.GetLowArcNumber(), 2);
  EXPECT_EQ(second.GetLowLocalParam(), 0.0);
  EXPECT_EQ(second.GetHighLocalParam(), 1.0);
  EXPECT_EQ(LegacyCodeOf([&] { curve->GetInternalLimits(4); }), KOROlvCode::BadIndex);
  const KORCrvLimits max = curve->GetMaxLimits();
  EXPECT_EQ(max.GetLowArcNumber(), 1);
  EXPECT_EQ(max.GetHighArcNumber(), 3);
  EXPECT_EQ(max.GetHighLocalParam(), 1.0);

  BaseOnCurve line(builder.UnboundedLine({1, 2, 3}, {0.3, -0.4, 1.2}));
  for (const KORCrvLimits& limits : {line->GetLimits(), line->GetInternalLimits(1)})
  {
    EXPECT_EQ(limits.GetLowLocalParam(), -100000.0);
    EXPECT_EQ(limits.GetHighLocalParam(), 100000.0);
  }

  KORCrvLimits limits;
  KORMathBox box;
  const KORMathFunctionX *x = nullptr, *y = nullptr, *z = nullptr;
  KORCrvEvalLocal local;
  const KORCrvParam start = curve->GetStartLimit();
  const std::function<void()> refused[] = {
    [&] { curve->OpenEquation(); },
    [&] { curve->CloseEquation(); },
    [&] { curve->GetEquation(1, x, y, z); },
    [&] { curve->GetGlobalEquation(x, y, z); },
    [&] { curve->Lock(); },
    [&] { curve->IsClosed(); },
    [&] { curve->GetBox(limits, box); },
    [&] { curve->HasMathCurve(); },
    [&] { curve->GetMathCurve(); },
    [&] { curve->GetOwner(); },
    [&] { curve->GetInternalBoundingBox(1); },
    [&] { curve->GetInternalMaxBoundingBox(1, box); },
    [&] { curve->GetInternalMaxLimits(1); },
    [&] { curve->Eval(start, KORCrvEvalCommand(), local); },
  };
  for (size_t i = 0; i < std::size(refused); ++i)
    EXPECT_EQ(LegacyCodeOf(refused[i]), 4818) << i;
}
