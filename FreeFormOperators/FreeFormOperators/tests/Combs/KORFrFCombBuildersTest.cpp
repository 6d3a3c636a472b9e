#include "KORCrvEvalCommand.h"
#include "KORFrFCombBuilders.h"
#include "KORFrFCombMF.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORKnotVector.h"
#include "KORMathVector.h"
#include "KORSurLimits.h"
#include "Support/KORFrFCombGeometry.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <memory>
#include <vector>

namespace
{
const std::vector<KORMathPoint> CombPoles = {KORMathPoint(0, 0, 0), KORMathPoint(1, 0.5, 0), KORMathPoint(2, -0.5, 0.3),
                                             KORMathPoint(3, 0, 1), KORMathPoint(4, 1, 0), KORMathPoint(5, 0, 0)};

KORMathVector CombGap(const KORFrFNurbsMultiForm& iComb, long iPole, long iForm = 2)
{
  return iComb.GetOneControlPoint(iPole, iForm) - iComb.GetOneControlPoint(iPole, 1);
}

void ExpectSameVector(const KORMathVector& iActual, const KORMathVector& iExpected, double iTolerance)
{
  EXPECT_LT((iActual - iExpected).Norm(), iTolerance)
    << "(" << iActual.GetX() << ", " << iActual.GetY() << ", " << iActual.GetZ() << ") vs (" << iExpected.GetX()
    << ", " << iExpected.GetY() << ", " << iExpected.GetZ() << ")";
}

// The transverse range of a knot vector.
double CombKnotRange(const KORKnotVector& iKnots)
{
  const double* values = nullptr;
  iKnots.GetKnots(values);
  return values[iKnots.GetNumberOfKnots() - 1] - values[0];
}
} // namespace

TEST(KORFrFCombBuilders, EstimatedCombsBlendTheEndVectorsLinearlyAlongTheCurve)
{
  KORFrFTestContainer container;
  KORCurve* curve = container.Nurbs(3, CombPoles);
  const KORCrvLimits limits = KORFrFLimitsOf(curve);
  KORMathVector vectors[2] = {KORMathVector(0, 0, 1), KORMathVector(0, 2, -1)};
  std::unique_ptr<KORFrFNurbsMultiForm> comb(EstimerPeigne(container.Factory(), curve, limits, 1, vectors, nullptr));
  ASSERT_NE(comb, nullptr);
  ASSERT_EQ(comb->GetNumberOfForms(), 2);
  // Greville weights reproduce a linear field: the gap at t is (1 - s) V0 + s V1 exactly.
  const KORFrFFormEvaluator border(*comb, 0), moved(*comb, 1);
  const double t0 = limits.GetLowParam(), t1 = limits.GetHighParam();
  for (int k = 0; k <= 60; ++k)
  {
    const double t = t0 + (t1 - t0) * k / 60.0;
    const double s = (t - t0) / (t1 - t0);
    KORMathPoint onCurve;
    curve->Eval(curve->CreateParam(t), KORCrvEvalCommand::EvalPoint, &onCurve, nullptr, nullptr, nullptr);
    EXPECT_LT((border(t) - onCurve).Norm(), 1e-12);
    ExpectSameVector(moved(t) - border(t), (1.0 - s) * vectors[0] + s * vectors[1], 1e-12);
  }

  // A direction takes the end vectors' components along it away; orientation -1 reverses the comb.
  KORMathVector up(0, 0, 1);
  std::unique_ptr<KORFrFNurbsMultiForm> flat(EstimerPeigne(container.Factory(), curve, limits, -1, vectors, &up));
  const long n = flat->GetNumberOfCPsByForm();
  ExpectSameVector(CombGap(*flat, n), KORMathVector(0, 0, 0), 1e-12);
  ExpectSameVector(CombGap(*flat, 1), KORMathVector(0, 2, 0), 1e-12);
  ExpectSameVector(flat->GetOneControlPoint(1, 1) - CombPoles.back(), KORMathVector(0, 0, 0), 1e-12);
}

TEST(KORFrFCombBuilders, CompositeEstimationWeighsThePolesByRank)
{
  KORFrFTestContainer container;
  KORCurve* curve = container.Nurbs(3, CombPoles);
  std::unique_ptr<KORFrFCompositeCurve> ccv(CreateCompositeCurve(curve));
  KORMathVector vectors[2] = {KORMathVector(0, 0, 1), KORMathVector(0, 0, 6)};
  std::unique_ptr<KORFrFNurbsMultiForm> comb(EstimerPeigne(container.Factory(), ccv.get(), 1, vectors, nullptr));
  ASSERT_NE(comb, nullptr);
  const long n = comb->GetNumberOfCPsByForm();
  ASSERT_EQ(n, 6);
  for (long i = 1; i <= n; ++i)
  {
    EXPECT_LT((comb->GetOneControlPoint(i, 1) - CombPoles[static_cast<size_t>(i - 1)]).Norm(), 1e-9);
    ExpectSameVector(CombGap(*comb, i), KORMathVector(0, 0, 1.0 + (i - 1)), 1e-9);
  }
}

TEST(KORFrFCombBuilders, CompositeEstimationJoinsTheCurvesInChainOrder)
{
  KORFrFTestContainer container;
  // Two cubics meeting at (3, 0, 0), the second one given backwards.
  KORCurve* curves[2] = {
    container.Nurbs(3, {KORMathPoint(0, 0, 0), KORMathPoint(1, 1, 0), KORMathPoint(2, 1, 0), KORMathPoint(3, 0, 0)}),
    container.Nurbs(3, {KORMathPoint(6, 0, 0), KORMathPoint(5, -1, 0), KORMathPoint(4, -2, 0), KORMathPoint(3, 0, 0)})};
  KORCrvLimits limits[2] = {KORFrFLimitsOf(curves[0]), KORFrFLimitsOf(curves[1])};
  long orientations[2] = {1, -1};
  std::unique_ptr<KORFrFCompositeCurve> ccv(CreateCompositeCurve(2, curves, limits, orientations, nullptr));
  KORMathVector vectors[2] = {KORMathVector(0, 0, 1), KORMathVector(0, 0, 2)};
  std::unique_ptr<KORFrFNurbsMultiForm> comb(EstimerPeigne(container.Factory(), ccv.get(), -1, vectors, nullptr));
  ASSERT_NE(comb, nullptr);
  const long n = comb->GetNumberOfCPsByForm();
  // Reversed: from the chain's end (6, 0, 0) to its start, the vectors exchanged.
  EXPECT_LT((comb->GetOneControlPoint(1, 1) - KORMathPoint(6, 0, 0)).Norm(), 1e-9);
  EXPECT_LT((comb->GetOneControlPoint(n, 1) - KORMathPoint(0, 0, 0)).Norm(), 1e-9);
  ExpectSameVector(CombGap(*comb, 1), vectors[1], 1e-9);
  ExpectSameVector(CombGap(*comb, n), vectors[0], 1e-9);
  // The border passes through the joint and both curves' middles.
  const KORFrFFormEvaluator border(*comb, 0);
  const double* knots = nullptr;
  comb->GetKnotVector()->GetKnots(knots);
  const double c0 = knots[0], c1 = c0 + CombKnotRange(*comb->GetKnotVector());
  const KORMathPoint targets[3] = {KORMathPoint(4.5, -1.125, 0), KORMathPoint(3, 0, 0), KORMathPoint(1.5, 0.75, 0)};
  for (const KORMathPoint& target : targets)
  {
    double best = 1e9;
    for (int k = 0; k <= 4000; ++k)
      best = std::min(best, (border(c0 + (c1 - c0) * k / 4000.0) - target).Norm());
    EXPECT_LT(best, 2e-3);
  }
}

TEST(KORFrFCombBuilders, CombsMadeIntoCombMFKeepTheirRowsOnSideZero)
{
  KORFrFTestContainer container;
  KORCurve* curve = container.Nurbs(3, CombPoles);
  KORMathVector vectors[2] = {KORMathVector(0, 1, 0), KORMathVector(0, 1, 0)};
  std::unique_ptr<KORFrFCombMF> comb(
    EstimerCombMF(container.Factory(), curve, KORFrFLimitsOf(curve), 1, vectors, nullptr));
  ASSERT_NE(comb, nullptr);
  EXPECT_EQ(comb->GetTransitionSide(), 0);
  for (long i = 1; i <= 6; ++i)
  {
    const KORMathPoint& pole = CombPoles[static_cast<size_t>(i - 1)];
    EXPECT_LT((*comb->GetOneControlPointMF(i, 1) - pole).Norm(), 1e-12);
    EXPECT_LT((*comb->GetOneControlPointMF(i, 2) - (pole + vectors[0])).Norm(), 1e-12);
  }
}

TEST(KORFrFCombBuilders, CurvesWithoutNurbsFormGoThroughTheApproximation)
{
  KORFrFTestContainer container;
  KORCurve* segment = container.Segment(KORMathPoint(0, 0, 0), KORMathPoint(2, 0, 0));
  KORMathVector vectors[2] = {KORMathVector(0, 1, 0), KORMathVector(0, 1, 0)};
  const auto estimate = [&] {
    return std::unique_ptr<KORFrFNurbsMultiForm>(
      EstimerPeigne(container.Factory(), segment, KORFrFLimitsOf(segment), 1, vectors, nullptr));
  };
  const std::unique_ptr<KORFrFNurbsMultiForm> comb = estimate();
  ASSERT_NE(comb, nullptr);
  const long n = comb->GetNumberOfCPsByForm();
  EXPECT_LT((comb->GetOneControlPoint(n, 1) - KORMathPoint(2, 0, 0)).Norm(), 1e-12);
  ExpectSameVector(CombGap(*comb, n), vectors[1], 1e-12);
}

// A circle arc has no polynomial form: its border is the fitting's smoothing, within two resolutions of
// the arc from end to end (the smoothing meets the resolution at the samples), and the comb keeps its end
// vectors.
TEST(KORFrFCombBuilders, ArcsAreSmoothedByTheFittingWithinTheResolution)
{
  KORFrFTestContainer container;
  const KORMathPoint centre(1, -2, 0.5);
  KORCurve* arc = container.Arc(centre, 4.0, 0.2, 2.2);
  const KORCrvLimits limits = KORFrFLimitsOf(arc);
  KORMathVector vectors[2] = {KORMathVector(0, 0, 1), KORMathVector(0, 0, 2)};
  const std::unique_ptr<KORFrFNurbsMultiForm> comb(
    EstimerPeigne(container.Factory(), arc, limits, 1, vectors, nullptr));
  ASSERT_NE(comb, nullptr);
  EXPECT_EQ(comb->IsRational(), 0);
  const double r = container.Resolution();
  double t0 = 0.0, t1 = 0.0;
  comb->GetLimits(t0, t1);
  const KORFrFFormEvaluator border(*comb, 0);
  for (int k = 0; k <= 200; ++k)
  {
    const KORMathPoint point = border(t0 + (t1 - t0) * k / 200.0);
    EXPECT_NEAR(point.DistanceTo(centre), 4.0, 2.0 * r) << k;
    EXPECT_NEAR(point.GetZ(), 0.5, 2.0 * r) << k;
  }
  KORMathPoint start, end;
  arc->Eval(limits.GetStartParam(), KORCrvEvalCommand::EvalPoint, &start, nullptr, nullptr, nullptr);
  arc->Eval(limits.GetEndParam(), KORCrvEvalCommand::EvalPoint, &end, nullptr, nullptr, nullptr);
  const long n = comb->GetNumberOfCPsByForm();
  EXPECT_LT(comb->GetOneControlPoint(1, 1).DistanceTo(start), r);
  EXPECT_LT(comb->GetOneControlPoint(n, 1).DistanceTo(end), r);
  ExpectSameVector(CombGap(*comb, 1), vectors[0], 1e-9);
  ExpectSameVector(CombGap(*comb, n), vectors[1], 1e-9);
}

TEST(KORFrFCombBuilders, ExtrapolationOnPlanarSupportsMovesTheCurveInTheirPlane)
{
  KORFrFTestContainer container;
  // A plane, and a NURBS patch whose poles lie in the plane z = 0.
  KORMathGridOfPoints grid(2, 2);
  for (long i = 0; i < 2; ++i)
    for (long j = 0; j < 2; ++j)
      grid.SetPoint(KORMathPoint(4.0 * i, 4.0 * j, 0.0), i, j);
  KORSurface* supports[2] = {KORFrFFlatPlane(container.Factory()),
                             container.Factory()->CreateNurbsSurface(KORKnotVector(1), KORKnotVector(1), 0, grid,
                                                                     nullptr, KORParameterizationAsGiven)};
  for (KORSurface* support : supports)
  {
    double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    support->GetLimits().GetExtremities(u0, v0, u1, v1);
    const bool unit = u1 - u0 < 2.0;
    KORPLine* line = KORFrFPLineOn(container.Factory(), support, 0.0, 0.0, unit ? 0.5 : 2.0, 0.0);
    const KORCrvLimits limits = KORFrFLimitsOf(line);
    // Without vectors: the unit cross vector, here towards -y for side -1.
    std::unique_ptr<KORFrFNurbsMultiForm> comb(
      ExtrapolPeigne(container.Factory(), line, limits, 1, -1, -1, nullptr));
    ASSERT_NE(comb, nullptr);
    for (long i = 1; i <= comb->GetNumberOfCPsByForm(); ++i)
      ExpectSameVector(CombGap(*comb, i), KORMathVector(0, -1, 0), 1e-12);
    // Given vectors lose their normal components.
    KORMathVector vectors[2] = {KORMathVector(0, 1, 3), KORMathVector(1, 1, -2)};
    comb.reset(ExtrapolPeigne(container.Factory(), line, limits, 1, 1, -1, vectors));
    ExpectSameVector(CombGap(*comb, comb->GetNumberOfCPsByForm()), KORMathVector(1, 1, 0), 1e-12);
  }
}

TEST(KORFrFCombBuilders, ExtrapolationOnCurvedSupportsExtractsOrGivesNothing)
{
  KORFrFTestContainer container;
  KORNurbsSurface* patch = KORFrFCurvedBicubic(container.Factory());
  KORPLine* line = KORFrFPLineOn(container.Factory(), patch, 0.0, 0.5, 1.0, 0.5);
  const KORCrvLimits limits = KORFrFLimitsOf(line);
  EXPECT_EQ(ExtrapolCombMF(container.Factory(), line, limits, 1, 1, -1, nullptr), nullptr);
  std::unique_ptr<KORFrFCombMF> comb(ExtrapolCombMF(container.Factory(), line, limits, 1, 1, 0, nullptr));
  ASSERT_NE(comb, nullptr);
  // Form 2 leaves the curve across it, in the tangent plane, at the tangent scale of the resolution.
  const std::unique_ptr<KORFrFNurbsMultiForm> rows(comb->GetMultiForm(1));
  const KORFrFFormEvaluator border(*rows, 0), moved(*rows, 1);
  for (int k = 0; k <= 20; ++k)
  {
    const double t = limits.GetLowParam() + (limits.GetHighParam() - limits.GetLowParam()) * k / 20.0;
    const KORCrvParam param = line->CreateParam(t);
    KORSurParam uv;
    line->EvalUV(param, KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
    KORMathVector su, sv;
    patch->EvalFirstDeriv(uv, su, sv);
    const KORMathVector gap = moved(t) - border(t);
    EXPECT_NEAR(gap.Norm(), 10.0, 3e-3);
    EXPECT_NEAR(gap * su / su.Norm(), 0.0, 3e-3);
    EXPECT_GT(gap * sv, 0.0);
  }
}

TEST(KORFrFCombBuilders, IsoLineCombsAreTheStripToTheNearerKnot)
{
  KORFrFTestContainer container;
  KORNurbsSurface* patch = KORFrFCurvedBicubic(container.Factory());
  struct Case
  {
    bool isoU;       // the line at u = value (else v = value)
    double value;
    long side;
    double strip;    // the transverse knot range expected
  };
  // The comb points to its side, along the derivative across (side +1) or against it: the strip itself
  // when it lies on that side, else its C1 continuation across the line.
  const Case cases[] = {{true, 0.3, 1, 0.7},  {true, 0.3, -1, 0.7},  {true, 0.8, 1, 0.8},
                        {true, 0.8, -1, 0.8}, {false, 0.3, 1, 0.7}, {false, 0.8, -1, 0.8}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << "iso " << (c.isoU ? "u " : "v ") << c.value << " side " << c.side);
    KORPLine* line = c.isoU ? KORFrFPLineOn(container.Factory(), patch, c.value, 0.0, c.value, 1.0)
                            : KORFrFPLineOn(container.Factory(), patch, 1.0, c.value, 0.0, c.value);
    const KORCrvLimits limits = KORFrFLimitsOf(line);
    // N x T points to -u on the iso-u line (running along +v) and to -v on the iso-v line (running along
    // -u): the opposite side points along the derivative across.
    KORKnotVector* transverse = nullptr;
    std::unique_ptr<KORFrFNurbsMultiForm> comb(
      ExtrairePeigne(container.Factory(), line, limits, 1, -c.side, 1, transverse));
    std::unique_ptr<KORKnotVector> across(transverse);
    ASSERT_NE(comb, nullptr);
    ASSERT_NE(across, nullptr);
    EXPECT_NEAR(CombKnotRange(*across), c.strip, 1e-12);
    ASSERT_EQ(comb->GetNumberOfForms(), 2);
    const KORFrFFormEvaluator border(*comb, 0), moved(*comb, 1);
    const double* knots = nullptr;
    comb->GetKnotVector()->GetKnots(knots);
    const double c0 = knots[0], c1 = c0 + CombKnotRange(*comb->GetKnotVector());
    for (int k = 0; k <= 20; ++k)
    {
      const double r = k / 20.0;
      const KORCrvParam param(r, limits);
      KORMathPoint onLine;
      line->Eval(param, KORCrvEvalCommand::EvalPoint, &onLine, nullptr, nullptr, nullptr);
      KORSurParam uv;
      line->EvalUV(param, KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
      KORMathVector su, sv;
      patch->EvalFirstDeriv(uv, su, sv);
      const double t = c0 + (c1 - c0) * r;
      EXPECT_LT((border(t) - onLine).Norm(), 1e-9);
      ExpectSameVector(moved(t) - border(t), c.side * c.strip / 3.0 * (c.isoU ? su : sv), 1e-9);
    }
  }
}

TEST(KORFrFCombBuilders, PlaneCombsAreStraightRowsAtUnitSpacing)
{
  KORFrFTestContainer container;
  KORPlane* plane = KORFrFFlatPlane(container.Factory(), 2.0);
  KORPLine* line = KORFrFPLineOn(container.Factory(), plane, 1.0, 1.0, 4.0, 1.0);
  const KORCrvLimits limits = KORFrFLimitsOf(line);
  struct Case
  {
    long orientation, side, rows, forms;
  };
  // Fewer than one row still gives two forms; orientation -1 runs from the other end.
  const Case cases[] = {{1, 1, 0, 2}, {1, -1, 1, 2}, {1, 1, 3, 4}, {-1, 1, 2, 3}};
  for (const Case& c : cases)
  {
    KORKnotVector* transverse = nullptr;
    std::unique_ptr<KORFrFNurbsMultiForm> comb(
      ExtrairePeigne(container.Factory(), line, limits, c.orientation, c.side, c.rows, transverse));
    std::unique_ptr<KORKnotVector> across(transverse);
    ASSERT_NE(comb, nullptr);
    ASSERT_EQ(comb->GetNumberOfForms(), c.forms);
    // One pole across per row: equally spaced rows are the straight extension as one Bezier arc.
    EXPECT_EQ(across->GetNumberOfControlPoints(), c.forms);
    EXPECT_EQ(across->GetDegree(), c.forms - 1);
    ASSERT_EQ(comb->GetNumberOfCPsByForm(), 2);
    // N x T is +y along +x; the orientation turns T round, and the side turns the result.
    const KORMathVector cross(0, static_cast<double>(c.side * c.orientation), 0);
    const KORMathPoint start = c.orientation == 1 ? KORMathPoint(1, 1, 2) : KORMathPoint(4, 1, 2);
    for (long f = 1; f <= c.forms; ++f)
    {
      EXPECT_LT((comb->GetOneControlPoint(1, f) - (start + static_cast<double>(f - 1) * cross)).Norm(), 1e-12);
      ExpectSameVector(comb->GetOneControlPoint(2, f) - comb->GetOneControlPoint(1, f),
                       KORMathVector(3.0 * c.orientation, 0, 0), 1e-12);
    }
  }
  std::unique_ptr<KORFrFCombMF> combMF(ExtraireCombMF(container.Factory(), line, limits, 1, 1));
  ASSERT_NE(combMF, nullptr);
  const std::unique_ptr<KORFrFNurbsMultiForm> rows(combMF->GetMultiForm(2));
  EXPECT_EQ(rows->GetNumberOfForms(), 3);
  ExpectSameVector(CombGap(*rows, 2, 3), KORMathVector(0, 2, 0), 1e-12);
}

TEST(KORFrFCombBuilders, IsoCombSurfacesExistOnPlanesOnly)
{
  KORFrFTestContainer container;
  KORPLine* ruling = KORFrFCylinderRuling(container.Factory());
  try
  {
    ExtraireIsoPeigne(container.Factory(), ruling, KORFrFLimitsOf(ruling), 1, 1, 2);
    ADD_FAILURE() << "a comb surface on a cylinder";
  }
  catch (const KORFrFOpeInputError& error)
  {
    EXPECT_EQ(error.GetId(), 0x20004u);
  }

  KORPlane* plane = KORFrFFlatPlane(container.Factory());
  KORPLine* line = KORFrFPLineOn(container.Factory(), plane, 0.0, 0.0, 0.0, 2.0);
  KORPLine* border = ExtraireIsoPeigne(container.Factory(), line, KORFrFLimitsOf(line), 1, 1, 2);
  ASSERT_NE(border, nullptr);
  // The new p-line is the border of a surface that reaches two units across, towards -x.
  KORSurface* surface = border->GetSurface();
  ASSERT_NE(surface, nullptr);
  const KORCrvLimits limits = KORFrFLimitsOf(border);
  KORSurLimits box;
  surface->GetLimits(box);
  for (int k = 0; k <= 10; ++k)
  {
    const KORCrvParam param(k / 10.0, limits);
    KORMathPoint point;
    border->Eval(param, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
    EXPECT_LT((point - KORMathPoint(0, 0.2 * k, 0)).Norm(), 1e-12);
    KORMathPoint far;
    surface->EvalPoint(KORSurParam(k / 10.0, 1.0, box), far);
    EXPECT_LT((far - KORMathPoint(-2.0, 0.2 * k, 0)).Norm(), 1e-12);
  }
}

TEST(KORFrFCombBuilders, IsoLineCombMFsPointToTheirSide)
{
  KORFrFTestContainer container;
  KORNurbsSurface* patch = KORFrFCurvedBicubic(container.Factory());
  for (const long side : {1L, -1L})
  {
    KORPLine* line = KORFrFPLineOn(container.Factory(), patch, 0.3, 0.0, 0.3, 1.0);
    std::unique_ptr<KORFrFCombMF> comb(ExtraireCombMF(container.Factory(), line, KORFrFLimitsOf(line), 1, -side));
    ASSERT_NE(comb, nullptr);
    const std::unique_ptr<KORFrFNurbsMultiForm> rows(comb->GetMultiForm(1));
    const long n = rows->GetNumberOfCPsByForm();
    for (const long i : {1L, n})
    {
      // The line's end poles and the derivative across there, of the strip [0.3, 1] of a cubic.
      const double v = i == 1 ? 0.0 : 1.0;
      KORSurParam uv;
      patch->CreateParam(0.3, v, uv);
      KORMathPoint at;
      patch->EvalPoint(uv, at);
      KORMathVector su, sv;
      patch->EvalFirstDeriv(uv, su, sv);
      EXPECT_LT((rows->GetOneControlPoint(i, 1) - at).Norm(), 1e-12);
      ExpectSameVector(CombGap(*rows, i), static_cast<double>(side) * 0.7 / 3.0 * su, 1e-12);
    }
  }
}

TEST(KORFrFCombBuilders, LinesAcrossTheKnotsOfANurbsSupportGetASampledComb)
{
  KORFrFTestContainer container;
  KORNurbsSurface* patch = KORFrFCurvedBicubic(container.Factory());
  KORPLine* diagonal = KORFrFPLineOn(container.Factory(), patch, 0.1, 0.1, 0.9, 0.8);
  const KORCrvLimits limits = KORFrFLimitsOf(diagonal);
  KORKnotVector* transverse = nullptr;
  std::unique_ptr<KORFrFNurbsMultiForm> comb(
    ExtrairePeigne(container.Factory(), diagonal, limits, 1, 1, 2, transverse));
  std::unique_ptr<KORKnotVector> across(transverse);
  ASSERT_NE(comb, nullptr);
  EXPECT_EQ(across->GetNumberOfControlPoints(), comb->GetNumberOfForms());
  const KORMathVector cross = [&] {
    const KORCrvParam middle(0.5, limits);
    KORSurParam uv;
    diagonal->EvalUV(middle, KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
    KORMathDirection normal;
    patch->EvalNormal(uv, normal);
    KORMathVector tangent;
    diagonal->Eval(middle, KORCrvEvalCommand::EvalFirstDerivative, nullptr, &tangent, nullptr, nullptr);
    return KORMathVector(normal) ^ tangent;
  }();
  const long n = comb->GetNumberOfCPsByForm();
  const KORMathVector middleGap = CombGap(*comb, (n + 1) / 2);
  EXPECT_NEAR(middleGap.Norm(), 10.0, 0.5);
  EXPECT_GT(middleGap * cross, 0.9 * middleGap.Norm() * cross.Norm());
}

TEST(KORFrFCombBuilders, NullArgumentsAreRefusedInTheirOrder)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* curve = container.Nurbs(3, CombPoles);
  const KORCrvLimits limits = KORFrFLimitsOf(curve);
  KORPLine* line = KORFrFPLineOn(factory, KORFrFFlatPlane(factory), 0.0, 0.0, 1.0, 0.0);
  KORMathVector vectors[2];
  const KORFrFCompositeCurve* noChain = nullptr;
  const KORCurve* noCurve = nullptr;
  struct Case
  {
    const char* name;
    std::function<void()> call;
    const char* type;
  };
  const Case cases[] = {
    {"factory", [&] { EstimerPeigne(nullptr, curve, limits, 1, vectors, nullptr); }, "KORGeoFactory"},
    {"curve", [&] { EstimerPeigne(factory, noCurve, limits, 1, vectors, nullptr); }, "KORCurve"},
    {"vectors", [&] { EstimerPeigne(factory, curve, limits, 1, nullptr, nullptr); }, "KORMathVector"},
    {"chain", [&] { EstimerCombMF(factory, noChain, 1, vectors, nullptr); }, "KORFrFCompositeCurve"},
    {"p-curve", [&] { ExtrapolPeigne(factory, nullptr, limits, 1, 1, 0, nullptr); }, "KORPCurve"},
    {"p-line", [&] { ExtrairePeigne(factory, nullptr, limits, 1, 1, 1); }, "KORPLine"},
    {"comb factory", [&] { ExtraireCombMF(nullptr, line, limits, 1, 1); }, "KORGeoFactory"},
    {"iso p-line", [&] { ExtraireIsoPeigne(factory, nullptr, limits, 1, 1, 1); }, "KORPLine"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    try
    {
      c.call();
      ADD_FAILURE() << "accepted";
    }
    catch (const KORFrFOpeInputError& error)
    {
      EXPECT_EQ(error.GetId(), 0x20003u);
      EXPECT_NE(std::string(error.GetNLSDiagnostic()).find(c.type), std::string::npos) << error.GetNLSDiagnostic();
    }
  }
}
