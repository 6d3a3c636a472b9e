#include "KORLogBookText.h"
#include "Support/KORLawTestSupport.h"

#include "KORCloneManager.h"
#include "KORCompositeLaw.h"
#include "KORConstantLaw.h"
#include "KORGeometricObjectsInputError.h"
#include "KORGeometricObjectsInternalError.h"
#include "KORLine.h"
#include "KORLinearLaw.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathPolynomX.h"
#include "KORSTypeLaw.h"
#include "KORSplineLaw.h"
#include "KORTOVLogBook.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace
{
class KORLawTOVTest : public KORLawTest
{
protected:
  // Constraint parameters 0, 1, 3.
  KORSplineLaw* ThreeConstraints()
  {
    const double t[3] = {0.0, 1.0, 3.0};
    const double y[3] = {0.0, 1.0, 0.0};
    return Factory()->CreateSplineLaw(3, t, y);
  }
};
} // namespace

TEST_F(KORLawTOVTest, ArcsConstraintsAndIntervalsAreLocatedWithTheirOwnTieBreaks)
{
  const KORSplineLaw* law = ThreeConstraints();
  struct Case
  {
    double t;
    long arc;
    long constraint;
    long interval;
    double low;
    double high;
  };
  // On an inner constraint parameter the arc is the following one and the interval the preceding.
  const Case cases[] = {
    {-5.0, 1, 0, 0, -50000.0, 0.0}, {0.0, 1, 0, 1, 0.0, 1.0}, {0.5, 1, 0, 1, 0.0, 1.0},
    {1.0, 2, 1, 1, 0.0, 1.0},       {2.0, 2, 1, 2, 1.0, 3.0}, {2.5, 2, 2, 2, 1.0, 3.0},
    {3.0, 2, 2, 2, 1.0, 3.0},       {7.0, 2, 2, 3, 3.0, 50003.0},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(law->LocateArc(c.t), c.arc) << c.t;
    EXPECT_EQ(law->LocateConstraint(c.t), c.constraint) << c.t;
    double low = 0.0;
    double high = 0.0;
    EXPECT_EQ(KORImplOf<KORLawTOV>(law)->LocateParameter(c.t, low, high), c.interval) << c.t;
    EXPECT_EQ(low, c.low) << c.t;
    EXPECT_EQ(high, c.high) << c.t;
  }
}

TEST_F(KORLawTOVTest, PeriodicLawsFoldTheirParametersIntoTheDefinitionInterval)
{
  struct Case
  {
    double t;
    double folded;
  };
  // Above the start the result lies in (start, start + period], below it in [start, start + period).
  const Case cases[] = {{5.0, 1.0}, {-1.0, 1.0}, {2.0, 2.0}, {0.0, 0.0}, {4.0, 2.0}, {-2.0, 0.0}, {1e6 + 0.5, 0.5}};
  for (const Case& c : cases)
    EXPECT_NEAR(KORLawTOVProbe::UpdateParam(c.t, 0.0, 2.0), c.folded, 1e-9) << c.t;

  KORLinearLaw* law = Factory()->CreateLinearLaw(0.0, 0.0, 2.0, 2.0);
  EXPECT_EQ(law->Eval(3.0), 3.0);
  law->SetPeriodic(7);
  EXPECT_EQ(law->IsPeriodic(), 1);
  EXPECT_EQ(law->Eval(3.0), 1.0);
  EXPECT_EQ(law->Eval(-1.0), 1.0);
  EXPECT_EQ(law->Eval(2.0), 2.0);
  EXPECT_EQ(law->LocateArc(5.0), 1);
  // The global equation repeats over the period as well.
  law->OpenEquation();
  const KORMathFunctionX* global = nullptr;
  law->GetGlobalEquation(global);
  EXPECT_NEAR(global->Eval(3.0), 1.0, 1e-12);
  EXPECT_NEAR(global->Eval(-0.5), 1.5, 1e-12);
  law->CloseEquation();
}

TEST_F(KORLawTOVTest, TheDefinitionIntervalIsMappedAffinely)
{
  KORSplineLaw* law = ThreeConstraints();
  law->ScaleDefinitionInterval(0.0, 10.0);
  long count = 0;
  std::unique_ptr<double[]> parameters(law->GetConstraintParameters(count));
  ASSERT_EQ(count, 3);
  EXPECT_EQ(parameters[0], 0.0);
  EXPECT_NEAR(parameters[1], 10.0 / 3.0, 1e-14);
  EXPECT_EQ(parameters[2], 10.0);
  // The law still passes through its values, now at the mapped parameters.
  EXPECT_NEAR(law->Eval(10.0 / 3.0), 1.0, 1e-14);
  EXPECT_NEAR(law->Eval(10.0), 0.0, 1e-14);

  const KORRaised raised = KORRaisedBy([&] { law->ScaleDefinitionInterval(5.0, 5.0); });
  EXPECT_EQ(raised.id, 0x20007u);
  EXPECT_EQ(raised.text, "First Parameter");
  EXPECT_EQ(law->GetOneConstraintParameter(2), 10.0);
}

TEST_F(KORLawTOVTest, ParametersCloserThanTheResolutionAreRefusedAndNoLawIsLeftBehind)
{
  const std::vector<double> close = {0.0, 0.5 * KOREpsg};
  std::unique_ptr<KORError> returned(KORLawTOVProbe::CheckParameters(close, 0));
  ASSERT_NE(returned, nullptr);
  EXPECT_EQ(returned->GetId(), 0x20007u);
  EXPECT_EQ(KORLawTOVProbe::CheckParameters(std::vector<double>{0.0, KOREpsg, 1.0}, 0), nullptr);
  EXPECT_EQ(KORLawTOVProbe::CheckParameters(std::vector<double>{4.0}, 1), nullptr);

  const long objects = ObjectCount();
  const double t[2] = {0.0, 0.5 * KOREpsg};
  const double y[2] = {1.0, 2.0};
  const KORRaised spline = KORRaisedBy([&] { Factory()->CreateSplineLaw(2, t, y); });
  EXPECT_EQ(spline.id, 0x20007u);
  EXPECT_EQ(spline.text, "Previous Parameter");
  EXPECT_EQ(KORRaisedBy([&] { Factory()->CreateConstantLaw(0.0, 0.0, 1.0); }).id, 0x20007u);
  EXPECT_EQ(KORRaisedBy([&] { Factory()->CreateLinearLaw(1.0, 0.0, 1.0, 5.0); }).id, 0x20007u);
  EXPECT_EQ(KORRaisedBy([&] { Factory()->CreateSTypeLaw(2.0, 0.0, 1, 1.0, 5.0, 1); }).id, 0x20007u);
  EXPECT_EQ(ObjectCount(), objects);
}

TEST_F(KORLawTOVTest, PackedEvaluationsLandInTheArraysOfTheRequestedOrders)
{
  // y = 3w^2 - 2w^3 on [0, 1]: y'' = 6 - 12w.
  const KORSTypeLaw* law = Factory()->CreateSTypeLaw(0.0, 0.0, 1, 1.0, 1.0, 1);
  const double t[2] = {0.25, 0.75};
  double values[2] = {-1.0, -1.0};
  double first[2] = {-1.0, -1.0};
  double second[2] = {-1.0, -1.0};
  double third[2] = {-1.0, -1.0};
  law->Eval(t, 2, 5, values, first, second, third);
  EXPECT_NEAR(values[0], 0.15625, 1e-14);
  EXPECT_NEAR(values[1], 0.84375, 1e-14);
  EXPECT_NEAR(second[0], 3.0, 1e-13);
  EXPECT_NEAR(second[1], -3.0, 1e-13);
  EXPECT_EQ(first[0], -1.0);
  EXPECT_EQ(third[1], -1.0);

  // A requested order without its array is skipped, the others keep their places.
  law->Eval(t, 2, 3, values, nullptr, nullptr, nullptr);
  EXPECT_NEAR(values[1], 0.84375, 1e-14);
  law->Eval(1, t, 2, 10, nullptr, first, nullptr, third);
  EXPECT_NEAR(first[0], 1.125, 1e-14);
  EXPECT_NEAR(third[1], -12.0, 1e-12);
  EXPECT_NEAR(law->EvalSecondDeriv(0.25), 3.0, 1e-13);
  EXPECT_NEAR(law->EvalThirdDeriv(1, 0.5), -12.0, 1e-12);
  // Nothing for no parameter; an arc the law does not have is refused.
  law->Eval(t, 0, 15, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(KORRaisedBy([&] { law->Eval(2, 0.5); }).id, 0x20006u);
}

TEST_F(KORLawTOVTest, EquationsLiveBetweenTheFirstOpenAndTheLastClose)
{
  KORConstantLaw* law = Factory()->CreateConstantLaw(0.0, 1.0, 4.0);
  const KORMathFunctionX* equation = nullptr;
  EXPECT_THROW(law->GetEquation(1, equation), KORGeometricObjectsInternalError);
  EXPECT_EQ(KORRaisedBy([&] { law->GetGlobalEquation(equation); }).text, "GetGlobalEquation");

  law->OpenEquation();
  law->OpenEquation();
  law->GetEquation(1, equation);
  const KORMathFunctionX* again = nullptr;
  law->GetEquation(1, again);
  EXPECT_EQ(again, equation);
  law->CloseEquation();
  law->GetEquation(1, again);
  EXPECT_EQ(again, equation);
  EXPECT_EQ(equation->Eval(0.3), 4.0);
  law->CloseEquation();
  const KORRaised third = KORRaisedBy([&] { law->CloseEquation(); });
  EXPECT_EQ(third.id, 0x20004u);
  EXPECT_EQ(third.text, "CloseEquation");

  // A modification while the equations are open discards them and closes them.
  law->OpenEquation();
  law->GetEquation(1, equation);
  law->SetValue(5.0);
  EXPECT_THROW(law->CloseEquation(), KORGeometricObjectsInternalError);
  law->OpenEquation();
  law->GetEquation(1, equation);
  EXPECT_EQ(equation->Eval(0.0), 5.0);
  law->CloseEquation();
}

TEST_F(KORLawTOVTest, ConstraintParametersAreCopiedAndIndexed)
{
  KORSplineLaw* law = ThreeConstraints();
  long count = 0;
  std::unique_ptr<double[]> parameters(law->GetConstraintParameters(count));
  parameters[1] = 99.0;
  EXPECT_EQ(law->GetOneConstraintParameter(1), 1.0);
  double start = 0.0;
  double end = 0.0;
  law->GetDefinitionInterval(start, end);
  EXPECT_EQ(start, 0.0);
  EXPECT_EQ(end, 3.0);
  for (long index : {-1L, 3L})
  {
    const KORRaised raised = KORRaisedBy([&] { law->GetOneConstraintParameter(index); });
    EXPECT_EQ(raised.id, 0x20006u);
    EXPECT_EQ(raised.text, "Constraint Index");
  }
}

TEST_F(KORLawTOVTest, LawsJoinTheCreationContainerWithTheirTypesAndKinds)
{
  const double t[2] = {0.0, 1.0};
  const double y[2] = {0.0, 1.0};
  const KORMathPolynomX piece(1, y);
  const KORMathFunctionX* pieces[1] = {&piece};
  KORLinearLaw* linear = Factory()->CreateLinearLaw(0.0, 0.0, 1.0, 1.0);
  struct Case
  {
    KORLaw* law;
    int type;
    unsigned int kind;
  };
  const Case cases[] = {
    {linear, 301, 0x13000002u},
    {Factory()->CreateConstantLaw(0.0, 1.0, 2.0), 300, 0x12000002u},
    {Factory()->CreateSTypeLaw(0.0, 0.0, 1, 1.0, 1.0, 1), 302, 0x14000002u},
    {Factory()->CreateSplineLaw(2, t, y), 303, 0x15000002u},
    {Factory()->CreateCompositeLaw(1, t, pieces), 304, 0x11000002u},
    {Factory()->CreateC2ExtrapolationCompositeLaw(linear, -1.0, 2.0, 0), 304, 0x11000002u},
  };
  unsigned long tag = cases[0].law->GetPersistentTag();
  for (const Case& c : cases)
  {
    KORTOVObject* law = KORTOVObject::GetImpl(c.law);
    EXPECT_EQ(law->GetType(), c.type);
    EXPECT_TRUE(law->IsATypeOf(c.kind));
    EXPECT_FALSE(law->IsATypeOf(0x3000002u));
    EXPECT_EQ(law->GetPersistentTag(), tag++);
    EXPECT_EQ(law->IsExplicit(), 1);
    EXPECT_TRUE(InRing(_working, law));
  }
  // The implicit factory makes implicit laws.
  KORLaw* implicitOne = Factory()->GetImplicitGeoFactory()->CreateConstantLaw(0.0, 1.0, 2.0);
  EXPECT_EQ(KORTOVObject::GetImpl(implicitOne)->IsExplicit(), 0);
  EXPECT_TRUE(InRing(_working, KORTOVObject::GetImpl(implicitOne)));
}

TEST_F(KORLawTOVTest, LawCreationsWriteNothingInTheLogBook)
{
  const std::string empty = KORLogBookText([] {});
  const std::string withLaws = KORLogBookText([&] {
    Factory()->CreateConstantLaw(0.0, 1.0, 2.0);
    Factory()->CreateSTypeLaw(0.0, 0.0, 1, 1.0, 1.0, 1);
  });
  // The log book records: a curve's creation is there.
  const std::string withLine = KORLogBookText([&] { Factory()->CreateLine(KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0)); });
  KORTOVLogBook::StopLog();
  KORTOVLogBook::Reset();
  EXPECT_EQ(withLaws, empty);
  EXPECT_NE(withLine, empty);
}

TEST_F(KORLawTOVTest, DumpsBeginWithTheLinesOfTheLawBase)
{
  KORConstantLaw* law = Factory()->CreateConstantLaw(0.0, 2.0, 4.0);
  law->ApplyScaling(0.5);
  EXPECT_EQ(KORLawDump(law), " Dump Law Values :\n"
                             " The law is not periodic \n"
                             " Scaling = 0.5\n"
                             " ---------------------\n"
                             " Number of Constraints : 2\n"
                             " Constraints : \n"
                             " 0\n"
                             " 2\n"
                             " Dump ConstantLaw Values :\n"
                             " ---------------------\n"
                             " Value is 4\n");
}
