#include "KORIProduct.h"
#include "KORISelectMove3D.h"
#include "KORKeySetKORSiMuStUpDocument.h"
#include "KORSiFiShuttle_SiDrivableObject.h"
#include "KORSiFiShuttle_SiShuttle.h"
#include "KORSiMuProduct.h"
#include "ShuttleModel/KORSiFiShuttleFixture.h"

#include <cmath>
#include <limits>
#include <vector>

namespace
{
using KORSiFiShuttleNestingTest = KORSiFiShuttleFixture;

const KORMathTransformation NestTilted = KORMathTransformation(KORMathVector(-3, 5, 1.5)) *
                                         KORMathTransformation(1.1, KORMathLine(KORMathPoint(2, 0, -1), KORMathVector(1, -1, 3)));

KORMathTransformation NestAnchor(KORISiShuttle* iShuttle)
{
  KORMathTransformation anchor;
  iShuttle->GetAnchor(anchor, 0);
  return anchor;
}

int NestWrites(KORFeature* iProduct) { return KORSiMuProduct::Of(iProduct)->GetPositionWriteCount(); }

// A product whose father one shuttle carries, in a shuttle nested in it (or the other way round), follows
// its father: a move by t moves it by t, not twice.
TEST_F(KORSiFiShuttleNestingTest, ProductUnderAFatherCarriedByAnotherShuttleOfTheMoveIsMovedOnce)
{
  for (const bool fatherOutside : {true, false})
  {
    SCOPED_TRACE(fatherOutside ? "father in the outer shuttle" : "father in the nested shuttle");
    KORFeature* father = Product("Father", NestTilted, KORMathPoint(), 1.);
    KORFeature* child = Product("Child", KORMathTransformation(KORMathVector(2, -1, 0.5)), KORMathPoint(), 0.5, father);
    KORFeature* other = Product("Other", KORMathTransformation(KORMathVector(7, 7, -2)), KORMathPoint(), 1.);
    KORISiShuttle_var inner = Shuttle(List({fatherOutside ? child : father, other}), "Inner");
    KORISiShuttle_var outer = Shuttle(List({fatherOutside ? father : child}), "Outer");
    outer->AddProductList(KORISiList_var(inner.GetPointer()));
    const std::vector<KORFeature*> products{father, child, other};
    std::vector<KORMathTransformation> before;
    for (KORFeature* product : products)
      before.push_back(Absolute(product));
    const KORMathTransformation innerBefore = NestAnchor(inner);
    const int childWrites = NestWrites(child);
    const KORMathTransformation t(KORMathVector(1.5, -4, 2.5));
    const KORMathTransformation half(KORMathVector(0.75, -2, 1.25));
    KORISelectMove3D_var move(outer.GetPointer());
    move->BeginMove(&half);
    move->Move(&half);
    // Drawn: the child's matrix is relative to its father's.
    KORSiFiExpectNear(half * before[0], Drawn(father), 1e-9);
    KORSiFiExpectNear(half * before[1], Drawn(father) * Drawn(child), 1e-9);
    KORSiFiExpectNear(half * before[2], Drawn(other), 1e-9);
    move->Move(&t);
    move->EndMove(&t);
    for (size_t i = 0; i < products.size(); ++i)
      KORSiFiExpectNear(t * before[i], Absolute(products[i]), 1e-12);
    KORSiFiExpectNear(t * before[1], Drawn(father) * Drawn(child), 1e-9);
    KORSiFiExpectNear(t * innerBefore, NestAnchor(inner), 1e-12);
    EXPECT_EQ(NestWrites(child), childWrites);
    // The same move again, the nested shuttle on its own: its products move with it alone.
    KORISelectMove3D_var(inner.GetPointer())->BeginMove(&t);
    KORISelectMove3D_var(inner.GetPointer())->EndMove(&t);
    KORSiFiExpectNear(t * t * before[2], Absolute(other), 1e-12);
    KORSiFiExpectNear(t * t * before[1], Absolute(child), 1e-12);
  }
}

// Shuttles that would hold each other are refused as a shuttle holding itself is; a cycle already stored
// (a file written elsewhere) neither lists nor drives anything twice, nor endlessly.
TEST_F(KORSiFiShuttleNestingTest, ShuttlesThatWouldHoldEachOtherAreRefused)
{
  KORFeature* p = Product("P", NestTilted, KORMathPoint(), 1.);
  KORFeature* q = Product("Q", KORMathTransformation(KORMathVector(4, 0, 0)), KORMathPoint(), 1.);
  KORFeature* r = Product("R", KORMathTransformation(KORMathVector(0, -6, 1)), KORMathPoint(), 1.);
  KORISiShuttle_var a = Shuttle(List({p}), "A");
  KORISiShuttle_var b = Shuttle(List({q}), "B");
  KORISiShuttle_var c = Shuttle(List({r}), "C");
  a->AddProductList(KORISiList_var(b.GetPointer()));
  b->AddProductList(KORISiList_var(c.GetPointer()));
  ASSERT_EQ(a->GetNbProductLists(), 2);
  ASSERT_EQ(b->GetNbProductLists(), 2);
  const KORMathTransformation anchorB = NestAnchor(b);
  struct Refused
  {
    const char* what;
    KORISiShuttle* shuttle;
    KORISiShuttle* added;
    int index;
  };
  const Refused refused[] = {{"B holding A", b, a, -1}, {"C holding A", c, a, -1}, {"C's list replaced by B", c, b, 0},
                             {"B's nested shuttle replaced by A", b, a, 1}, {"A holding A", a, a, 0}};
  for (const Refused& each : refused)
  {
    const int lists = each.shuttle->GetNbProductLists();
    KORISiList* before = each.shuttle->GetProductList(each.index < 0 ? 0 : each.index);
    each.shuttle->SetProductList(KORISiList_var(each.added), each.index);
    EXPECT_EQ(each.shuttle->GetNbProductLists(), lists) << each.what;
    KORISiList* after = each.shuttle->GetProductList(each.index < 0 ? 0 : each.index);
    EXPECT_EQ(after->GetImpl(0), before->GetImpl(0)) << each.what;
    before->Release();
    after->Release();
  }
  KORSiFiExpectNear(anchorB, NestAnchor(b), 0.);

  // Stored anyway: C's lists name A.
  auto* featureC = static_cast<KORFeature*>(c->GetImpl(0));
  KORISpecAttrKey* key = featureC->GetAttrKey(KORKeySetKORSiMuStUpDocument::Products);
  ASSERT_NE(key, nullptr);
  featureC->SetSpecObject(key, KORISpecObject_var(a.GetPointer()), 2);
  key->Release();
  ASSERT_EQ(c->GetNbProductLists(), 2);
  KORListValKORBaseUnknown_var objects;
  KORISiList_var(a.GetPointer())->GetListOfObjects(objects);
  ASSERT_EQ(objects.Size(), 3);
  std::vector<KORMathTransformation> before;
  for (KORFeature* product : {p, q, r})
    before.push_back(Absolute(product));
  const KORMathTransformation t = TestMove();
  KORISelectMove3D_var move(a.GetPointer());
  move->BeginMove(&t);
  move->Move(&t);
  move->EndMove(&t);
  size_t i = 0;
  for (KORFeature* product : {p, q, r})
    KORSiFiExpectNear(t * before[i++], Absolute(product), 1e-12);
  KORSiFiShuttle_SiDrivableObject::Of(a)->RestorePositions();
  i = 0;
  for (KORFeature* product : {p, q, r})
    KORSiFiExpectNear(before[i++], Absolute(product), 1e-12);
}

// Places that are not finite would spread into the anchor and every product: refused, nothing changed.
TEST_F(KORSiFiShuttleNestingTest, PlacesAndMovesThatAreNotFiniteAreRefused)
{
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  KORFeature* p = Product("P", NestTilted, KORMathPoint(), 1.);
  KORISiShuttle_var shuttle = Shuttle(List({p}));
  const KORMathTransformation anchor = NestAnchor(shuttle);
  const KORMathTransformation place = Absolute(p);
  for (const double bad : {inf, -inf, nan})
  {
    SCOPED_TRACE(bad);
    // A product made there: its list is refused, whether it makes a shuttle or joins one.
    KORFeature* lost = Product("Lost", KORMathTransformation(KORMathVector(1, bad, 0)), KORMathPoint(), 1.);
    KORISiShuttle_var made = Shuttle(List({lost}), "Made");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetNbProductLists(), 0);
    EXPECT_TRUE(KORSiFiShuttle_SiShuttle::IsFinite(NestAnchor(made)));
    shuttle->AddProductList(List({p, lost}));
    EXPECT_EQ(shuttle->GetNbProductLists(), 1);
    KORSiFiExpectNear(anchor, NestAnchor(shuttle), 0.);

    double coefficients[12];
    TestMove().GetCoef(coefficients);
    coefficients[4] = bad;
    KORMathTransformation linear;
    linear.SetCoef(coefficients);
    KORSiFiShuttle_SiDrivableObject* drivable = KORSiFiShuttle_SiDrivableObject::Of(shuttle);
    for (const KORMathTransformation& move : {KORMathTransformation(KORMathVector(bad, 0, 0)), linear})
    {
      KORISelectMove3D_var select(shuttle.GetPointer());
      select->BeginMove(&move);
      select->Move(&move);
      select->EndMove(&move);
      double state[24];
      move.GetCoef(state);
      move.GetCoef(state + 12);
      drivable->SetStateValue(1, state, 24);
      KORSiFiExpectNear(anchor, NestAnchor(shuttle), 0.);
      KORSiFiExpectNear(place, Absolute(p), 0.);
      KORSiFiExpectNear(place, Drawn(p), 0.);
      EXPECT_EQ(drivable->GetMoving(), 0);
      EXPECT_EQ(drivable->GetSavedCount(), 0);
    }
  }
  // Finite again: the shuttle moves.
  const KORMathTransformation t = TestMove();
  KORISelectMove3D_var select(shuttle.GetPointer());
  select->BeginMove(&t);
  select->EndMove(&t);
  KORSiFiExpectNear(t * place, Absolute(p), 1e-12);
}
} // namespace
