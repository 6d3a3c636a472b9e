#include "FrFTestTools.h"

#include "KORCrvEvalCommand.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORKnotVector.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
// Point, first and second derivative of a form (from 1) at the local parameter of an arc.
std::array<FrFPoint, 3> EvalOnArc(const KORMathNurbsMultiForm& iForm, long iForm1, long iArc, double iLocal)
{
  std::array<FrFPoint, 3> result = {};
  iForm.Eval(iLocal, iArc, iForm1, KORCrvEvalCommand::EvalUpToSecondDerivative, result[0].data(), result[1].data(),
             result[2].data());
  return result;
}

// The two Bezier pieces of the cubic split at 0.4, the second on [0, 0.6] with its first pole moved.
std::pair<std::unique_ptr<KORMathNurbsMultiForm>, std::unique_ptr<KORMathNurbsMultiForm>>
SplitCubic(const FrFPoint& iMove)
{
  auto [left, right] = FrFSplitBezier(FrFCubic, 0.4);
  for (size_t c = 0; c < 3; ++c)
    right[0][c] += iMove[c];
  return {FrFBezier(left, 0.0, 0.4).Build(), FrFBezier(right, 0.0, 0.6).Build()};
}

std::unique_ptr<KORFrFNurbsMultiForm> Concatenated(const std::vector<const KORMathNurbsMultiForm*>& iPieces,
                                                   double iTolerance)
{
  std::vector<const KORMathNurbsMultiForm*> pieces = iPieces;
  return std::make_unique<KORFrFNurbsMultiForm>(pieces.data(), static_cast<long>(pieces.size()), iTolerance);
}

// Knot values and multiplicities of a form.
std::pair<std::vector<double>, std::vector<long>> KnotsOf(const KORMathNurbsMultiForm& iForm)
{
  const KORKnotVector& knotVector = *iForm.GetKnotVector();
  const double* knots = nullptr;
  knotVector.GetKnots(knots);
  std::vector<long> multiplicities;
  for (long rank = 1; rank <= knotVector.GetNumberOfKnots(); ++rank)
    multiplicities.push_back(knotVector.GetKnotMultiplicity(rank));
  return {std::vector<double>(knots, knots + knotVector.GetNumberOfKnots()), multiplicities};
}
} // namespace

TEST(KORFrFNurbsMultiForm, ConcatenationJoinsPiecesWithTheContinuityOfTheirJunction)
{
  const KORSplineData original = FrFBezier(FrFCubic);
  const auto [left, right] = SplitCubic({0, 0, 0});
  const auto joined = Concatenated({left.get(), right.get()}, 1e-3);

  // Each piece keeps its length: the junction at 0.4 of multiplicity 3, the whole on [0, 1].
  const auto [knots, multiplicities] = KnotsOf(*joined);
  ASSERT_EQ(knots.size(), 3u);
  EXPECT_NEAR(knots[1], 0.4, 1e-15);
  EXPECT_NEAR(knots[2], 1.0, 1e-15);
  EXPECT_EQ(multiplicities, (std::vector<long>{4, 3, 4}));
  KORExpectSameForms(*joined, KORSplineData{3, {0.0, 0.4, 1.0}, {4, 3, 4}, 1, [&] {
                       std::vector<FrFPoint> poles = FrFSplitBezier(FrFCubic, 0.4).first;
                       const auto second = FrFSplitBezier(FrFCubic, 0.4).second;
                       poles.insert(poles.end(), second.begin() + 1, second.end());
                       return poles;
                     }()},
                     1e-12);

  // Both sides of the junction: the position, tangent and curvature vector of the cubic at 0.4.
  const auto expected = KORReferenceEval(original, 0, 0, 0.4);
  const auto before = EvalOnArc(*joined, 1, 1, 0.4);
  const auto after = EvalOnArc(*joined, 1, 2, 0.0);
  for (size_t order = 0; order < 3; ++order)
  {
    FrFExpectNear(before[order], expected[order], 1e-10, "before");
    FrFExpectNear(after[order], expected[order], 1e-10, "after");
  }
}

TEST(KORFrFNurbsMultiForm, ConcatenationMergesJunctionPolesWithinTheTolerance)
{
  const double tolerance = 1e-3;
  const auto [left, right] = SplitCubic({0.4 * tolerance, 0, 0});
  const auto joined = Concatenated({left.get(), right.get()}, tolerance);
  const FrFPoint junction = FrFSplitBezier(FrFCubic, 0.4).first.back();
  FrFExpectNear(FrFPointOf(joined->GetOneControlPoint(4, 1)), {junction[0] + 0.2 * tolerance, junction[1], junction[2]},
                1e-15, "midpoint");

  const auto [farLeft, farRight] = SplitCubic({1.2 * tolerance, 0, 0});
  KORExpectInternalRefusal([&, &farLeft = farLeft, &farRight = farRight] { Concatenated({farLeft.get(), farRight.get()}, tolerance); }, "KORFrFNurbsMultiForm");
}

TEST(KORFrFNurbsMultiForm, ConcatenationRaisesLowerDegreesOnCopies)
{
  const std::vector<FrFPoint> quadratic = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
  const std::vector<FrFPoint> cubic = {{2, 0, 0}, {3, -1, 0}, {4, 1, 1}, {5, 0, 0}};
  const auto first = FrFBezier(quadratic, 0.0, 2.0).Build();
  const auto second = FrFBezier(cubic, 5.0, 6.0).Build();
  const auto joined = Concatenated({first.get(), second.get()}, 1e-6);

  EXPECT_EQ(first->GetKnotVector()->GetDegree(), 2);
  EXPECT_EQ(first->GetNumberOfCPsByForm(), 3);
  EXPECT_EQ(joined->GetKnotVector()->GetDegree(), 3);
  // [0, 2] then [2, 3]: the second piece's parameters shifted by -3.
  for (const double u : {0.0, 0.3, 1.1, 2.0})
    FrFExpectNear(FrFPointAt(*joined, 1, u), FrFPointAt(*first, 1, u), 1e-12);
  for (const double u : {2.0, 2.25, 2.9, 3.0})
    FrFExpectNear(FrFPointAt(*joined, 1, u), FrFPointAt(*second, 1, u + 3.0), 1e-12);
}

TEST(KORFrFNurbsMultiForm, ConcatenationRefusesPiecesThatDoNotMatch)
{
  const auto [left, right] = SplitCubic({0, 0, 0});
  KORSplineData twoForms = FrFBezier(FrFSplitBezier(FrFCubic, 0.4).second, 0.0, 0.6);
  twoForms.nbForms = 2;
  twoForms.poles.clear();
  for (const FrFPoint& pole : FrFSplitBezier(FrFCubic, 0.4).second)
    twoForms.poles.insert(twoForms.poles.end(), {pole, pole});
  KORSplineData flat = FrFBezier(FrFSplitBezier(FrFCubic, 0.4).second, 0.0, 0.6);
  flat.dimension = 2;
  KORSplineData heavy = FrFBezier(FrFSplitBezier(FrFCubic, 0.4).second, 0.0, 0.6);
  heavy.weights = {2.0, 1.0, 1.0, 1.0};
  for (const KORSplineData* data : {&twoForms, &flat, &heavy})
  {
    const auto other = data->Build();
    KORExpectInternalRefusal([&, &left = left] { Concatenated({left.get(), other.get()}, 1e-6); }, "KORFrFNurbsMultiForm");
  }
  KORExpectInternalRefusal([&] { Concatenated({}, 1e-6); }, "KORFrFNurbsMultiForm");
}

TEST(KORFrFNurbsMultiForm, ChainsBreakWhereTheFirstFormOpens)
{
  const std::vector<FrFPoint> a = {{0, 0, 0}, {1, 0, 0}};
  const std::vector<FrFPoint> b = {{1, 0, 0}, {2, 1, 0}};
  const std::vector<FrFPoint> c = {{5, 0, 0}, {6, 0, 0}};
  KORFrFNurbsMultiForm first(*FrFBezier(a).Build());
  KORFrFNurbsMultiForm second(*FrFBezier(b).Build());
  KORFrFNurbsMultiForm third(*FrFBezier(c).Build());
  KORFrFNurbsMultiForm* pieces[] = {&first, &second, &third};
  KORFrFNurbsMultiForm** results = nullptr;
  long* counts = nullptr;
  long resultCount = 0;
  KORConcatenateNurbsMultiForm(1e-6, pieces, 3, results, counts, resultCount);
  ASSERT_EQ(resultCount, 2);
  EXPECT_EQ(counts[0], 2);
  EXPECT_EQ(counts[1], 1);
  EXPECT_EQ(results[0]->GetNumberOfCPsByForm(), 3);
  FrFExpectNear(FrFPointAt(*results[1], 1, 0.5), {5.5, 0, 0}, 1e-15);
  for (long k = 0; k < resultCount; ++k)
    delete results[k];
  delete[] results;
  delete[] counts;
}

TEST(KORFrFNurbsMultiForm, ContinuityAtConstructedJunctions)
{
  // A circle split into halves (rational quadratics) and joined again is tangent continuous.
  const double w = std::sqrt(0.5);
  const KORSplineData circle{2,
                             {0, 1, 2, 3, 4},
                             {3, 2, 2, 2, 3},
                             1,
                             {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {-1, 1, 0}, {-1, 0, 0}, {-1, -1, 0}, {0, -1, 0},
                              {1, -1, 0}, {1, 0, 0}},
                             {1, w, 1, w, 1, w, 1, w, 1}};
  KORFrFNurbsMultiForm whole(*circle.Build());
  const double middle = 2.0;
  std::unique_ptr<KORFrFNurbsMultiForm*[]> halves(whole.Explode(&middle, 1));
  const auto joined = Concatenated({halves[0], halves[1]}, 1e-9);
  delete halves[0];
  delete halves[1];
  EXPECT_EQ(joined->Check_Cn(1e-9, 2, 1), 1);

  // A C2 cubic through points of a circle, split and joined again, is curvature continuous.
  KORMathSetOfPointsND onCircle(3);
  for (int k = 0; k <= 6; ++k)
  {
    const double angle = 0.7 * k;
    const double point[3] = {std::cos(angle), std::sin(angle), 0.0};
    onCircle.AddPoint(point);
  }
  KORFrFNurbsMultiForm spline{KORMathNurbsMultiForm(&onCircle, nullptr)};
  const double* splineKnots = nullptr;
  spline.GetKnotVector()->GetKnots(splineKnots);
  const double cut = splineKnots[3];
  std::unique_ptr<KORFrFNurbsMultiForm*[]> parts(spline.Explode(&cut, 1));
  const auto smooth = Concatenated({parts[0], parts[1]}, 1e-9);
  delete parts[0];
  delete parts[1];
  ASSERT_EQ(smooth->GetKnotVector()->GetKnotMultiplicity(4), 3);
  EXPECT_EQ(smooth->Check_Cn(1e-9, 3, 1), 1);
  EXPECT_EQ(smooth->Check_Cn(1e-9, 3, 2), 2);
  long count = -1;
  long* indices = nullptr;
  smooth->Check_Global_Cn(1e-9, 2, count, indices);
  EXPECT_EQ(count, 0);
  delete[] indices;

  // A kinked pair is not even tangent continuous; a tangent junction of different bending is not G2.
  const auto line = FrFBezier({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}).Build();
  const auto kink = FrFBezier({{3, 0, 0}, {3, 1, 0}, {3, 2, 0}, {3, 3, 0}}).Build();
  const auto bend = FrFBezier({{3, 0, 0}, {4, 0, 0}, {5, 1, 0}, {6, 3, 0}}).Build();
  const auto kinked = Concatenated({line.get(), kink.get()}, 1e-9);
  const auto bent = Concatenated({line.get(), bend.get()}, 1e-9);
  EXPECT_EQ(kinked->Check_Cn(1e-9, 1, 1), 0);
  EXPECT_EQ(bent->Check_Cn(1e-9, 1, 1), 1);
  EXPECT_EQ(bent->Check_Cn(1e-9, 1, 2), 1);
  kinked->Check_Global_Cn(1e-9, 1, count, indices);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(indices[0], 1);
  delete[] indices;
  KORExpectInternalRefusal([&] { kinked->Check_Cn(1e-9, 0, 1); }, "KORFrFNurbsMultiForm");
  KORExpectInternalRefusal([&] { kinked->Check_Cn(1e-9, 1, 3); }, "KORFrFNurbsMultiForm");
}

TEST(KORFrFNurbsMultiForm, TangentTestNeedsTheSameRatioOnEveryForm)
{
  // Two forms with collinear poles around the junction: the ratios 1/2 and 1/2, then 1/2 and 1/3.
  auto build = [](double iSecondLeg) {
    KORSplineData data{1, {0, 1, 2}, {2, 1, 2}, 2, {{0, 0, 0}, {0, 5, 0}, {1, 0, 0}, {0, 6, 0}, {2, 0, 0}, {0, 6 + iSecondLeg, 0}}};
    return KORFrFNurbsMultiForm(*data.Build());
  };
  const KORFrFNurbsMultiForm same = build(1.0);
  const KORFrFNurbsMultiForm different = build(2.0);
  EXPECT_EQ(same.Check_Cn(1e-9, 1, 1), 1);
  EXPECT_EQ(different.Check_Cn(1e-9, 1, 1), 0);

  // On a cubic, a simple knot is C2 and a double one is not, whatever the poles.
  KORSplineData cubic{3, {0, 1, 2}, {4, 1, 4}, 1, {{0, 0, 0}, {1, 5, 0}, {2, -3, 0}, {3, 9, 0}, {4, 0, 0}}};
  EXPECT_EQ(KORFrFNurbsMultiForm(*cubic.Build()).Check_Cn(0.0, 1, 2), 2);
  cubic.multiplicities = {4, 2, 4};
  cubic.poles.push_back({5, 1, 0});
  EXPECT_EQ(KORFrFNurbsMultiForm(*cubic.Build()).Check_Cn(1.0, 1, 2), 0);
  long order = 2;
  long count = 0;
  long indices[1] = {-1};
  long* list = indices;
  KORFrFNurbsMultiForm(*cubic.Build()).ContinuityCn(order, count, list);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(indices[0], 1);
}

TEST(KORFrFNurbsMultiForm, ParametricExtensionContinuesTheEndArc)
{
  KORFrFNurbsMultiForm form(*FrFBezier(FrFCubic).Build());
  form.ParametricExtend(1, -1.0);
  form.ParametricExtend(2, 1.5);
  const auto [knots, multiplicities] = KnotsOf(form);
  EXPECT_EQ(knots, (std::vector<double>{-1.0, 1.5}));
  for (const double u : {-1.0, -0.3, 0.0, 0.5, 1.0, 1.5})
    FrFExpectNear(FrFPointAt(form, 1, u), FrFDeCasteljau(FrFCubic, u), 1e-11);

  // Only an end knot moves, and not past its neighbour.
  KORExpectInternalRefusal([&] { form.ParametricExtend(3, 2.0); }, "KORFrFNurbsMultiForm");
  EXPECT_THROW(form.ParametricExtend(1, 2.0), KORGeometricObjectsInputError);
  FrFExpectNear(FrFPointAt(form, 1, -1.0), FrFDeCasteljau(FrFCubic, -1.0), 1e-11);
}

TEST(KORFrFNurbsMultiForm, ReparameterisationMakesTangentJunctionsParametric)
{
  // The legs around the junction are 1 before and 2 after: the second arc must be twice the first.
  const auto line = FrFBezier({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}).Build();
  const auto bend = FrFBezier({{3, 0, 0}, {5, 0, 0}, {7, 1, 0}, {8, 3, 0}}).Build();
  const auto joined = Concatenated({line.get(), bend.get()}, 1e-9);
  KORFrFNurbsMultiForm kept(*joined);
  joined->NormalReparametrisationForC1(0);
  const auto [knots, multiplicities] = KnotsOf(*joined);
  EXPECT_NEAR(knots[2] - knots[0], joined->GetPolygonLength(), 1e-12);
  EXPECT_NEAR((knots[2] - knots[1]) / (knots[1] - knots[0]), 2.0, 1e-12);
  const auto before = EvalOnArc(*joined, 1, 1, knots[1] - knots[0]);
  const auto after = EvalOnArc(*joined, 1, 2, 0.0);
  FrFExpectNear(before[1], after[1], 1e-10, "tangent");

  kept.NormalReparametrisationForC1(1);
  const auto [keptKnots, keptMultiplicities] = KnotsOf(kept);
  EXPECT_NEAR(keptKnots[1] - keptKnots[0], keptKnots[2] - keptKnots[1], 1e-12);
  EXPECT_NEAR(keptKnots[2] - keptKnots[0], kept.GetPolygonLength(), 1e-12);
}

TEST(KORFrFNurbsMultiForm, EditingOfFormsAndKnotVectors)
{
  KORSplineData three{1, {0, 1}, {2, 2}, 3, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}}};
  KORFrFNurbsMultiForm form(*three.Build());
  form.InvertForms();
  for (long pole = 1; pole <= 2; ++pole)
    for (long f = 1; f <= 3; ++f)
      FrFExpectNear(FrFPointOf(form.GetOneControlPoint(pole, f)), three.poles[static_cast<size_t>((pole - 1) * 3 + 3 - f)],
                    0.0);

  KORSplineData one{1, {0, 1}, {2, 2}, 1, {{7, 0, 0}, {7, 1, 0}}};
  form.AddForms(*one.Build());
  ASSERT_EQ(form.GetNumberOfForms(), 4);
  FrFExpectNear(FrFPointOf(form.GetOneControlPoint(2, 4)), {7, 1, 0}, 0.0);
  FrFExpectNear(FrFPointOf(form.GetOneControlPoint(2, 1)), {2, 1, 0}, 0.0);
  KORSplineData longer{2, {0, 1}, {3, 3}, 1, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}};
  KORExpectInternalRefusal([&] { form.AddForms(*longer.Build()); }, "KORFrFNurbsMultiForm");
  // One form from bare poles: the same forms as through a one-form multi-form, nothing added on a refusal.
  KORFrFNurbsMultiForm byPoles(form), byForm(form);
  const KORMathPoint extra[2] = {KORMathPoint(-0.0, 3.5, 1e-300), KORMathPoint(4.25, -2.0, 9.0)};
  byPoles.AddForm(extra);
  KORSplineData extraData{1, {0, 1}, {2, 2}, 1, {{-0.0, 3.5, 1e-300}, {4.25, -2.0, 9.0}}};
  byForm.AddForms(*extraData.Build());
  ASSERT_EQ(byPoles.GetNumberOfForms(), 5);
  ASSERT_EQ(byForm.GetNumberOfCPs(), byPoles.GetNumberOfCPs());
  for (long k = 0; k < byPoles.GetNumberOfCPs(); ++k)
  {
    double a[3], b[3];
    byPoles.GetControlPoints()[k].GetCoord(a);
    byForm.GetControlPoints()[k].GetCoord(b);
    EXPECT_EQ(std::memcmp(a, b, sizeof(a)), 0) << "pole " << k;
  }
  KORExpectInternalRefusal([&] { byPoles.AddForm(nullptr); }, "KORFrFNurbsMultiForm");
  EXPECT_EQ(byPoles.GetNumberOfForms(), 5);

  // Onto a vector that holds the old knots: the same shape, the target's offset.
  KORFrFNurbsMultiForm cubic(*FrFBezier(FrFCubic).Build());
  const double knots[] = {0.0, 0.3, 0.7, 1.0};
  const long multiplicities[] = {4, 1, 2, 4};
  const KORKnotVector target(3, 0, 4, knots, multiplicities, 2);
  cubic.ChangeKnotVector(&target, 0, 0);
  EXPECT_EQ(cubic.GetNumberOfCPsByForm(), 7);
  EXPECT_EQ(cubic.GetIndexOffset(), 2);
  EXPECT_EQ(cubic.GetKnotVector()->GetIndexOffset(), 0);
  FrFExpectSameShape(cubic, *FrFBezier(FrFCubic).Build(), 0.0, 1.0, 1e-10);
}

TEST(KORFrFNurbsMultiForm, ConstructionFromPolynomialsPointsAndBoundaryRows)
{
  // Two cubic arcs x = 1 + t, y = t^2, z = t^3 (local t), then x = 2 + 2t, y = 1 - t, z = 1.
  const double coefficients[] = {1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 2, 2, 0, 0, 1, -1, 0, 0, 1, 0, 0, 0};
  const KORFrFNurbsMultiForm pieces(2, 3, 3, coefficients);
  for (const double t : {0.0, 0.3, 0.8})
  {
    FrFExpectNear(FrFPointAt(pieces, 1, t), {1 + t, t * t, t * t * t}, 1e-12);
    FrFExpectNear(FrFPointAt(pieces, 1, 1.1 + t), {2 + 2 * (t + 0.1), 1 - (t + 0.1), 1}, 1e-12);
  }
  const double flatCoefficients[] = {5, 1, 2, -1};
  const KORFrFNurbsMultiForm flat(1, 2, 1, flatCoefficients);
  FrFExpectNear(FrFPointAt(flat, 1, 0.5), {5.5, 1.5, 0}, 1e-14);

  // Bezier forms given pole by pole.
  const KORMathPoint points[] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {2, 0, 0}, {2, 1, 0}};
  const KORMathSetOfPoints set(6, points);
  const KORFrFNurbsMultiForm bezier(&set, 3L, 2L);
  EXPECT_EQ(bezier.GetKnotVector()->GetDegree(), 2);
  FrFExpectNear(FrFPointAt(bezier, 2, 0.5), {1, 1, 0}, 1e-15);
  KORExpectInternalRefusal([&] { KORFrFNurbsMultiForm(&set, 4L, 2L); }, "KORFrFNurbsMultiForm");

  // The first rows mirrored across the first one continue the rows.
  KORSplineData rows{1, {0, 1}, {2, 2}, 3, {{0, 0, 0}, {0, 1, 0}, {1, 3, 0}, {1, 0, 0}, {1, 1, 0}, {1, 3, 0}}};
  const KORFrFNurbsMultiForm mirrored(*rows.Build(), 1, -1, 2);
  FrFExpectNear(FrFPointOf(mirrored.GetOneControlPoint(1, 2)), {0, -1, 0}, 1e-15);
  // Third row: f3 - 4 f2 + 4 f1.
  FrFExpectNear(FrFPointOf(mirrored.GetOneControlPoint(1, 3)), {1, -1, 0}, 1e-15);
  const KORFrFNurbsMultiForm last(*rows.Build(), 2, 0, 1);
  FrFExpectNear(FrFPointOf(last.GetOneControlPoint(2, 1)), {1, 3, 0}, 0.0);
  FrFExpectNear(FrFPointOf(last.GetOneControlPoint(2, 2)), {1, 1, 0}, 0.0);
  KORExpectInternalRefusal([&] { KORFrFNurbsMultiForm(*rows.Build(), 1, 0, 3); }, "KORFrFNurbsMultiForm");
}

namespace
{
// A winding cubic of 9 arcs on unequal knots, off the origin; iForms forms side by side (the second
// shifted), rational with weights about 1 when asked.
KORFrFNurbsMultiForm WindingForms(long iForms, bool iRational)
{
  const double knots[] = {0.0, 0.7, 1.1, 2.0, 2.4, 3.5, 4.1, 4.6, 5.8, 6.5};
  const long multiplicities[] = {4, 1, 1, 1, 1, 1, 1, 1, 1, 4};
  const KORKnotVector vector(3, 0, 10, knots, multiplicities, 0);
  std::vector<KORMathPoint> poles;
  std::vector<double> weights;
  for (long i = 0; i < vector.GetNumberOfControlPoints(); ++i)
    for (long f = 0; f < iForms; ++f)
    {
      poles.emplace_back(40.0 + 1.5 * i + f, -7.0 + 2.0 * std::sin(0.9 * i), 3.0 + std::cos(1.3 * i) + 0.1 * i * f);
      weights.push_back(1.0 + 0.2 * std::sin(0.5 * i + f));
    }
  const KORMathSetOfPoints set(static_cast<long>(poles.size()), poles.data());
  return KORFrFNurbsMultiForm(&set, iRational ? 1L : 0L, &vector, 3L, iForms, iRational ? weights.data() : nullptr);
}

// Poles and weights of a form as bits.
std::vector<double> PoleBits(const KORMathNurbsMultiForm& iForm)
{
  std::vector<double> values;
  const KORMathPoint* poles = iForm.GetControlPoints();
  for (long k = 0; k < iForm.GetNumberOfCPs(); ++k)
    values.insert(values.end(), {poles[k].GetX(), poles[k].GetY(), poles[k].GetZ()});
  if (const double* weights = iForm.GetWeights())
    values.insert(values.end(), weights, weights + iForm.GetNumberOfCPs());
  const auto [knots, multiplicities] = KnotsOf(iForm);
  values.insert(values.end(), knots.begin(), knots.end());
  return values;
}
} // namespace

TEST(KORFrFNurbsMultiForm, ProjectionFromKeptArcPolynomialsIsTheProjection)
{
  struct Target
  {
    std::vector<double> knots;
    long degree;
    long options[2];
  };
  // Fewer, more and other arcs; the last on another range (the form is reparameterised first).
  const std::vector<Target> targets = {{{0.0, 1.9, 3.3, 6.5}, 3, {0, 0}},
                                       {{0.0, 0.4, 0.9, 1.6, 2.2, 2.9, 3.6, 4.4, 5.0, 5.5, 6.0, 6.5}, 3, {2, 1}},
                                       {{0.0, 0.7, 1.1, 2.0, 2.4, 3.5, 4.1, 4.6, 5.8, 6.5}, 4, {1, 2}},
                                       {{1.0, 2.5, 4.0, 7.5}, 3, {0, 0}}};
  // One form, then what the kept block cannot serve: two forms, a rational form.
  const std::pair<long, bool> kinds[] = {{1, false}, {2, false}, {1, true}};
  for (const auto& [forms, rational] : kinds)
    for (const Target& target : targets)
    {
      SCOPED_TRACE(testing::Message() << forms << " forms, rational " << rational << ", " << target.knots.size()
                                      << " knots of degree " << target.degree);
      const std::vector<long> multiplicities = [&] {
        std::vector<long> m(target.knots.size(), target.degree - 2);
        m.front() = m.back() = target.degree + 1;
        return m;
      }();
      const KORKnotVector vector(target.degree, 0, static_cast<long>(target.knots.size()), target.knots.data(),
                                 multiplicities.data(), 0);
      KORFrFNurbsMultiForm plain = WindingForms(forms, rational);
      KORFrFNurbsMultiForm kept = plain;
      std::vector<double> arcs;
      ASSERT_TRUE(kept.GetArcCoefficients(0, arcs));
      plain.ChangeKnotVector(&vector, target.options[0], target.options[1]);
      kept.ChangeKnotVector(&vector, target.options[0], target.options[1], arcs);
      EXPECT_EQ(PoleBits(kept), PoleBits(plain));
    }
}

TEST(KORFrFNurbsMultiForm, ProjectionReadsTheKeptArcPolynomials)
{
  // The block stands for the form's own sums: another block (the slopes of y doubled) gives another
  // form, the same block the same one.
  const double knots[] = {0.0, 1.9, 3.3, 6.5};
  const long multiplicities[] = {4, 1, 1, 4};
  const KORKnotVector vector(3, 0, 4, knots, multiplicities, 0);
  KORFrFNurbsMultiForm plain = WindingForms(1, false);
  KORFrFNurbsMultiForm other = plain;
  std::vector<double> arcs;
  ASSERT_TRUE(other.GetArcCoefficients(0, arcs));
  for (size_t arc = 0; arc < arcs.size(); arc += 12)
    for (size_t e = 1; e < 4; ++e)
      arcs[arc + 4 + e] *= 2.0;
  other.ChangeKnotVector(&vector, 0, 0, arcs);
  plain.ChangeKnotVector(&vector, 0, 0);
  ASSERT_EQ(other.GetNumberOfCPs(), plain.GetNumberOfCPs());
  const KORMathPoint* poles = other.GetControlPoints();
  const KORMathPoint* plainPoles = plain.GetControlPoints();
  // x and z as the form's, y no longer.
  double yGap = 0.0;
  for (long k = 0; k < plain.GetNumberOfCPs(); ++k)
  {
    EXPECT_EQ(poles[k].GetX(), plainPoles[k].GetX());
    EXPECT_EQ(poles[k].GetZ(), plainPoles[k].GetZ());
    yGap = std::max(yGap, std::fabs(poles[k].GetY() - plainPoles[k].GetY()));
  }
  EXPECT_GT(yGap, 0.1);
}
