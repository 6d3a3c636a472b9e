#include "KORChildProcess.h"
#include "Support/KORCurveTestSupport.h"

#include "KORCircle.h"
#include "KORCrvEvalCommand.h"
#include "KORLine.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathPlane.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation1D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
class KORCurveBaseTOVTest : public KORCurveTest
{
protected:
  KORTestPolylineTOV* Zigzag(const KORMathVector& iShift = KORMathVector(), bool iReversed = false)
  {
    std::vector<KORMathPoint> vertices = {KORMathPoint(0, 0, 0), KORMathPoint(1, 2, 0), KORMathPoint(2, 0, 1),
                                          KORMathPoint(3, 2, 1)};
    for (KORMathPoint& vertex : vertices)
      vertex += iShift;
    if (iReversed)
      std::reverse(vertices.begin(), vertices.end());
    return NewPolyline(vertices, false);
  }
};
} // namespace

TEST_F(KORCurveBaseTOVTest, BoxesReuseTheArcBoxesAndCutOnlyTheEndArcs)
{
  KORTestPolylineTOV* zigzag = Zigzag();
  KORMathBox whole;
  zigzag->GetBoundingBox(whole);
  KORMathBox same;
  KORCrvLimits limits;
  zigzag->GetLimits(limits);
  zigzag->GetBox(limits, same);
  EXPECT_EQ(same.GetLow(), whole.GetLow());
  EXPECT_EQ(same.GetHigh(), whole.GetHigh());
  EXPECT_TRUE(whole.IsContaining(KORMathBox(KORMathPoint(0, 0, 0), KORMathPoint(3, 2, 1))));

  // From the middle of arc 1 to the middle of arc 3: the exact box of that piece, widened a little.
  const int built = zigzag->_equationsBuilt;
  KORMathBox piece;
  zigzag->GetBox(KORCrvLimits(0.5, 2.5, zigzag->GetParamReference()), piece);
  const KORMathBox exact(KORMathPoint(0.5, 0.0, 0.0), KORMathPoint(2.5, 2.0, 1.0));
  EXPECT_TRUE(piece.IsContaining(exact));
  EXPECT_TRUE(exact.IsContaining(piece, 1e-11));
  EXPECT_EQ(zigzag->_equationsBuilt, built) << "the arc equations are cached";

  // Per arc: empty outside the current limits, refused outside the curve.
  zigzag->SetLimits(KORCrvLimits(0.2, 1.8, zigzag->GetParamReference()));
  KORMathBox arcBox;
  zigzag->GetInternalBoundingBox(3, arcBox);
  EXPECT_TRUE(arcBox.IsEmpty());
  zigzag->GetInternalBoundingBox(2, arcBox);
  EXPECT_FALSE(arcBox.IsEmpty());
  EXPECT_EQ(KORRaisedBy([&] { zigzag->GetInternalMaxBoundingBox(4, arcBox); }).id, 0x20006u);
  EXPECT_EQ(KORRaisedBy([&] { zigzag->GetInternalMaxBoundingBox(0, arcBox); }).id, 0x20006u);
}

TEST_F(KORCurveBaseTOVTest, WithoutClosedFormOnlyTheIdentityKeepsACurve)
{
  KORTestPolylineTOV* zigzag = Zigzag();
  KORMathTransformation1D map(3.0, 4.0);
  EXPECT_EQ(zigzag->IsInvariant(KORMathTransformation(), &map), 1);
  EXPECT_TRUE(map.IsIdentity());
  EXPECT_EQ(zigzag->IsInvariant(KORMathTransformation(KORMathVector(1e-3, 0.0, 0.0)), &map), 0);
}

TEST_F(KORCurveBaseTOVTest, ConfusionComparesEndsTangentsAndSamples)
{
  const KORMathVector shift(0.0, 0.0, 5.0);
  const KORMathTransformation translation(shift);
  KORTestPolylineTOV* zigzag = Zigzag();
  KORMathTransformation1D map;
  EXPECT_EQ(zigzag->IsConfused(translation, Zigzag(shift)->Interface(), &map), 1);
  EXPECT_TRUE(map.IsIdentity(1e-12));
  EXPECT_EQ(zigzag->IsConfused(translation, Zigzag(shift, true)->Interface(), &map), 1);
  EXPECT_DOUBLE_EQ(map.GetMatrix1D(), -1.0);
  EXPECT_DOUBLE_EQ(map.GetVector1D(), 3.0);
  EXPECT_EQ(zigzag->IsConfused(KORMathTransformation(), Zigzag(shift)->Interface(), &map), 0);

  // Same ends and end tangents, another middle: the samples tell them apart.
  KORTestPolylineTOV* other =
    NewPolyline({KORMathPoint(0, 0, 0), KORMathPoint(1, 2, 0), KORMathPoint(2, 0.5, 1), KORMathPoint(3, 2, 1)}, false);
  EXPECT_EQ(zigzag->IsConfused(KORMathTransformation(), other->Interface(), &map), 0);
}

TEST_F(KORCurveBaseTOVTest, ParametersOfClosedCurvesAreTakenModuloThePeriod)
{
  KORTestPolylineTOV* closed =
    NewPolyline({KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0), KORMathPoint(1, 1, 0), KORMathPoint(0, 1, 0)}, true);
  for (double value : {1.25, 5.25, -2.75, 41.25})
  {
    KORCrvParam param;
    closed->CreateParam(value, param);
    EXPECT_NEAR(param.GetParam(), 1.25, 1e-12) << value;
    EXPECT_EQ(param.GetArcNumber(), 2) << value;
  }
  KORCrvParam local;
  closed->CreateParam(0.5, 6, local);
  EXPECT_NEAR(local.GetParam(), 1.5, 1e-12);
}

// The warnings are once per process: the calls run in a child process.
TEST_F(KORCurveBaseTOVTest, DeprecatedCallsWarnOnceGetOriginalLimitsOnEveryCall)
{
  KOR_TEST_IN_CHILD_PROCESS();
  KORCircle* circle = Factory()->CreateCircle(1.0, KORMathPlane(), 0.0, 1.0);
  KORCrvParam param;
  circle->CreateParam(0.5, param);
  KORTOVCapturedOutput captured;
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(circle->EvalPoint(param).GetX(), std::cos(0.5), 1e-15);
  const std::string once =
    " \033[31mWarning. Ne plus utiliser KORCurve::EvalPoint. Remplacer par KORCurve::Eval  \033[0m\n";
  EXPECT_EQ(captured.Out(), once);
  for (int i = 0; i < 2; ++i)
    circle->GetOriginalLimits();
  const std::string notice = "KORCircleTOV::GetOriginalLimits: cette methode va disparaitre. Merci d'utiliser "
                             "GetMaxLimits.\n";
  EXPECT_EQ(captured.Out(), once + notice + notice);
}

TEST_F(KORCurveBaseTOVTest, DeprecatedParameterCreationsWarnOnceEach)
{
  KOR_TEST_IN_CHILD_PROCESS();
  KORTestPolylineTOV* zigzag = Zigzag();
  KORTOVCapturedOutput captured;
  for (int i = 0; i < 2; ++i)
  {
    // From a global value, through the knots; from (local value, arc), as given.
    const KORCrvParam global = zigzag->CreateParam(2.25);
    EXPECT_EQ(global.GetArcNumber(), 3);
    EXPECT_DOUBLE_EQ(global.GetLocalParam(), 0.25);
    const KORCrvParam local = zigzag->CreateParam(0.25, 2L);
    EXPECT_EQ(local.GetArcNumber(), 2);
    EXPECT_DOUBLE_EQ(local.GetParam(), 1.25);
  }
  const std::string warning = " \033[31mWarning. Ne plus appeler KORCrvParam KORCurve::CreateParam(...) . Remplacer par "
                              "void KORCurve::CreateParam(...)   \033[0m\n";
  EXPECT_EQ(captured.Out(), warning + warning);
}

// The value forms of the limits answer as the forms that fill an argument; the classes where they are
// deprecated warn once per form (their flags are process-wide: the calls run in a child process).
TEST_F(KORCurveBaseTOVTest, ValueFormsOfLimitsAnswerLikeTheFillingFormsAndWarnOncePerForm)
{
  KOR_TEST_IN_CHILD_PROCESS();
  KORLine* line = Factory()->CreateLine(KORMathPoint(0, 0, 0), KORMathPoint(1, 2, 3));
  KORCircle* circle = Factory()->CreateCircle(1.0, KORMathPlane(), 0.0, 1.0);
  KORTestPolylineTOV* zigzag = Zigzag();
  KORTOVCapturedOutput captured;
  for (int i = 0; i < 2; ++i)
    for (const KORCurve* curve : {static_cast<const KORCurve*>(line), static_cast<const KORCurve*>(circle)})
    {
      KORCrvParam start;
      KORCrvParam end;
      KORCrvLimits limits;
      KORCrvLimits max;
      KORCrvLimits arcMax;
      curve->GetStartLimit(start);
      curve->GetEndLimit(end);
      curve->GetLimits(limits);
      curve->GetMaxLimits(max);
      curve->GetInternalMaxLimits(1, arcMax);
      EXPECT_EQ(curve->GetStartLimit().GetParam(), start.GetParam());
      EXPECT_EQ(curve->GetEndLimit().GetParam(), end.GetParam());
      EXPECT_TRUE(curve->GetLimits() == limits);
      EXPECT_TRUE(curve->GetMaxLimits() == max);
      EXPECT_TRUE(curve->GetInternalMaxLimits(1) == arcMax);
      // The one-arc curves do not warn for the arcs' limits.
      curve->GetInternalLimits(1);
    }
  // The base warns for the arcs' current limits of the other curves, once.
  zigzag->KORCurveBaseTOV::GetInternalLimits(1);
  zigzag->KORCurveBaseTOV::GetInternalLimits(2);
  const auto warning = [](const std::string& iText) { return " \033[31m" + iText + "  \033[0m\n"; };
  EXPECT_EQ(captured.Out(), warning("Warning. Ne plus utiliser KORCrvParam KORLineTOV::GetStartLimit(). Remplacer "
                                    "par void KORLineTOV::GetStartLimit(KORCrvParam & oStartParam).") +
                              warning("Warning. Ne plus utiliser KORCrvParam KORLineTOV::GetEndLimit(). Remplacer par "
                                      "void KORLineTOV::GetEndLimit(KORCrvParam & oEndParam).") +
                              warning("Warning. Ne plus utiliser KORCrvLimits KORLineTOV::GetLimits(). Remplacer par "
                                      "void KORLineTOV::GetLimits(KORCrvlimits &).") +
                              warning("Warning. Ne plus utiliser KORCrvLimits KORLineTOV::GetMaxLimits(). Remplacer "
                                      "par void KORLineTOV::GetMaxLimits(KORCrvlimits &).") +
                              warning("Warning. Ne plus utiliser KORCrvLimits KORCurve::GetInternalLimits. Remplacer "
                                      "par void KORCurve::GetInternalLimits(KORCrvLimits&)"));
}
