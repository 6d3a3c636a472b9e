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

namespace
{
KORGraphicPrimitive* KORConstraintTestSegment()
{
  const float points[] = {0.f, 0.f, 1.f, 1.f};
  return new KOR2DLineGP(points, 2, 0, 0);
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

  KORGraphicPrimitive* watched = KORConstraintTestSegment();
  watched->AddRef();
  pointRep->SetPrimitive(watched);
  tangentRep->SetFirstPrimitive(KORConstraintTestSegment());
  tangentRep->SetSecondPrimitive(KORConstraintTestSegment());
  bendRep->SetPrimitive(KORConstraintTestSegment());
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
