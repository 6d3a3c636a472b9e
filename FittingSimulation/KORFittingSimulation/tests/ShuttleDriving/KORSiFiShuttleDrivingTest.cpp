#include "KORIASiSiDrivableObject.h"
#include "KORIProduct.h"
#include "KORISelectMove3D.h"
#include "KORMathAxis.h"
#include "KORSiFiShuttle_3DCompassSnap.h"
#include "ShuttleModel/KORSiFiShuttleFixture.h"
#include "KORSiFiShuttle_SiDrivableObject.h"
#include "KORSiFiShuttle_SiShuttle.h"
#include "KORSiMuManipController.h"
#include "KORSiMuProduct.h"

#include <array>
#include <vector>

namespace
{
using KORSiFiShuttleDrivingTest = KORSiFiShuttleFixture;

const KORMathTransformation DriveTilted = KORMathTransformation(KORMathVector(10, -4, 2)) *
                                     KORMathTransformation(0.7, KORMathLine(KORMathPoint(1, 1, 0), KORMathVector(1, 2, 2)));

KORMathTransformation LocalPlace(KORBaseUnknown* iObject)
{
  KORMathTransformation position;
  KORIMovable_var(iObject)->GetPosition(position, nullptr);
  return position;
}

// A shuttle of two lists: a product and a child product whose father (an assembly placed off the
// origin) is in no list, then a nested shuttle of one product.
class KORSiFiShuttleMoveTest : public KORSiFiShuttleFixture
{
protected:
  KORSiFiShuttleMoveTest()
  {
    assembly = Product("Assembly", DriveTilted, KORMathPoint(), 1.);
    top = Product("Top", KORMathTransformation(KORMathVector(2, 0, 1)), KORMathPoint(0, 0, 1), 1.5);
    child = Product("Child", KORMathTransformation(0.3, KORMathLine(KORMathPoint(), KORMathVector(0, 0, 1))) *
                               KORMathTransformation(KORMathVector(1, 1, 0)),
                    KORMathPoint(), 0.5, assembly);
    deep = Product("Deep", KORMathTransformation(KORMathVector(-6, 2, 4)), KORMathPoint(), 1.);
    inner = Shuttle(List({deep}), "Inner");
    shuttle = Shuttle(List({top, child}), "Outer");
    shuttle->AddProductList(KORISiList_var(inner.GetPointer()));
    for (KORFeature* product : {assembly, top, child, deep})
      before.push_back(Absolute(product));
    shuttle->GetAnchor(anchorBefore, 0);
    inner->GetAnchor(innerBefore, 0);
    drivable = KORSiFiShuttle_SiDrivableObject::Of(shuttle);
  }

  int Writes(KORFeature* iProduct) const { return KORSiMuProduct::Of(iProduct)->GetPositionWriteCount(); }

  KORFeature* assembly;
  KORFeature* top;
  KORFeature* child;
  KORFeature* deep;
  KORISiShuttle_var inner;
  KORISiShuttle_var shuttle;
  std::vector<KORMathTransformation> before;
  KORMathTransformation anchorBefore;
  KORMathTransformation innerBefore;
  KORSiFiShuttle_SiDrivableObject* drivable = nullptr;
};

TEST_F(KORSiFiShuttleMoveTest, BeginThreeMovesAndEndMoveEverythingByTOnceAtTheEnd)
{
  ASSERT_NE(drivable, nullptr);
  KORISelectMove3D_var move(shuttle.GetPointer());
  ASSERT_TRUE(move);
  const KORMathTransformation T = TestMove();
  const std::array<int, 3> writes{Writes(top), Writes(child), Writes(deep)};
  const KORMathTransformation steps[3] = {KORMathTransformation(KORMathVector(1, 0, 0)),
                                          KORMathTransformation(0.4, KORMathLine(KORMathPoint(2, 2, 2), KORMathVector(1, 0, 1))),
                                          TestMove()};
  EXPECT_EQ(move->BeginMove(&steps[0]), 0);
  for (const KORMathTransformation& step : steps)
  {
    EXPECT_EQ(move->Move(&step), 0);
    // Only what is drawn moves: the model is as it was, the child's representation follows the step.
    KORSiFiExpectNear(before[2], Absolute(child), 0.);
    KORMathTransformation stored;
    shuttle->GetAnchor(stored, 0);
    KORSiFiExpectNear(anchorBefore, stored, 0.);
    KORSiFiExpectNear(step * before[2], Drawn(assembly) * Drawn(child), 1e-9);
    KORSiFiExpectNear(step * anchorBefore, drivable->GetDrawnFrame(), 1e-12);
    // The nested shuttle is drawn where the whole move so far takes it, not where the last step does.
    KORSiFiExpectNear(step * innerBefore, KORSiFiShuttle_SiDrivableObject::Of(inner)->GetDrawnFrame(), 1e-12);
    KORSiFiExpectNear(step * before[3], Drawn(deep), 1e-9);
  }
  EXPECT_EQ(drivable->GetMoving(), 1);
  EXPECT_EQ(move->EndMove(&T), 0);
  EXPECT_EQ(drivable->GetMoving(), 0);
  KORMathTransformation anchor;
  shuttle->GetAnchor(anchor, 0);
  KORSiFiExpectNear(T * anchorBefore, anchor, 1e-12);
  inner->GetAnchor(anchor, 0);
  KORSiFiExpectNear(T * innerBefore, anchor, 1e-12);
  // Every product in a list, nested ones too, at T x its old place; the father in no list stays.
  KORSiFiExpectNear(before[0], Absolute(assembly), 0.);
  KORSiFiExpectNear(T * before[1], Absolute(top), 1e-12);
  KORSiFiExpectNear(T * before[2], Absolute(child), 1e-12);
  KORSiFiExpectNear(T * before[3], Absolute(deep), 1e-12);
  EXPECT_EQ(Writes(top), writes[0] + 1);
  EXPECT_EQ(Writes(child), writes[1] + 1);
  EXPECT_EQ(Writes(deep), writes[2] + 1);
  // The stored entries did not change: the group moved rigidly with anchor 0.
  KORMathTransformation place;
  shuttle->GetItemPosition(place, 0, 1);
  KORSiFiExpectNear(Absolute(child), place, 1e-12);
}

TEST_F(KORSiFiShuttleMoveTest, RestoreAfterAFinishedMovePutsEveryPositionBackExactly)
{
  KORISelectMove3D_var move(shuttle.GetPointer());
  const KORMathTransformation T = TestMove();
  const std::vector<KORMathTransformation> locals{LocalPlace(top), LocalPlace(child), LocalPlace(deep)};
  move->BeginMove(&T);
  move->Move(&T);
  move->EndMove(&T);
  // Saving twice keeps the first place: the shuttle, two products, the nested shuttle.
  drivable->SavePosition(top);
  EXPECT_EQ(drivable->GetSavedCount(), 4);
  drivable->RestorePositions();
  EXPECT_EQ(drivable->GetSavedCount(), 0);
  KORMathTransformation anchor;
  shuttle->GetAnchor(anchor, 0);
  KORSiFiExpectNear(anchorBefore, anchor, 0.);
  inner->GetAnchor(anchor, 0);
  KORSiFiExpectNear(innerBefore, anchor, 0.);
  KORSiFiExpectNear(locals[0], LocalPlace(top), 0.);
  KORSiFiExpectNear(locals[1], LocalPlace(child), 0.);
  KORSiFiExpectNear(locals[2], LocalPlace(deep), 0.);
}

TEST_F(KORSiFiShuttleMoveTest, RestoreDuringAMovePutsEveryPositionBackExactly)
{
  KORISelectMove3D_var move(shuttle.GetPointer());
  const KORMathTransformation T = TestMove();
  const std::vector<KORMathTransformation> locals{LocalPlace(top), LocalPlace(child), LocalPlace(deep)};
  move->BeginMove(&T);
  move->Move(&T);
  // Cancelled before the end: the model comes back as it was and no move is left open.
  drivable->RestorePositions();
  EXPECT_EQ(drivable->GetMoving(), 0);
  EXPECT_EQ(KORSiFiShuttle_SiDrivableObject::Of(inner)->GetMoving(), 0);
  KORMathTransformation anchor;
  shuttle->GetAnchor(anchor, 0);
  KORSiFiExpectNear(anchorBefore, anchor, 0.);
  inner->GetAnchor(anchor, 0);
  KORSiFiExpectNear(innerBefore, anchor, 0.);
  KORSiFiExpectNear(locals[0], LocalPlace(top), 0.);
  KORSiFiExpectNear(locals[1], LocalPlace(child), 0.);
  KORSiFiExpectNear(locals[2], LocalPlace(deep), 0.);
}

TEST_F(KORSiFiShuttleMoveTest, EndMoveWithTheIdentityChangesNothingAndStaysMoving)
{
  KORISelectMove3D_var move(shuttle.GetPointer());
  const KORMathTransformation T = TestMove();
  const KORMathTransformation identity;
  move->BeginMove(&T);
  move->Move(&T);
  move->EndMove(&identity);
  // Kept as the host does it: the shuttle is drawn back at its base and "moving" stays set.
  EXPECT_EQ(drivable->GetMoving(), 1);
  KORSiFiExpectNear(anchorBefore, drivable->GetDrawnFrame(), 1e-12);
  KORMathTransformation anchor;
  shuttle->GetAnchor(anchor, 0);
  KORSiFiExpectNear(anchorBefore, anchor, 0.);
  KORSiFiExpectNear(before[1], Absolute(top), 0.);
  KORSiFiExpectNear(before[1], Drawn(top), 1e-9);
}

TEST_F(KORSiFiShuttleMoveTest, StateValueReadThenWrittenChangesNothing)
{
  KORIASiSiDrivableObject_var state(shuttle.GetPointer());
  ASSERT_TRUE(state);
  short count = 0, index = 0, size = 0;
  int type = 0;
  KORUnicodeString name;
  state->GetNbStateValues(count);
  state->GetStateValueName(1, name);
  state->GetStateValueIndex(KORUnicodeString("Position"), index);
  state->GetStateValueType(1, type);
  state->GetStateValueSize(1, size);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(name, KORUnicodeString("Position"));
  EXPECT_EQ(index, 1);
  EXPECT_EQ(type, 3);
  EXPECT_EQ(size, 24);
  std::array<double, 24> value{};
  ASSERT_EQ(state->GetStateValue(1, value.data(), 24), S_OK);
  double anchorCoefficients[12];
  anchorBefore.GetCoef(anchorCoefficients);
  for (int i = 0; i < 12; ++i)
  {
    EXPECT_EQ(value[i], anchorCoefficients[i]);
    // Without a controller the axis repeats the frame.
    EXPECT_EQ(value[12 + i], value[i]);
  }
  state->SetStateValue(1, value.data(), 24);
  KORMathTransformation anchor;
  shuttle->GetAnchor(anchor, 0);
  KORSiFiExpectNear(anchorBefore, anchor, 0.);
  KORSiFiExpectNear(before[1], Absolute(top), 0.);
  KORSiFiExpectNear(before[1], Drawn(top), 1e-12);
  KORSiFiExpectNear(anchorBefore, drivable->GetDrawnFrame(), 0.);
}

TEST_F(KORSiFiShuttleMoveTest, ControllerDrivesTheShuttleAndReceivesItsAxis)
{
  auto* controller = new KORSiMuManipController;
  controller->SetObject(shuttle);
  EXPECT_EQ(drivable->GetController(), controller);
  EXPECT_EQ(KORSiMuManipController::GetManipController(shuttle), controller);
  // The compass snapped on anchor 0 (the dialog's snap): the move is measured from it.
  KORSiFiShuttle_3DCompassSnap::Of(shuttle)->SetSelectedAnchor(0);
  const KORMathTransformation T = TestMove();
  controller->BeginManipulation(&T);
  controller->Step(&T);
  controller->EndManipulation(&T);
  KORMathTransformation anchor;
  shuttle->GetAnchor(anchor, 0);
  KORSiFiExpectNear(T * anchorBefore, anchor, 1e-12);
  KORSiFiExpectNear(T * before[3], Absolute(deep), 1e-12);
  std::array<double, 24> value{};
  KORIASiSiDrivableObject_var(shuttle.GetPointer())->GetStateValue(1, value.data(), 24);
  KORMathAxis axis;
  controller->GetPosition(axis);
  EXPECT_NEAR(value[21], axis.GetOrigin().GetX(), 1e-12);
  controller->Release();
  EXPECT_EQ(drivable->GetController(), nullptr);
}

TEST_F(KORSiFiShuttleMoveTest, AttachedManipulatorTakesTheAxisOfTheAnchorNearestTheOrigin)
{
  // Anchor 1 is put near the origin, anchor 0 is far from it: the snap of the attach chooses 1.
  const KORMathTransformation near1 =
    KORMathTransformation(KORMathVector(0.2, -0.1, 0.3)) *
    KORMathTransformation(0.4, KORMathLine(KORMathPoint(), KORMathVector(1, -2, 2)));
  KORMathTransformation anchorInverse;
  ASSERT_TRUE(anchorBefore.Inverse(anchorInverse));
  ASSERT_GT(anchorBefore.GetVector().Norm(), 2 * near1.GetVector().Norm());
  shuttle->SetAnchor(anchorInverse * near1, -1);
  auto* controller = new KORSiMuManipController;
  controller->SetObject(shuttle);
  ASSERT_EQ(drivable->GetController(), controller);
  EXPECT_EQ(KORSiFiShuttle_3DCompassSnap::Of(shuttle)->GetSelectedAnchor(), 1);
  const KORMathAxis expected = near1 * KORMathAxis();
  const KORMathAxis& axis = drivable->GetManipulatorAxis();
  EXPECT_NEAR((axis.GetOrigin() - expected.GetOrigin()).Norm(), 0., 1e-12);
  EXPECT_NEAR((axis.GetFirstDirection() - expected.GetFirstDirection()).Norm(), 0., 1e-12);
  EXPECT_NEAR((axis.GetThirdDirection() - expected.GetThirdDirection()).Norm(), 0., 1e-12);
  controller->Release();
}

// A father, its child and its grandchild all in the shuttle, the child listed before its father and
// the grandchild in a second list with the father again: each ends at T x its old place; only the
// father's place is written, once, the others follow it.
TEST_F(KORSiFiShuttleDrivingTest, ProductsUnderAFatherInTheSameMoveAreMovedOnce)
{
  KORFeature* father = Product("Father", DriveTilted, KORMathPoint(), 1.);
  KORFeature* child = Product("Child", KORMathTransformation(KORMathVector(1, -2, 0.5)) *
                                         KORMathTransformation(0.9, KORMathLine(KORMathPoint(), KORMathVector(0, 1, 1))),
                              KORMathPoint(), 0.5, father);
  KORFeature* grandchild =
    Product("Grandchild", KORMathTransformation(KORMathVector(0, 3, -1)), KORMathPoint(), 0.25, child);
  KORISiShuttle_var shuttle = Shuttle(List({child, father}));
  shuttle->AddProductList(List({grandchild, father}));
  KORSiFiShuttle_SiDrivableObject* drivable = KORSiFiShuttle_SiDrivableObject::Of(shuttle);
  ASSERT_NE(drivable, nullptr);
  const std::vector<KORFeature*> products{father, child, grandchild};
  std::vector<KORMathTransformation> before;
  std::vector<int> writes;
  for (KORFeature* product : products)
  {
    before.push_back(Absolute(product));
    writes.push_back(KORSiMuProduct::Of(product)->GetPositionWriteCount());
  }
  const auto drawn = [&](size_t iIndex) {
    KORMathTransformation matrix;
    for (size_t i = 0; i <= iIndex; ++i)
      matrix = matrix * Drawn(products[i]);
    return matrix;
  };
  KORISelectMove3D_var move(shuttle.GetPointer());
  const KORMathTransformation T = TestMove();
  const KORMathTransformation half(0.5, KORMathLine(KORMathPoint(3, -1, 2), KORMathVector(2, 1, -1)));
  move->BeginMove(&half);
  move->Move(&half);
  for (size_t i = 0; i < products.size(); ++i)
    KORSiFiExpectNear(half * before[i], drawn(i), 1e-9);
  move->Move(&T);
  move->EndMove(&T);
  for (size_t i = 0; i < products.size(); ++i)
  {
    KORSiFiExpectNear(T * before[i], drawn(i), 1e-9);
    KORSiFiExpectNear(T * before[i], Absolute(products[i]), 1e-12);
  }
  EXPECT_EQ(KORSiMuProduct::Of(father)->GetPositionWriteCount(), writes[0] + 1);
  EXPECT_EQ(KORSiMuProduct::Of(child)->GetPositionWriteCount(), writes[1]);
  EXPECT_EQ(KORSiMuProduct::Of(grandchild)->GetPositionWriteCount(), writes[2]);
  // A cancel puts the father back, and the others with it.
  drivable->RestorePositions();
  for (size_t i = 0; i < products.size(); ++i)
    KORSiFiExpectNear(before[i], Absolute(products[i]), 1e-12);
}

TEST_F(KORSiFiShuttleMoveTest, AxisOnlyMovesTheSelectedAnchorAlone)
{
  shuttle->SetAnchor(KORMathTransformation(KORMathVector(0, 0, 1)), -1);
  drivable->SetAxisOnlyMode(1);
  // The compass drives it: a move starts from the selected anchor as stored.
  auto* controller = new KORSiMuManipController;
  controller->SetObject(shuttle);
  KORSiFiShuttle_3DCompassSnap* snap = KORSiFiShuttle_3DCompassSnap::Of(shuttle);
  ASSERT_NE(snap, nullptr);
  KORISelectMove3D_var move(shuttle.GetPointer());
  const KORMathTransformation T = TestMove();
  // Anchor 0: it moves, the products stay, their entries follow the new anchor.
  snap->SetSelectedAnchor(0);
  move->BeginMove(&T);
  move->EndMove(&T);
  KORMathTransformation anchor;
  shuttle->GetAnchor(anchor, 0);
  KORSiFiExpectNear(T * anchorBefore, anchor, 1e-12);
  KORSiFiExpectNear(before[1], Absolute(top), 0.);
  KORSiFiExpectNear(before[3], Absolute(deep), 0.);
  KORMathTransformation place;
  shuttle->GetItemPosition(place, 0, 0);
  KORSiFiExpectNear(before[1], place, 1e-12);
  // Anchor 1: only it changes, relative to anchor 0 as stored.
  const KORMathTransformation anchor0 = anchor;
  snap->SetSelectedAnchor(1);
  move->BeginMove(&T);
  move->EndMove(&T);
  shuttle->GetAnchor(anchor, 1);
  KORSiFiExpectNear(T * KORMathTransformation(KORMathVector(0, 0, 1)), anchor, 1e-12);
  shuttle->GetAnchor(anchor, 0);
  KORSiFiExpectNear(anchor0, anchor, 0.);
  KORSiFiExpectNear(before[1], Absolute(top), 0.);
  // No anchor selected: nothing moves.
  snap->SetSelectedAnchor(-1);
  move->BeginMove(&T);
  move->EndMove(&T);
  shuttle->GetAnchor(anchor, 0);
  KORSiFiExpectNear(anchor0, anchor, 0.);
  controller->Release();
}

TEST_F(KORSiFiShuttleDrivingTest, BadInputTableChangesNothing)
{
  KORFeature* p = Product("P", DriveTilted, KORMathPoint(), 1.);
  KORISiShuttle_var shuttle = Shuttle(List({p}));
  KORSiFiShuttle_SiDrivableObject* drivable = KORSiFiShuttle_SiDrivableObject::Of(shuttle);
  ASSERT_NE(drivable, nullptr);
  KORMathTransformation anchorBefore;
  shuttle->GetAnchor(anchorBefore, 0);
  std::array<double, 24> value{};
  value.fill(7.);
  std::array<double, 24> out{};
  out.fill(-1.);
  struct Case
  {
    const char* what;
    int index;
    const double* values;
    int count;
  };
  const Case cases[] = {{"short value", 1, value.data(), 23},
                        {"no value", 1, nullptr, 24},
                        {"unknown index", 2, value.data(), 24},
                        {"index 0", 0, value.data(), 24}};
  for (const Case& c : cases)
  {
    EXPECT_EQ(drivable->SetStateValue(c.index, c.values, c.count), 0) << c.what;
    EXPECT_EQ(drivable->GetStateValue(c.index, c.values ? out.data() : nullptr, c.count), 0) << c.what;
    EXPECT_EQ(drivable->GetSavedCount(), 0) << c.what;
    EXPECT_EQ(drivable->GetMoving(), 0) << c.what;
  }
  for (double v : out)
    EXPECT_EQ(v, -1.);
  // A product deleted from the document leaves its list: the move goes on without it.
  KORFeature* gone = Product("Gone", KORMathTransformation(KORMathVector(3, 0, 0)), KORMathPoint(), 1.);
  KORISiList* list = shuttle->GetProductList(0);
  list->AddObject(gone, 0, 1);
  list->Release();
  gone->AddRef();
  _document->RemoveFeature(gone);
  const KORMathTransformation T = TestMove();
  KORISelectMove3D_var move(shuttle.GetPointer());
  move->BeginMove(&T);
  move->EndMove(&T);
  KORSiFiExpectNear(T * DriveTilted, Absolute(p), 1e-12);
  EXPECT_EQ(KORSiMuProduct::Of(gone)->GetPositionWriteCount(), 0);
  gone->Release();
  // Null transformations move nothing.
  KORMathTransformation anchor;
  shuttle->GetAnchor(anchor, 0);
  move->BeginMove(nullptr);
  move->Move(nullptr);
  move->EndMove(nullptr);
  KORMathTransformation still;
  shuttle->GetAnchor(still, 0);
  KORSiFiExpectNear(anchor, still, 0.);
  // An item past its list, or a list past the shuttle's, is the identity.
  KORMathTransformation place(KORMathVector(1, 1, 1));
  KORSiFiShuttle_SiShuttle::Of(shuttle)->GetRelativeItemPosition(place, 0, 5);
  EXPECT_TRUE(place.IsIdentity(0.));
}
} // namespace
