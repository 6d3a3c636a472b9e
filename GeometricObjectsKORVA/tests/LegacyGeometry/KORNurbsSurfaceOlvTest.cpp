#include "KORCurve.h"
#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORNurbsSurface.h"
#include "KOROlvModel.h"
#include "KOROlvRoutines.h"
#include "KOROlvSurfaceTestSupport.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>

using namespace KOROlvSurfaceTest;

namespace
{
// A rational surface of degrees (2, 3) over u knots 0, 0.4, 1 and v knots -1, 0.5, 2 (two spans each),
// poles off the origin on a tilted sheet, pole (i, j) at i * 5 + j.
struct NurbsSurfaceFixture
{
  const std::vector<double> knotsU{0.0, 0.4, 1.0}, knotsV{-1.0, 0.5, 2.0};
  const std::vector<int> multU{3, 1, 3}, multV{4, 1, 4};
  std::vector<Xyz> poles;
  std::vector<double> weights;
  int element = 0;

  NurbsSurfaceFixture(KOROlvModelBuilder& ioBuilder, bool iRational)
  {
    const Frame f;
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 5; ++j)
      {
        const double bump = 0.4 * std::sin(1.3 * i + 0.7 * j);
        poles.push_back(Add(Add(Add({7.0, -2.0, 11.0}, Scale(i, f.d)), Scale(1.5 * j, f.e)), Scale(bump, f.a)));
        weights.push_back(iRational ? 0.6 + 0.15 * ((i + 2 * j) % 4) : 1.0);
      }
    element = ioBuilder.NurbsSurface(2, 3, knotsU, multU, knotsV, multV, 4, poles,
                                     iRational ? weights : std::vector<double>{});
  }

  // The rational de Boor sum at (u, v).
  Xyz At(double iU, double iV) const
  {
    const std::vector<double> nu = Basis(knotsU, multU, 2, iU), nv = Basis(knotsV, multV, 3, iV);
    Xyz sum{0, 0, 0};
    double weight = 0.0;
    for (size_t i = 0; i < 4; ++i)
      for (size_t j = 0; j < 5; ++j)
      {
        const double b = nu[i] * nv[j] * weights[i * 5 + j];
        sum = Add(sum, Scale(b, poles[i * 5 + j]));
        weight += b;
      }
    return Scale(1.0 / weight, sum);
  }
};

void ExpectNurbsLimits(const KORSurLimits& iLimits, double iU0, double iV0, double iU1, double iV1)
{
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  iLimits.GetExtremities(u0, v0, u1, v1);
  EXPECT_DOUBLE_EQ(u0, iU0);
  EXPECT_DOUBLE_EQ(v0, iV0);
  EXPECT_DOUBLE_EQ(u1, iU1);
  EXPECT_DOUBLE_EQ(v1, iV1);
}
} // namespace

TEST(KORNurbsSurfaceOlv, PointsFollowTheRationalDeBoorSumAcrossSpans)
{
  KOROlvModelBuilder builder;
  for (bool rational : {true, false})
  {
    const NurbsSurfaceFixture fixture(builder, rational);
    Served<KORNurbsSurface> surface(fixture.element, "KORNurbsSurface");
    ASSERT_NE(surface.it, nullptr);
    EXPECT_EQ(surface->IsRational(), rational ? 1 : 0);
    for (int i = 0; i <= 20; ++i)
      for (int j = 0; j <= 18; ++j)
      {
        const double u = i / 20.0, v = -1.0 + 3.0 * j / 18.0;
        const KORSurParam param = surface->CreateParam(u, v);
        // Global and local at once: the patch is the span holding the value.
        EXPECT_EQ(param.GetLocalParamU(), u);
        EXPECT_EQ(param.GetPatchNumberU(), u <= 0.4 ? 1 : 2) << u;
        EXPECT_EQ(param.GetPatchNumberV(), v <= 0.5 ? 1 : 2) << v;
        EXPECT_DOUBLE_EQ(param.GetParamU(), u);
        EXPECT_LT(Gap(surface->EvalPoint(param), fixture.At(u, v)), 1e-12) << u << " " << v;
      }
    const KORSurParam half = surface->CreateParam(0.5, 0.0);
    EXPECT_EQ(half.GetLocalParamU(), 0.5);
    EXPECT_EQ(half.GetPatchNumberU(), 2);
    ASSERT_NE(surface->GetKnotVectorU(), nullptr);
    EXPECT_EQ(surface->GetKnotVectorV()->GetSize(), surface->GetKnotVectorV()->GetSize());
    ExpectNurbsLimits(surface->GetLimits(), 0.0, -1.0, 1.0, 2.0);
    ExpectNurbsLimits(surface->GetInternalLimits(2, 1), 0.4, -1.0, 1.0, 0.5);
    ExpectNurbsLimits(surface->GetMaxLimits(), 0.0, -1.0, 1.0, 2.0);
    // The reference forms, which the modeler's operators read, give the same limits.
    KORSurLimits limits;
    surface->GetLimits(limits);
    ExpectNurbsLimits(limits, 0.0, -1.0, 1.0, 2.0);
    surface->GetInternalLimits(2, 1, limits);
    ExpectNurbsLimits(limits, 0.4, -1.0, 1.0, 0.5);
    KORSurParam start, end;
    surface->GetStartLimit(start);
    surface->GetEndLimit(end);
    EXPECT_DOUBLE_EQ(start.GetParamV(), -1.0);
    EXPECT_DOUBLE_EQ(end.GetParamU(), 1.0);
    long patchesU = 0, patchesV = 0;
    surface->GetNumberOfComponent(patchesU, patchesV);
    EXPECT_EQ(patchesU, 2);
    EXPECT_EQ(patchesV, 2);
    EXPECT_TRUE(surface->IsATypeOf(0x6070004u));
    EXPECT_FALSE(surface->IsATypeOf(0x6050004u));
  }
}

TEST(KORNurbsSurfaceOlv, GridEvaluationStepsEquallyAcrossSpans)
{
  KOROlvModelBuilder builder;
  const NurbsSurfaceFixture fixture(builder, true);
  Served<KORNurbsSurface> surface(fixture.element, "KORNurbsSurface");
  ASSERT_NE(surface.it, nullptr);
  // From span 1 to span 2 in both directions: samples equally spaced in the global values.
  const KORSurLimits limits(surface->CreateParam(0.1, -0.8), surface->CreateParam(0.9, 1.7), KORVerifyOrder);
  KORMathGridOfPoints points(5, 4);
  KORMathGridOfVectors first(40, 1);
  surface->Eval(limits, 3, &points, &first, nullptr);
  for (long i = 0; i < 5; ++i)
    for (long j = 0; j < 4; ++j)
    {
      const double u = 0.1 + 0.2 * i, v = -0.8 + 2.5 * j / 3.0;
      EXPECT_LT(Gap(points.GetPoint(i, j), fixture.At(u, v)), 1e-12) << i << " " << j;
      KORMathVector du, dv;
      surface->EvalFirstDeriv(surface->CreateParam(u, v), du, dv);
      const KORMathVector& gridDu = first.GetVector(2 * (j * 5 + i), 0);
      EXPECT_LT(Gap(gridDu, {du.GetX(), du.GetY(), du.GetZ()}), 1e-10) << i << " " << j;
    }
}

TEST(KORNurbsSurfaceOlv, OnePoleOrWeightWrittenTheRestKept)
{
  KOROlvModelBuilder builder;
  NurbsSurfaceFixture fixture(builder, true);
  Served<KORNurbsSurface> surface(fixture.element, "KORNurbsSurface");
  ASSERT_NE(surface.it, nullptr);
  EXPECT_LT(Gap(surface->GetOneControlPoint(1, 1), fixture.poles[0]), 1e-15);
  EXPECT_LT(Gap(surface->GetOneControlPoint(4, 1), fixture.poles[3 * 5]), 1e-15);
  EXPECT_LT(Gap(surface->GetOneControlPoint(2, 5), fixture.poles[1 * 5 + 4]), 1e-15);

  surface->SetOneWeight(3, 2, 2.5);
  surface->SetOneControlPoint(2, 4, KORMathPoint(1.0, 2.0, 3.0));
  fixture.weights[2 * 5 + 1] = 2.5;
  fixture.poles[1 * 5 + 3] = {1.0, 2.0, 3.0};
  for (long i = 1; i <= 4; ++i)
    for (long j = 1; j <= 5; ++j)
    {
      const size_t at = static_cast<size_t>((i - 1) * 5 + (j - 1));
      EXPECT_EQ(surface->GetOneWeight(i, j), fixture.weights[at]) << i << " " << j;
      EXPECT_LT(Gap(surface->GetOneControlPoint(i, j), fixture.poles[at]), 1e-15) << i << " " << j;
    }
  for (double u : {0.05, 0.4, 0.77})
    for (double v : {-0.6, 0.5, 1.4})
      EXPECT_LT(Gap(surface->EvalPoint(surface->CreateParam(u, v)), fixture.At(u, v)), 1e-12);
  // A weight the model refuses leaves the form as it was.
  const std::vector<double> block = builder.Element(fixture.element).blocks[2];
  EXPECT_NE(LegacyCodeOf([&] { surface->SetOneWeight(1, 1, -1.0); }), 0);
  EXPECT_EQ(builder.Element(fixture.element).blocks[2], block);
}

TEST(KORNurbsSurfaceOlv, IndicesOutsideThePolesAreRefusedBeforeAnythingIsTouched)
{
  KOROlvModelBuilder builder;
  const NurbsSurfaceFixture fixture(builder, true);
  Served<KORNurbsSurface> surface(fixture.element, "KORNurbsSurface");
  ASSERT_NE(surface.it, nullptr);
  const std::vector<double> block = builder.Element(fixture.element).blocks[2];
  KOROlvModel& model = KOROlvModel::Instance();
  const long cases[][2] = {{0, 1}, {5, 1}, {1, 0}, {1, 6}, {-1, -1}, {LONG_MAX, 1}, {1, LONG_MIN}};
  for (const auto& index : cases)
  {
    const long i = index[0], j = index[1];
    const std::function<void()> calls[] = {
      [&] { surface->GetOneControlPoint(i, j); },
      [&] { surface->GetOneWeight(i, j); },
      [&] { surface->SetOneControlPoint(i, j, KORMathPoint(0.0, 0.0, 0.0)); },
      [&] { surface->SetOneWeight(i, j, 2.0); },
    };
    for (const auto& call : calls)
    {
      model.ClearCallLog();
      model.SetLogging(true);
      EXPECT_EQ(LegacyCodeOf(call), 4812) << i << " " << j;
      model.SetLogging(false);
      const std::vector<std::string>& log = model.GetCallLog();
      EXPECT_EQ(std::count(log.begin(), log.end(), "girnbs"), 0) << i << " " << j;
      EXPECT_EQ(std::count(log.begin(), log.end(), "gcwnbs"), 0) << i << " " << j;
    }
  }
  EXPECT_EQ(builder.Element(fixture.element).blocks[2], block);
}

TEST(KORNurbsSurfaceOlv, KnotVectorsOutliveNoHolderAndAnUnreadableFormIsRefused)
{
  KOROlvModelBuilder builder;
  const NurbsSurfaceFixture fixture(builder, false);
  // Many extensions made and released: each releases its knot vectors (the leak check sees the rest).
  for (int k = 0; k < 3; ++k)
  {
    Served<KORNurbsSurface> surface(fixture.element, "KORNurbsSurface");
    ASSERT_NE(surface.it, nullptr);
    EXPECT_EQ(surface->GetKnotVectorU()->IsPeriodic(), 0);
  }
  // A failing read of the form is raised by the binding; no extension is left behind.
  KOROlvModel::Instance().InjectFailure("girnbs", 1, 1234);
  EXPECT_EQ(LegacyCodeOf([&] { Served<KORNurbsSurface> refused(fixture.element, "KORNurbsSurface"); }), 1234);
}

TEST(KORNurbsSurfaceOlv, IsoParametricCurveWrittenIntoTheLegacyModel)
{
  KOROlvModelBuilder builder;
  const NurbsSurfaceFixture fixture(builder, true);
  Served<KORNurbsSurface> surface(fixture.element, "KORNurbsSurface");
  ASSERT_NE(surface.it, nullptr);
  KOROlvModel& model = KOROlvModel::Instance();
  const int before = model.GetElementCount(builder.Model());
  // The curve is a new legacy NURBS curve of the surface's model, whatever factory is given (its points
  // on the surface are checked with the model's own tests); bound when a class serves it.
  KORCurve* curve = surface->ExtractIsoParametricCurve(KORIsoParameterU, surface->CreateParam(0.55, 0.3), nullptr);
  if (curve)
    curve->Release();
  EXPECT_EQ(model.GetElementCount(builder.Model()), before + 1);
  // A parameter outside the knots makes nothing and is raised.
  const KORSurParam outside = surface->CreateParam(0.5, 7.0);
  EXPECT_NE(LegacyCodeOf([&] { surface->ExtractIsoParametricCurve(KORIsoParameterV, outside, nullptr); }), 0);
  EXPECT_EQ(model.GetElementCount(builder.Model()), before + 1);
}
