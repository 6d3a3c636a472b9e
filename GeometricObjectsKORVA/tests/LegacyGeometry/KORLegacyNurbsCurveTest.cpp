#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORKnotVector.h"
#include "KORLegacyCurveTestSupport.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KOROlvModelBuilder.h"
#include "KORMathSetOfVectors.h"
#include "KOROlvCodes.h"

#include <vector>

using namespace KORLegacyCurveTest;

namespace
{
// Cox-de Boor basis over a full knot sequence (right end closed), for the rational sum.
double LegacyNurbsBasis(const std::vector<double>& iKnots, size_t iIndex, int iDegree, double iU)
{
  if (iDegree == 0)
  {
    const bool last = iU == iKnots.back() && iKnots[iIndex] < iKnots[iIndex + 1] && iKnots[iIndex + 1] == iKnots.back();
    return (iKnots[iIndex] <= iU && iU < iKnots[iIndex + 1]) || last ? 1.0 : 0.0;
  }
  const size_t p = static_cast<size_t>(iDegree);
  double value = 0.0;
  if (iKnots[iIndex + p] > iKnots[iIndex])
    value += (iU - iKnots[iIndex]) / (iKnots[iIndex + p] - iKnots[iIndex]) *
             LegacyNurbsBasis(iKnots, iIndex, iDegree - 1, iU);
  if (iKnots[iIndex + p + 1] > iKnots[iIndex + 1])
    value += (iKnots[iIndex + p + 1] - iU) / (iKnots[iIndex + p + 1] - iKnots[iIndex + 1]) *
             LegacyNurbsBasis(iKnots, iIndex + 1, iDegree - 1, iU);
  return value;
}

KORMathPoint LegacyRationalSum(const std::vector<double>& iKnots, int iDegree, const std::vector<Xyz>& iPoles,
                         const std::vector<double>& iWeights, double iU)
{
  KORMathVector sum(0, 0, 0);
  double weight = 0.0;
  for (size_t i = 0; i < iPoles.size(); ++i)
  {
    const double b = LegacyNurbsBasis(iKnots, i, iDegree, iU) * iWeights[i];
    sum = sum + b * Vec(iPoles[i]);
    weight += b;
  }
  return KORMathPoint(0, 0, 0) + (1.0 / weight) * sum;
}
} // namespace

// A rational cubic in a tilted frame off the origin: points at global parameters against the rational
// de Boor sum, poles and weights read and rewritten in place, indices outside the poles refused.
TEST(KORLegacyNurbsCurve, RationalSumsAndPolesInPlace)
{
  KOROlvModelBuilder builder;
  Xyz d1, d2;
  TiltedFrame(d1, d2);
  std::vector<Xyz> poles;
  for (int i = 0; i < 6; ++i)
  {
    const double u = 2.0 * i, v = (i % 2 ? 3.0 : -1.0) + 0.5 * i;
    poles.push_back({-30 + u * d1[0] + v * d2[0], 14 + u * d1[1] + v * d2[1], 52 + u * d1[2] + v * d2[2]});
  }
  std::vector<double> weights{1.0, 0.5, 2.0, 1.5, 0.8, 1.0};
  const std::vector<double> full{1, 1, 1, 1, 1.5, 2.5, 4, 4, 4, 4};
  const int element = builder.NurbsCurve(3, {1.0, 1.5, 2.5, 4.0}, {4, 1, 1, 4}, poles, weights);
  Served<KORNurbsCurve> curve(element, "KORNurbsCurve");
  ASSERT_NE(curve.it, nullptr);
  EXPECT_TRUE(curve->IsRational());
  ASSERT_NE(curve->GetKnotVector(), nullptr);
  EXPECT_EQ(curve->GetKnotVector()->GetNumberOfArcs(), 3);
  const KORCrvLimits limits = curve->GetLimits();
  EXPECT_EQ(limits.GetLowParam(), 1.0);
  EXPECT_EQ(limits.GetHighParam(), 4.0);

  constexpr int kCount = 61;
  KORMathSetOfPoints grid(kCount);
  KORMathSetOfPoints* gridPoints = &grid;
  KORMathSetOfVectors* none = nullptr;
  curve->Eval(limits, 1, gridPoints, none, none);
  for (int i = 0; i < kCount; ++i)
  {
    const double w = 1.0 + 3.0 * i / (kCount - 1);
    const KORCrvParam param = curve->CreateParam(w);
    EXPECT_EQ(param.GetLocalParam(), w);
    EXPECT_EQ(param.GetParam(), w);
    EXPECT_EQ(param.GetArcNumber(), w <= 1.5 ? 1 : w <= 2.5 ? 2 : 3) << w;
    const KORMathPoint truth = LegacyRationalSum(full, 3, poles, weights, w);
    EXPECT_LT(Distance(curve->EvalPoint(param), truth), 1e-11) << w;
    EXPECT_LT(Distance(grid.GetPoint(i), truth), 1e-11) << w;
  }

  EXPECT_LT(Distance(curve->GetOneControlPoint(4), Pt(poles[3])), 0.0 + 1e-15);
  EXPECT_EQ(curve->GetOneWeight(3), 2.0);
  for (long bad : {0L, 7L, -1L})
  {
    EXPECT_EQ(LegacyCodeOf([&] { curve->GetOneControlPoint(bad); }), 4812) << bad;
    EXPECT_EQ(LegacyCodeOf([&] { curve->GetOneWeight(bad); }), 4812) << bad;
    EXPECT_EQ(LegacyCodeOf([&] { curve->SetOneWeight(bad, 1.0); }), 4812) << bad;
    EXPECT_EQ(LegacyCodeOf([&] { curve->SetOneControlPoint(bad, KORMathPoint(0, 0, 0)); }), 4812) << bad;
  }
  for (double bad : {0.0, -1.0, std::nan("")})
    EXPECT_EQ(LegacyCodeOf([&] { curve->SetOneWeight(2, bad); }), 4812) << bad;

  // Rewritten in place: the same element, its points those of the new sum.
  const int count = KOROlvModel::Instance().GetElementCount(builder.Model());
  curve->SetOneWeight(3, 0.25);
  weights[2] = 0.25;
  poles[4] = {1, 2, 3};
  curve->SetOneControlPoint(5, Pt(poles[4]));
  EXPECT_EQ(curve->GetOneWeight(3), 0.25);
  EXPECT_EQ(curve->GetPersistentTag(), static_cast<unsigned long>(element));
  EXPECT_EQ(KOROlvModel::Instance().GetElementCount(builder.Model()), count);
  for (int i = 0; i <= 30; ++i)
  {
    const double w = 1.0 + 0.1 * i;
    const KORMathPoint truth = LegacyRationalSum(full, 3, poles, weights, w);
    EXPECT_LT(Distance(curve->EvalPoint(curve->CreateParam(w)), truth), 1e-11) << w;
  }

  // New limits through a working copy that never stays; refused limits leave the element as it was.
  curve->SetLimits(KORCrvLimits(curve->CreateParam(1.2), curve->CreateParam(3.1), KORVerifyOrder));
  EXPECT_EQ(curve->GetStartLimit().GetParam(), 1.2);
  EXPECT_EQ(curve->GetEndLimit().GetParam(), 3.1);
  EXPECT_LT(Distance(curve->EvalPoint(curve->GetStartLimit()), LegacyRationalSum(full, 3, poles, weights, 1.2)), 1e-11);
  EXPECT_EQ(KOROlvModel::Instance().GetElementCount(builder.Model()), count);
  const struct
  {
    double start, end;
    long long code;
  } refused[] = {{0.5, 3.0, KOROlvCode::BadShape},
                 {3.0, 2.0, KOROlvCode::BadShape},
                 {1.5, 4.5, KOROlvCode::BadShape},
                 {std::nan(""), 3.0, KOROlvCode::NotFinite}};
  for (const auto& r : refused)
  {
    const KORCrvLimits bad(curve->CreateParam(r.start), curve->CreateParam(r.end), KORNoVerification);
    EXPECT_EQ(LegacyCodeOf([&] { curve->SetLimits(bad); }), r.code) << r.start << " " << r.end;
    EXPECT_EQ(curve->GetStartLimit().GetParam(), 1.2);
    EXPECT_EQ(KOROlvModel::Instance().GetElementCount(builder.Model()), count);
  }
  KOROlvModel::Instance().InjectFailure("ymeele", 1, 91);
  EXPECT_EQ(LegacyCodeOf([&] { curve->SetLimits(limits); }), 91);
  EXPECT_EQ(curve->GetEndLimit().GetParam(), 3.1);
  EXPECT_EQ(KOROlvModel::Instance().GetElementCount(builder.Model()), count);
  curve->SetLimits(limits);
  EXPECT_EQ(curve->GetEndLimit().GetParam(), 4.0);
  EXPECT_TRUE(curve->IsATypeOf(0x3600003));
}
