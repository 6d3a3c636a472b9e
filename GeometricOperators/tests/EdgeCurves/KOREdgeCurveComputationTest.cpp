#include "KORCreateConfusion.h"
#include "KORCrvLimits.h"
#include "KOREdgeCurve.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathNurbsMultiForm.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORParameterizationOption.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORTestCurves.h"
#include "Support/KORReloadedContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
KORMathVector Along(double iLength) { return KORMathVector(0., 0.6 * iLength, 0.8 * iLength); }
} // namespace

// The merged curve's largest gap is the tolerance at which the confusion held: it tells which of the
// growing tolerances (1, 4, 16 ... resolutions) succeeded.
TEST(KOREdgeCurveComputation, TriesGrowingTolerancesAndBothPairings)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double res = container.Resolution();
  KORCurve* curve = KORTestWindingCurve(factory);
  KORCurve* reversed = KORTestReversedCopy(factory, curve);
  struct Case
  {
    const char* name;
    KORCurve* other;
    bool sameSensePairing;
    double tolerance; // 0: none given
    double gap;       // 0: no edge curve
  } cases[] = {
    {"a copy", KORTestWindingCurve(factory), false, 0., res},
    {"a reversed copy, free pairing", reversed, false, 0., res},
    {"a reversed copy, same-sense pairing", reversed, true, 0., 0.},
    {"10 resolutions apart", KORTestWindingCurve(factory, Along(10. * res)), false, 0., 16. * res},
    {"1500 resolutions apart", KORTestWindingCurve(factory, Along(1500. * res)), false, 0., 0.},
    {"a tolerance below KOREpsg", KORTestWindingCurve(factory), false, 1e-30, KOREpsg},
    {"a tolerance of 2000 resolutions", KORTestWindingCurve(factory), false, 2000. * res, 0.},
  };
  for (const Case& item : cases)
  {
    SCOPED_TRACE(item.name);
    KOREdgeCurveComputation* computation = CreateEdgeCurveComputation(factory, curve, item.other, ADVANCED);
    EXPECT_EQ(computation->GetEdgeCurve(), nullptr);
    if (item.sameSensePairing)
      computation->SetParameters(curve->GetStartLimit(), curve->GetEndLimit(), item.other->GetStartLimit(),
                                 item.other->GetEndLimit());
    if (item.tolerance > 0.)
      computation->SetTolerance(item.tolerance);
    EXPECT_EQ(computation->Run(), 0);
    const KOREdgeCurve* edge = computation->GetEdgeCurve();
    EXPECT_EQ(edge != nullptr, item.gap > 0.);
    if (edge)
    {
      EXPECT_DOUBLE_EQ(edge->GetMaxGap(), item.gap);
    }
    Remove(computation);
  }
}

// The edge curve lives in the container: it comes back from a save and load with its gap and points.
TEST(KOREdgeCurveComputation, EdgeCurveSurvivesSaveAndLoad)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* curve = KORTestWindingCurve(factory);
  KORCurve* reversed = KORTestReversedCopy(factory, curve);
  KOREdgeCurve* edge = KORTestMergedEdgeCurve(factory, curve, reversed);
  ASSERT_NE(edge, nullptr);
  KORReloadedContainer reloaded(factory);
  const KOREdgeCurve* loaded = reloaded.Find<KOREdgeCurve>(edge);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetMaxGap(), edge->GetMaxGap());
  for (int k = 0; k <= 8; ++k)
  {
    const KORMathPoint original = edge->EvalPoint(KORCrvParam(k / 8.0, edge->GetLimits()));
    EXPECT_LT(loaded->EvalPoint(KORCrvParam(k / 8.0, loaded->GetLimits())).DistanceTo(original), 1e-12);
    EXPECT_LT(curve->EvalPoint(curve->CreateParam(0.75 * k)).DistanceTo(
                edge->EvalPoint(KORCrvParam(k / 8.0, edge->GetLimits()))),
              1e-9);
  }
}
