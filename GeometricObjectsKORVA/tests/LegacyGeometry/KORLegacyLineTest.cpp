#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORLegacyCurveTestSupport.h"
#include "KORLine.h"
#include "KORMathCurve.h"
#include "KORMathDirection.h"
#include "KOROlvModelBuilder.h"

#include <cmath>
#include <memory>

using namespace KORLegacyCurveTest;

// A tilted line off the origin: the point at t is the origin moved by t along the unit direction, its
// derivatives the direction and zero (without asking the element); a point off the line finds the
// parameter of its foot.
TEST(KORLegacyLine, DistanceAlongItsUnitDirection)
{
  KOROlvModelBuilder builder;
  const Xyz origin{-17.0, 23.0, 4.5};
  const Xyz direction{0.6, -1.2, 2.8};
  const int element = builder.Line(origin, direction, -3.0, 7.0);
  Served<KORLine> line(element, "KORLine");
  ASSERT_NE(line.it, nullptr);
  const KORMathVector unit = (1.0 / Vec(direction).Norm()) * Vec(direction);
  EXPECT_LT(Distance(line->GetOrigin(), Pt(origin)), 1e-13);
  EXPECT_LT(Distance(KORMathVector(line->GetDirection()), unit), 1e-15);
  const KORCrvLimits limits = line->GetLimits();
  EXPECT_EQ(limits.GetLowLocalParam(), -3.0);
  EXPECT_EQ(limits.GetHighLocalParam(), 7.0);
  std::unique_ptr<KORMathCurve> math(line->GetMathCurve());
  Xyz d1, d2;
  TiltedFrame(d1, d2);
  const KORMathVector across = Vec(d1) - (Vec(d1) * unit) * unit;
  for (int i = 0; i <= 50; ++i)
  {
    const double t = -3.0 + 0.2 * i;
    const KORCrvParam param = line->CreateParam(t);
    const KORMathPoint truth = Pt(origin) + t * unit;
    EXPECT_LT(Distance(line->EvalPoint(param), truth), 1e-13) << t;
    EXPECT_LT(Distance(line->EvalFirstDeriv(param), unit), 1e-15) << t;
    EXPECT_LT(Distance(math->EvalPoint(t), truth), 1e-13) << t;
    KORCrvParam found;
    EXPECT_EQ(line->GetParam(truth + 3.5 * across, found), KORCurve::KOROneSolution);
    EXPECT_NEAR(found.GetParam(), t, 1e-13);
  }
  KOROlvModel& model = KOROlvModel::Instance();
  model.SetLogging(true);
  model.ClearCallLog();
  EXPECT_EQ(line->EvalSecondDeriv(line->CreateParam(1.0)).Norm(), 0.0);
  EXPECT_EQ(line->EvalThirdDeriv(line->CreateParam(1.0)).Norm(), 0.0);
  EXPECT_TRUE(model.GetCallLog().empty());
  model.SetLogging(false);
}

// Setters rewrite the line; what makes no line is refused before anything changes.
TEST(KORLegacyLine, SettersRewriteOrRefuse)
{
  KOROlvModelBuilder builder;
  const int element = builder.Line({1, 2, 3}, {0, 0, 2}, 0.0, 5.0);
  Served<KORLine> line(element, "KORLine");
  line->SetOrigin(KORMathPoint(10, -20, 30));
  line->SetDirection(KORMathDirection(3, 4, 0));
  EXPECT_LT(Distance(line->EvalPoint(line->CreateParam(5.0)), KORMathPoint(13, -16, 30)), 1e-13);
  EXPECT_EQ(LegacyCodeOf([&] { line->SetDirection(KORMathDirection(0, 0, 0)); }), 4812);
  EXPECT_EQ(LegacyCodeOf([&] { line->Set(KORMathPoint(1, 1, 1), KORMathPoint(1, 1, 1)); }), 4812);
  EXPECT_EQ(LegacyCodeOf([&] { line->Set(KORMathPoint(1, 1, 1), KORMathPoint(std::nan(""), 1, 1)); }), 4812);
  EXPECT_LT(Distance(line->EvalPoint(line->CreateParam(5.0)), KORMathPoint(13, -16, 30)), 1e-13);

  // From a start to an end: the line runs between them.
  const KORMathPoint start(-4, 7, 1), end(2, -1, 11);
  line->Set(start, end);
  EXPECT_LT(Distance(line->EvalPoint(line->GetStartLimit()), start), 1e-13);
  EXPECT_LT(Distance(line->EvalPoint(line->GetEndLimit()), end), 1e-13);
  // Through an origin along a direction, the limits kept.
  line->Set(KORMathPoint(0, 0, 1), KORMathDirection(0, 1, 0));
  EXPECT_LT(Distance(line->EvalPoint(line->GetEndLimit()), KORMathPoint(0, Distance(start, end), 1)), 1e-13);
  line->SetLimits(KORCrvLimits(line->CreateParam(-2.0), line->CreateParam(3.0), KORVerifyOrder));
  EXPECT_EQ(line->GetStartLimit().GetLocalParam(), -2.0);
  EXPECT_EQ(line->GetEndLimit().GetLocalParam(), 3.0);
  EXPECT_TRUE(line->IsATypeOf(0x3500003));
  EXPECT_FALSE(line->IsATypeOf(0x3300003));
}
