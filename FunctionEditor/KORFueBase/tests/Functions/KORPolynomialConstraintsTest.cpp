#include "KORConstraintBend.h"
#include "KORConstraintPoint.h"
#include "KORConstraintTangent.h"
#include "KORFunction.h"
#include "KORFunctionTestSupport.h"
#include "KORListPtrKORConstraint.h"
#include "KORPolynomialFunction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace korfe_test;

namespace
{
struct Condition
{
  int type; // 1 value, 2 slope, 3 bend
  double x;
};

KORConstraint* Make(const Condition& iCondition, double iValue)
{
  switch (iCondition.type)
  {
  case 1:
    return new KORConstraintPoint(nullptr, iCondition.x, iValue);
  case 2:
    return new KORConstraintTangent(nullptr, iCondition.x, iValue);
  default:
    return new KORConstraintBend(nullptr, iCondition.x, iValue);
  }
}

// Constraints that a known polynomial (started at iStart) meets.
KORListPtrKORConstraint* ConstraintsOf(const std::vector<double>& iKnown, double iStart,
                                       const std::vector<Condition>& iConditions)
{
  auto* list = new KORListPtrKORConstraint();
  for (const Condition& condition : iConditions)
    list->Append(Make(condition, PowerSum(iKnown, condition.x - iStart, condition.type - 1)));
  return list;
}
} // namespace

TEST(KORPolynomialFunction, ConstraintsReproduceAKnownPolynomial)
{
  struct Row
  {
    const char* what;
    std::vector<double> known;
    std::vector<Condition> conditions;
  };
  const Row rows[] = {
    {"one value", {4.5}, {{1, 7.0}}},
    {"a line through two points", {-2.0, 0.25}, {{1, 6.0}, {1, 9.5}}},
    {"a cubic by values", {0.5, -1.0, 2.0, 3.0}, {{1, 5.0}, {1, 6.1}, {1, 7.9}, {1, 9.0}}},
    {"a cubic by value, slope and bend at the start", {0.5, -1.0, 2.0, 3.0}, {{1, 5.2}, {2, 5.2}, {3, 5.2}, {1, 8.0}}},
    {"a quartic by slopes and ends", {1.0, 0.0, -2.0, 0.5, 1.0}, {{1, 5.2}, {1, 9.0}, {2, 6.0}, {2, 7.5}, {3, 8.0}}},
    {"a quintic by all kinds", {0.1, -0.3, 0.2, 1.0, -1.0, 2.0}, {{1, 5.5}, {2, 5.5}, {3, 5.5}, {1, 9.0}, {2, 9.0}, {3, 9.0}}},
  };
  const double start = 5.2;
  for (const Row& row : rows)
  {
    SCOPED_TRACE(row.what);
    KORFunction f;
    KORListPtrKORConstraint* constraints = ConstraintsOf(row.known, start, row.conditions);
    auto* piece = new KORPolynomialFunction(&f, start, constraints);
    ASSERT_EQ(piece->GetConstraints(), constraints);
    for (KORConstraint* constraint : *constraints)
      EXPECT_EQ(constraint->GetPrimaryFunction(), piece);
    const std::vector<double> solved = Values(piece->GetCoefficients());
    ASSERT_EQ(solved.size(), row.known.size());
    for (size_t i = 0; i < solved.size(); ++i)
      EXPECT_NEAR(solved[i], row.known[i], 1e-10 * (1.0 + std::fabs(row.known[i]))) << i;
    for (KORConstraint* constraint : *constraints)
    {
      const double met = piece->EvaluateDerivative(constraint->GetType() - 1, constraint->GetX(), 0);
      EXPECT_NEAR(met, constraint->GetValue(), 1e-12 * (1.0 + std::fabs(constraint->GetValue())));
    }
  }
}

TEST(KORPolynomialFunction, ASingularSystemKeepsTheOldCoefficients)
{
  KORFunction f;
  auto* piece = new KORPolynomialFunction(&f, 1.0, ConstraintsOf({1.0, 2.0}, 1.0, {{1, 1.0}, {1, 3.0}}));
  const std::vector<double> before = Values(piece->GetCoefficients());
  ASSERT_EQ(before.size(), 2u);
  struct Row
  {
    const char* what;
    std::vector<KORConstraint*> constraints;
  };
  const Row rows[] = {
    {"two points at one abscissa",
     {new KORConstraintPoint(nullptr, 2.0, 1.0), new KORConstraintPoint(nullptr, 2.0, 5.0)}},
    {"two slopes of a line", {new KORConstraintTangent(nullptr, 2.0, 1.0), new KORConstraintTangent(nullptr, 4.0, 1.0)}},
    {"a bend of a line", {new KORConstraintPoint(nullptr, 2.0, 1.0), new KORConstraintBend(nullptr, 4.0, 1.0)}},
    {"a base constraint", {new KORConstraintPoint(nullptr, 2.0, 1.0), new KORConstraint(nullptr)}},
    {"a value that is no number", {new KORConstraintPoint(nullptr, 2.0, std::nan("")), new KORConstraintPoint(nullptr, 3.0, 1.0)}},
  };
  for (const Row& row : rows)
  {
    SCOPED_TRACE(row.what);
    auto* list = new KORListPtrKORConstraint();
    for (KORConstraint* constraint : row.constraints)
      list->Append(constraint);
    // The replaced list goes with the piece; its constraints stay with the caller.
    std::vector<KORConstraint*> old(piece->GetConstraints()->begin(), piece->GetConstraints()->end());
    piece->SetConstraints(list, 1);
    for (KORConstraint* constraint : old)
      delete constraint;
    piece->ComputeCoefficients();
    EXPECT_EQ(Values(piece->GetCoefficients()), before);
  }
  // Built from a singular system, a piece has no coefficients: it is 0.
  KORFunction g;
  auto* unsolved = new KORPolynomialFunction(
    &g, 0.0, ConstraintsOf({1.0, 1.0}, 0.0, {{1, 2.0}, {1, 2.0}}));
  EXPECT_EQ(unsolved->GetCoefficients(), nullptr);
  EXPECT_EQ(g.Evaluate(0.5, 0), 0.0);
}

TEST(KORPolynomialFunction, LockedConstraintsFollowTheStart)
{
  KORFunction f;
  const std::vector<double> known = {2.0, -1.0, 0.5};
  auto* first = new KORPolynomialFunction(&f, 0.0, ConstraintsOf(known, 0.0, {{1, 0.0}, {1, 1.0}, {1, 2.0}}));
  auto* second = new KORPolynomialFunction(&f, 2.0, ConstraintsOf({3.0, 1.0}, 2.0, {{1, 2.0}, {1, 4.0}}));
  f.SetFunctionEnd(4.0, 0);
  // The first piece's constraint at its end and the second's at its start are locked on the join.
  KORConstraint* endOfFirst = (*first->GetConstraints())[3];
  KORConstraint* startOfSecond = (*second->GetConstraints())[1];
  endOfFirst->SetLockOnInterval(1);
  startOfSecond->SetLockOnInterval(1);
  second->SetIntervalStart(2.5, 0);
  EXPECT_EQ(endOfFirst->GetX(), 2.5);
  EXPECT_EQ(startOfSecond->GetX(), 2.5);
  EXPECT_EQ((*first->GetConstraints())[2]->GetX(), 1.0);
  // Both pieces were solved again and still meet their constraints.
  for (KORPrimaryFunction* piece : {static_cast<KORPrimaryFunction*>(first), static_cast<KORPrimaryFunction*>(second)})
    for (KORConstraint* constraint : *piece->GetConstraints())
      EXPECT_NEAR(piece->Evaluate(constraint->GetX(), 0), constraint->GetValue(), 1e-12);
  EXPECT_NEAR(f.Evaluate(2.5, 0), startOfSecond->GetValue(), 1e-12);
}
