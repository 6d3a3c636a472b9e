#include "KORConstraint.h"

#include "KOR2DLineGP.h"
#include "KORConstraintBend.h"
#include "KORConstraintBendRep.h"
#include "KORConstraintPoint.h"
#include "KORConstraintPointRep.h"
#include "KORConstraintTangent.h"
#include "KORConstraintTangentRep.h"
#include "KORFunction.h"
#include "KORListPtrKORConstraint.h"
#include "KORPolynomialFunction.h"
#include "KORRawColldouble.h"
#include "KORRender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
KORGraphicPrimitive* Segment()
{
  const float points[] = {0.f, 0.f, 1.f, 1.f};
  return new KOR2DLineGP(points, 2, 0, 0);
}

// One constraint of a table: its kind (1 value, 2 slope, 3 bend) and abscissa.
struct Condition
{
  int kind;
  double x;
};

KORConstraint* Make(const Condition& iCondition, double iValue)
{
  switch (iCondition.kind)
  {
    case 1:
      return new KORConstraintPoint(nullptr, iCondition.x, iValue);
    case 2:
      return new KORConstraintTangent(nullptr, iCondition.x, iValue);
    default:
      return new KORConstraintBend(nullptr, iCondition.x, iValue);
  }
}

// The closed forms of a polynomial in u = x - start, highest power first, and its two derivatives.
double Closed(const std::vector<double>& iCoefficients, double iStart, double iX, int iOrder)
{
  const int degree = static_cast<int>(iCoefficients.size()) - 1;
  const double u = iX - iStart;
  double value = 0.0;
  for (int i = 0; i <= degree; ++i)
  {
    const int power = degree - i;
    if (power < iOrder)
      continue;
    double factor = 1.0;
    for (int k = 0; k < iOrder; ++k)
      factor *= power - k;
    value += iCoefficients[i] * factor * std::pow(u, power - iOrder);
  }
  return value;
}
} // namespace

TEST(KORConstraint, KindsCarryTheirNumbersAndStartUnlocked)
{
  KORPolynomialFunction piece(nullptr, 0.0, new KORRawColldouble{1.0});
  KORConstraintTangent tangent(&piece, 2.5, -1.0);
  EXPECT_EQ(tangent.GetX(), 2.5);
  EXPECT_EQ(tangent.GetValue(), -1.0);
  EXPECT_EQ(tangent.GetType(), 2);
  EXPECT_EQ(tangent.GetContinuity(), 0);
  EXPECT_EQ(tangent.GetLockOnInterval(), 0);
  EXPECT_EQ(tangent.GetPrimaryFunction(), &piece);
  KORConstraint plain(&piece);
  EXPECT_EQ(plain.GetType(), 0);
  EXPECT_EQ(plain.GetX(), 0.0);
  plain.Update();
  EXPECT_EQ(KORConstraintPoint(nullptr, 1, 2).GetType(), 1);
  EXPECT_EQ(KORConstraintBend(nullptr, 1, 2).GetType(), 3);
  tangent.SetConstraint(4.0, 3.0);
  EXPECT_EQ(tangent.GetX(), 4.0);
  EXPECT_EQ(tangent.GetValue(), 3.0);
}

TEST(KORConstraint, EachKindKeepsOneRepresentation)
{
  KORConstraintPoint point(nullptr, 0, 0);
  KORConstraintTangent tangent(nullptr, 0, 0);
  KORConstraintBend bend(nullptr, 0, 0);
  for (KORConstraint* c : std::initializer_list<KORConstraint*>{&point, &tangent, &bend})
    c->Update(); // no representation yet: nothing to do
  KORConstraintRep* rep = point.GetRep();
  EXPECT_EQ(point.GetRep(), rep);
  EXPECT_EQ(rep->GetConstraint(), &point);
  EXPECT_NE(dynamic_cast<KORConstraintPointRep*>(rep), nullptr);
  EXPECT_NE(dynamic_cast<KORConstraintTangentRep*>(tangent.GetRep()), nullptr);
  EXPECT_EQ(tangent.GetRep(), tangent.GetRep());
  EXPECT_NE(dynamic_cast<KORConstraintBendRep*>(bend.GetRep()), nullptr);
  EXPECT_EQ(bend.GetRep()->GetAnchorPoint(), KORMathPoint2Df(0.f, 0.f));
}

TEST(KORConstraint, SortsBendsFirstAndPlainLast)
{
  KORConstraintPoint point(nullptr, 0, 0);
  KORConstraintBend bend(nullptr, 0, 0);
  KORConstraint plain(nullptr);
  KORConstraintTangent tangent(nullptr, 0, 0);
  std::vector<KORConstraint*> list{&point, &bend, &plain, &tangent};
  std::sort(list.begin(), list.end(),
            [](KORConstraint* a, KORConstraint* b) { return KORConstraint::CompareKind(a, b) < 0; });
  EXPECT_EQ(list, (std::vector<KORConstraint*>{&bend, &tangent, &point, &plain}));
  EXPECT_EQ(KORConstraint::CompareKind(&point, &bend), 2);
  EXPECT_EQ(KORConstraint::CompareKind(&bend, &point), -2);
}

TEST(KORConstraint, MarksDrawTheirPrimitivesUntilUpdated)
{
  KORConstraintPoint point(nullptr, 0, 0);
  KORConstraintTangent tangent(nullptr, 0, 0);
  KORConstraintBend bend(nullptr, 0, 0);
  auto* pointRep = static_cast<KORConstraintPointRep*>(point.GetRep());
  auto* tangentRep = static_cast<KORConstraintTangentRep*>(tangent.GetRep());
  auto* bendRep = static_cast<KORConstraintBendRep*>(bend.GetRep());
  bendRep->SetText("y''", 1);
  bendRep->SetAnchorPoint(KORMathPoint2Df(3.f, 4.f));

  // Without primitives nothing is drawn, the bend's text neither.
  KORRender render;
  for (KORRep* rep : std::initializer_list<KORRep*>{pointRep, tangentRep, bendRep})
    rep->DrawShading(render, 0);
  EXPECT_TRUE(render.GetPolylines().empty());
  EXPECT_TRUE(render.GetTexts().empty());

  KORGraphicPrimitive* watched = Segment();
  watched->AddRef();
  pointRep->SetPrimitive(watched);
  tangentRep->SetFirstPrimitive(Segment());
  tangentRep->SetSecondPrimitive(Segment());
  bendRep->SetPrimitive(Segment());
  // A render that declines draws nothing.
  render.SetAccepting(false);
  for (KORRep* rep : std::initializer_list<KORRep*>{pointRep, tangentRep, bendRep})
    rep->DrawShading(render, 0);
  EXPECT_TRUE(render.GetPolylines().empty());
  render.SetAccepting(true);
  for (KORRep* rep : std::initializer_list<KORRep*>{pointRep, tangentRep, bendRep})
    rep->DrawShading(render, 0);
  EXPECT_EQ(render.GetPolylines().size(), 4u);
  ASSERT_EQ(render.GetTexts().size(), 1u);
  EXPECT_EQ(std::string(render.GetTexts()[0].text.ConvertToChar()), "y''");
  EXPECT_EQ(render.GetTexts()[0].x, 3.f);
  EXPECT_EQ(render.GetTexts()[0].y, 4.f);
  EXPECT_EQ(render.GetTexts()[0].mode, 1);

  // The constraint's update discards the primitives once; a second one finds none.
  EXPECT_EQ(watched->GetReferenceCount(), 2);
  point.Update();
  EXPECT_EQ(watched->GetReferenceCount(), 1);
  EXPECT_EQ(pointRep->GetPrimitive(), nullptr);
  point.Update();
  EXPECT_EQ(watched->GetReferenceCount(), 1);
  KORGraphicPrimitive::Destroy(watched);
  tangent.Update();
  bend.Update();
  EXPECT_EQ(tangentRep->GetFirstPrimitive(), nullptr);
  EXPECT_EQ(tangentRep->GetSecondPrimitive(), nullptr);
  render.Clear();
  for (KORRep* rep : std::initializer_list<KORRep*>{pointRep, tangentRep, bendRep})
    rep->DrawShading(render, 0);
  EXPECT_TRUE(render.GetPolylines().empty());
  EXPECT_TRUE(render.GetTexts().empty());
}

TEST(KORConstraint, PolynomialsSolvedFromConstraintsAreExact)
{
  struct Case
  {
    const char* what;
    std::vector<double> coefficients; // highest power first, in x - start
    double start;
    std::vector<Condition> conditions;
  };
  const Case cases[] = {
    {"constant", {4.5}, 3.0, {{1, 7.0}}},
    {"line through two points", {-2.0, 1.0}, 10.0, {{1, 10.0}, {1, 12.5}}},
    {"line by point and slope", {0.5, -3.0}, -4.0, {{2, 1.0}, {1, -2.0}}},
    {"parabola by bend, slope and point", {1.5, -2.0, 0.25}, 100.0, {{3, 101.0}, {2, 99.0}, {1, 102.0}}},
    {"cubic by point and slope at both ends", {0.75, -1.0, 2.0, -5.0}, 2.5, {{1, 2.5}, {2, 2.5}, {1, 4.0}, {2, 4.0}}},
    {"quartic, mixed", {0.1, -0.4, 1.0, 2.0, -1.0}, -7.25, {{1, -7.25}, {2, -6.0}, {3, -5.5}, {1, -4.0}, {3, -8.0}}},
    {"quintic through six points", {0.01, -0.2, 0.5, 1.0, -3.0, 2.0}, 20.0,
     {{1, 19.0}, {1, 20.5}, {1, 21.0}, {1, 22.25}, {1, 23.0}, {1, 24.5}}},
  };
  for (const Case& c : cases)
  {
    auto* list = new KORListPtrKORConstraint();
    for (const Condition& condition : c.conditions)
      list->Append(Make(condition, Closed(c.coefficients, c.start, condition.x, condition.kind - 1)));
    KORFunction function;
    auto* piece = new KORPolynomialFunction(&function, c.start, list);
    for (KORConstraint* constraint : *list)
      EXPECT_EQ(constraint->GetPrimaryFunction(), piece) << c.what;
    KORRawColldouble* solved = piece->GetCoefficients();
    ASSERT_TRUE(solved) << c.what;
    ASSERT_EQ(solved->Size(), static_cast<int>(c.coefficients.size())) << c.what;
    for (int i = 1; i <= solved->Size(); ++i)
      EXPECT_NEAR((*solved)[i], c.coefficients[i - 1], 1e-10 * (1.0 + std::fabs(c.coefficients[i - 1]))) << c.what;
    for (const Condition& condition : c.conditions)
    {
      const double wanted = Closed(c.coefficients, c.start, condition.x, condition.kind - 1);
      EXPECT_NEAR(piece->EvaluateDerivative(condition.kind - 1, condition.x, 0), wanted,
                  1e-12 * std::max(1.0, std::fabs(wanted)))
        << c.what << " at " << condition.x;
    }
    // Dense agreement with the closed form over the piece's range and beyond.
    for (int k = 0; k <= 200; ++k)
    {
      const double x = c.start - 1.0 + 6.0 * k / 200.0;
      const double wanted = Closed(c.coefficients, c.start, x, 0);
      EXPECT_NEAR(piece->Evaluate(x, 0), wanted, 1e-9 * std::max(1.0, std::fabs(wanted))) << c.what;
    }
  }
}

TEST(KORConstraint, SingularConstraintsKeepTheOldCoefficients)
{
  KORPolynomialFunction piece(nullptr, 1.0, new KORRawColldouble{2.0, -1.0, 3.0});
  auto* list = new KORListPtrKORConstraint();
  // Two values at one abscissa and a third condition: no unique quadratic.
  list->Append(new KORConstraintPoint(&piece, 2.0, 1.0));
  list->Append(new KORConstraintPoint(&piece, 2.0, 5.0));
  list->Append(new KORConstraintTangent(&piece, 0.0, 1.0));
  piece.SetConstraints(list, 1);
  piece.ComputeCoefficients();
  KORRawColldouble* kept = piece.GetCoefficients();
  ASSERT_TRUE(kept);
  ASSERT_EQ(kept->Size(), 3);
  EXPECT_EQ((*kept)[1], 2.0);
  EXPECT_EQ((*kept)[2], -1.0);
  EXPECT_EQ((*kept)[3], 3.0);
  EXPECT_EQ(piece.Evaluate(3.0, 0), 2.0 * 4.0 - 2.0 + 3.0);
}

TEST(KORConstraint, ALockedConstraintFollowsItsPieceStart)
{
  KORFunction function;
  auto* list = new KORListPtrKORConstraint();
  auto* locked = new KORConstraintPoint(nullptr, 2.0, 5.0);
  locked->SetLockOnInterval(1);
  auto* slope = new KORConstraintTangent(nullptr, 2.0, 1.0);
  list->Append(locked);
  list->Append(slope);
  auto* piece = new KORPolynomialFunction(&function, 2.0, list);
  EXPECT_DOUBLE_EQ(piece->Evaluate(2.0, 0), 5.0);
  piece->SetIntervalStart(1.5, 0);
  EXPECT_EQ(locked->GetX(), 1.5);
  EXPECT_EQ(slope->GetX(), 2.0);
  // Solved again: value 5 at the new start, slope 1 where it was.
  EXPECT_NEAR(piece->Evaluate(1.5, 0), 5.0, 1e-12);
  EXPECT_NEAR(piece->EvaluateDerivative(1, 2.0, 0), 1.0, 1e-12);
}
