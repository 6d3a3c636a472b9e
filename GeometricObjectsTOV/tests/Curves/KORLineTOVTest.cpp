#include "KORChildProcess.h"
#include "KORUniqueTempFile.h"
#include "Support/KORCurveTestSupport.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvEvalLocal.h"
#include "KORCrvEvalResult.h"
#include "KORLine.h"
#include "KORLineTOV.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathLine.h"
#include "KORMathSetOfPoints.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation1D.h"
#include "KORTOVLogBook.h"
#include "KORTransfoManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

namespace
{
class KORLineTOVTest : public KORCurveTest
{
protected:
  KORLine* Segment(const KORMathPoint& iStart, const KORMathPoint& iEnd)
  {
    return Factory()->CreateLine(iStart, iEnd);
  }
  static KORLineTOV* Impl(KORLine* iLine) { return KORImplOf<KORLineTOV>(iLine); }
  static void Limits(const KORCurve* iCurve, double& oLow, double& oHigh)
  {
    KORCrvLimits limits;
    iCurve->GetLimits(limits);
    limits.GetExtremities(oLow, oHigh);
  }
};
} // namespace

TEST_F(KORLineTOVTest, ASegmentRunsFromItsFirstPointToItsSecondAtUnitSpeed)
{
  const KORMathPoint start(1.0, 2.0, 3.0);
  const KORMathPoint end(4.0, 6.0, 3.0);
  KORLine* line = Segment(start, end);
  double low = 0.0;
  double high = 0.0;
  Limits(line, low, high);
  EXPECT_DOUBLE_EQ(low, -2.5);
  EXPECT_DOUBLE_EQ(high, 2.5);
  KORMathPoint origin;
  line->GetOrigin(origin);
  KORExpectNearPoint(origin, KORMathPoint(2.5, 4.0, 3.0), 1e-14);

  const KORMathVector unit = (end - start) / 5.0;
  for (double w : {-2.5, -1.0, 0.0, 0.7, 2.5})
  {
    const KORCurveSample sample = KOREvalAt(line, w);
    KORExpectNearPoint(sample.point, start + (w + 2.5) * unit, 1e-13);
    KORExpectNearVector(sample.d1, unit, 1e-15);
    EXPECT_EQ(sample.d2.Norm(), 0.0);
    EXPECT_EQ(sample.d3.Norm(), 0.0);
  }
  EXPECT_NEAR(KORArcLength(line, low, high), 5.0, 1e-12);

  // Sampled evaluations give exactly the two ends.
  KORCrvLimits limits;
  line->GetLimits(limits);
  KORCrvEvalResult ends;
  line->Eval(limits, 2, KORCrvEvalCommand::EvalUpToFirstDerivative, ends);
  EXPECT_EQ(ends.GetPoints().GetPoint(0), start);
  EXPECT_EQ(ends.GetPoints().GetPoint(1), end);
  KORCrvEvalLocal local;
  KORCrvParam middle;
  line->CreateParam(0.0, middle);
  line->Eval(middle, KORCrvEvalCommand::EvalUpToSecondDerivative, local);
  KORMathPoint point;
  local.GetPoint(point);
  EXPECT_EQ(point, origin);
}

TEST_F(KORLineTOVTest, AnInfiniteLineSpansTheMaximumLimitsAroundTheFootOfTheOrigin)
{
  const double infinite = _working->GetInfinite();
  KORLine* throughOrigin = Factory()->CreateLine(KORMathO, KORMathDirection(0.0, 0.0, 1.0));
  double low = 0.0;
  double high = 0.0;
  Limits(throughOrigin, low, high);
  EXPECT_DOUBLE_EQ(low, -infinite);
  EXPECT_DOUBLE_EQ(high, infinite);

  // Away from the origin the maximum limits are centred on the foot of the origin; the current
  // limits are cut to them.
  KORLine* shifted = Factory()->CreateLine(KORMathPoint(0.0, 0.0, 1000.0), KORMathDirection(0.0, 0.0, 1.0));
  KORCrvLimits maxLimits;
  shifted->GetMaxLimits(maxLimits);
  EXPECT_DOUBLE_EQ(maxLimits.GetLowParam(), -1000.0 - infinite);
  EXPECT_DOUBLE_EQ(maxLimits.GetHighParam(), -1000.0 + infinite);
  Limits(shifted, low, high);
  EXPECT_DOUBLE_EQ(low, -infinite);
  EXPECT_DOUBLE_EQ(high, -1000.0 + infinite);
  EXPECT_EQ(shifted->IsClosed(), 0);
}

TEST_F(KORLineTOVTest, InversionIsTheOrthogonalProjectionAndLimitsFilterIt)
{
  KORLine* line = Segment(KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(10.0, 0.0, 0.0));
  KORCrvParam param;
  EXPECT_EQ(line->GetParam(KORMathPoint(7.0, 3.0, -4.0), param), KORCurve::KOROneSolution);
  EXPECT_DOUBLE_EQ(param.GetParam(), 2.0);

  KORCrvParam untouched;
  line->CreateParam(1.5, untouched);
  KORCrvLimits limits;
  line->GetLimits(limits);
  EXPECT_EQ(line->GetParam(KORMathPoint(12.0, 1.0, 0.0), untouched, limits), KORCurve::KORNoSolution);
  EXPECT_DOUBLE_EQ(untouched.GetParam(), 1.5);
  EXPECT_EQ(line->GetParam(KORMathPoint(1.0, 1.0, 0.0), untouched, limits), KORCurve::KOROneSolution);
  EXPECT_DOUBLE_EQ(untouched.GetParam(), -4.0);
}

TEST_F(KORLineTOVTest, RefusedChangesLeaveTheLineAsItWas)
{
  KORLine* line = Segment(KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(10.0, 0.0, 0.0));
  const KORCrvParamReference* reference = line->GetParamReference();
  struct Case
  {
    const char* name;
    KORCrvLimits limits;
    unsigned int id;
  };
  const Case cases[] = {
    {"reversed", KORCrvLimits(KORParamData{3.0, 1}, KORParamData{1.0, 1}, reference, KORNoVerification), 0x20008},
    {"too short", KORCrvLimits(KORParamData{1.0, 1}, KORParamData{1.0, 1}, reference, KORNoVerification), 0x20008},
    {"second arc", KORCrvLimits(KORParamData{1.0, 1}, KORParamData{2.0, 2}, reference, KORNoVerification), 0x20006},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(KORRaisedBy([&] { line->SetLimits(c.limits); }).id, c.id) << c.name;
    double low = 0.0;
    double high = 0.0;
    Limits(line, low, high);
    EXPECT_EQ(low, -5.0) << c.name;
    EXPECT_EQ(high, 5.0) << c.name;
  }
  // A segment of zero length is refused at creation and leaves nothing behind.
  const long before = ObjectCount();
  const KORRaised raised = KORRaisedBy([&] { Segment(KORMathPoint(1.0, 1.0, 1.0), KORMathPoint(1.0, 1.0, 1.0)); });
  EXPECT_EQ(raised.id, 0x20008u);
  EXPECT_EQ(raised.text, "Curve Length");
  EXPECT_EQ(ObjectCount(), before);
}

TEST_F(KORLineTOVTest, BoxesHoldTheSegmentAndNoMore)
{
  const KORMathPoint start(-1.0, 2.0, 0.5);
  const KORMathPoint end(3.0, -2.0, 4.5);
  KORLine* line = Segment(start, end);
  KORMathBox box;
  line->GetBoundingBox(box);
  KORMathBox exact(start, end);
  EXPECT_TRUE(box.IsContaining(exact));
  exact.Inflate(2.0 * KOREpsg);
  EXPECT_TRUE(exact.IsContaining(box));

  // Over limits inside the segment, from the equations: a tight box of that piece.
  const KORCrvParamReference* reference = line->GetParamReference();
  const KORCrvLimits piece(KORParamData{-1.0, 1}, KORParamData{2.0, 1}, reference, KORNoVerification);
  line->GetBox(piece, box);
  const KORMathBox pieceBox(KOREvalAt(line, -1.0).point, KOREvalAt(line, 2.0).point);
  for (int i = 0; i <= 100; ++i)
    EXPECT_TRUE(box.IsContaining(KOREvalAt(line, -1.0 + 0.03 * i).point));
  KORMathBox wide = pieceBox;
  wide.Inflate(1e-11);
  EXPECT_TRUE(wide.IsContaining(box));
}

TEST_F(KORLineTOVTest, ASimilitudeScalesTheParameterUnitWhichLaterSetsKeep)
{
  KORLine* line = Segment(KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(10.0, 0.0, 0.0));
  const KORMathTransformation twice(KORMathO, 2.0);
  KORTransfoManager manager(twice, Factory(), KORTransfoManager::KORTransfoReplaceAll);
  manager.Add(line, nullptr);
  manager.Run();
  EXPECT_EQ(manager.ReadImage(line), line);
  EXPECT_DOUBLE_EQ(Impl(line)->GetData().scale, 2.0);
  KORExpectNearPoint(KOREvalAt(line, 5.0).point, KORMathPoint(20.0, 0.0, 0.0), 1e-12);

  line->Set(KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(10.0, 0.0, 0.0));
  double low = 0.0;
  double high = 0.0;
  Limits(line, low, high);
  EXPECT_DOUBLE_EQ(low, -2.5);
  EXPECT_DOUBLE_EQ(high, 2.5);
  KORExpectNearPoint(KOREvalAt(line, 2.5).point, KORMathPoint(10.0, 0.0, 0.0), 1e-12);
}

TEST_F(KORLineTOVTest, ATranslationAlongTheLineKeepsItWithAShiftedParameter)
{
  KORLine* line = Segment(KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(10.0, 0.0, 0.0));
  KORMathTransformation1D map;
  EXPECT_EQ(line->IsInvariant(KORMathTransformation(KORMathVector(3.0, 0.0, 0.0)), &map), 1);
  EXPECT_DOUBLE_EQ(map.GetMatrix1D(), 1.0);
  EXPECT_DOUBLE_EQ(map.GetVector1D(), 3.0);
  EXPECT_EQ(line->IsInvariant(KORMathTransformation(KORMathVector(0.0, 3.0, 0.0)), &map), 0);

  // A half turn about an axis across the line reverses it onto itself.
  const KORMathTransformation halfTurn(KORPI, KORMathLine(KORMathPoint(5.0, 0.0, 0.0), KORMathVector(0.0, 0.0, 1.0)));
  EXPECT_EQ(line->IsConfused(halfTurn, line, &map), 1);
  EXPECT_NEAR(map.GetMatrix1D(), -1.0, 1e-12);
  EXPECT_NEAR(map.GetVector1D(), 0.0, 1e-9);
}

TEST_F(KORLineTOVTest, DeprecatedAccessorsWarnOncePerProcess)
{
  KOR_TEST_IN_CHILD_PROCESS();
  KORLine* line = Segment(KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(1.0, 0.0, 0.0));
  KORTOVCapturedOutput captured;
  for (int i = 0; i < 3; ++i)
    line->GetOrigin();
  const std::string warning = " \033[31mWarning. Ne plus utiliser KORMathPoint KORLineTOV::GetOrigin(). Remplacer par "
                              "void KORLineTOV::GetOrigin(KORMathPoint &oOrigin).  \033[0m\n";
  EXPECT_EQ(captured.Out(), warning);
}

TEST_F(KORLineTOVTest, SetLimitsIsWrittenToAnActiveLogBook)
{
  KORLine* line = Segment(KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(10.0, 0.0, 0.0));
  const std::string file = KORUniqueTempFile("KORLineTOVTestLogBook.txt");
  ASSERT_EQ(KORTOVLogBook::Activate(file.c_str()), 1);
  const KORCrvLimits limits(KORParamData{-1.0, 1}, KORParamData{2.0, 1}, line->GetParamReference(),
                            KORNoVerification);
  line->SetLimits(limits);
  KORTOVLogBook::StopLog();
  KORTOVLogBook::Reset();
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  const std::string log = text.str();
  std::remove(file.c_str());
  EXPECT_NE(log.find("//  Line - SetLimits\n  {\n"), std::string::npos) << log;
  EXPECT_NE(log.find("->SetLimits( LineLimit"), std::string::npos) << log;
  EXPECT_NE(log.find(" );\n  }\n"), std::string::npos) << log;
}
