#include "../ShuttleCommand/KORSiFiShuttleCommandFixture.h"

#include "KOR3DAxisRep.h"
#include "KOR3DBagRep.h"
#include "KOR3DBoundingSphere.h"
#include "KOR3DCustomRep.h"
#include "KOR3DFixedArrowGP.h"
#include "KORI3DCompassSnap.h"
#include "KORI3DGeoVisu.h"
#include "KORIEdit.h"
#include "KORINavigateObject.h"
#include "KORISiTemporaryObject.h"
#include "KORListValKORUnicodeString.h"
#include "KORMathAxis.h"
#include "KORSiFiShuttle_3DCompassSnap.h"
#include "KORSiFiShuttle_SiDrivableObject.h"
#include "KORSiMuModelEvents.h"
#include "LifeCycleObject.h"

#include <memory>

namespace
{
KOR4x4Matrix KORSiFiMatrixOf(const KORMathTransformation& iT)
{
  double coef[12];
  iT.GetCoef(coef);
  return KOR4x4Matrix::FromCoefficients(coef);
}

double KORSiFiDistance(const KORMathPoint& iA, const KORMathPoint& iB)
{
  return (iA - iB).Norm();
}

class KORSiFiShuttleBehavioursTest : public KORSiFiShuttleCommandFixture
{
protected:
  KORSiFiShuttleBehavioursTest()
  {
    _list = List("Engine", 1, {_a, _b});
    _shuttle = Shuttle(_list);
  }
  ~KORSiFiShuttleBehavioursTest() override
  {
    _shuttle = nullptr;
    _list = nullptr;
  }
  // Anchors 1 and 2, stored relative to anchor 0.
  void AddTwoAnchors()
  {
    _shuttle->SetAnchor(_relative1, -1);
    _shuttle->SetAnchor(_relative2, -1);
  }
  KORMathTransformation Anchor(int iIndex)
  {
    KORMathTransformation anchor;
    _shuttle->GetAnchor(anchor, iIndex);
    return anchor;
  }

  KORFeature* _a = Product("Product.A", Tilted(0.4, 10., -3., 7.));
  KORFeature* _b = Product("Product.B", Tilted(-1.1, -4., 6., 2.5), 2.);
  KORFeature* _outsider = Product("Product.C", Tilted(0.8, 1., 1., 1.));
  KORISiList_var _list;
  KORISiShuttle_var _shuttle;
  const KORMathTransformation _relative1 = Tilted(0.5, 40., 4., 0.);
  const KORMathTransformation _relative2 = Tilted(-0.5, 40., -4., 0.);
};
} // namespace

// The bag sits at anchor 0 with its arrows and sphere; the other anchors' axes are drawn, relative to
// anchor 0, only while the axes are visible. The representation given is kept with the shuttle.
TEST_F(KORSiFiShuttleBehavioursTest, TheBagShowsAnchor0AndTheVisibleAxes)
{
  ASSERT_TRUE(_shuttle);
  AddTwoAnchors();
  for (const int visible : {0, 1})
  {
    _shuttle->SetAxisVisibility(visible);
    KORI3DGeoVisu_var visu(static_cast<KORBaseUnknown*>(_shuttle));
    ASSERT_TRUE(visu);
    std::unique_ptr<KORRep> rep(visu->BuildRep());
    auto* bag = dynamic_cast<KOR3DBagRep*>(rep.get());
    ASSERT_NE(bag, nullptr);
    EXPECT_TRUE(bag->GetMatrix() == KORSiFiMatrixOf(Anchor(0)));
    std::vector<const KORRep*> children;
    bag->ListChildren(children);
    ASSERT_EQ(children.size(), visible ? 3u : 1u);
    const auto* arrows = dynamic_cast<const KOR3DCustomRep*>(children[0]);
    ASSERT_NE(arrows, nullptr);
    ASSERT_EQ(arrows->GetGPCount(), 3);
    const char* const labels[3] = {"x", "y", "z"};
    const uint32_t words[3] = {0xf4014000u, 0xf4014000u, 0xf6014000u};
    for (int i = 0; i < 3; ++i)
    {
      const auto* arrow = dynamic_cast<const KOR3DFixedArrowGP*>(arrows->GetGP(i));
      ASSERT_NE(arrow, nullptr);
      EXPECT_EQ(arrow->GetLabel(), labels[i]);
      EXPECT_EQ(arrow->GetDirection()[i], 1.f);
      EXPECT_EQ(arrow->GetOrigin(), (std::array<float, 3>{0.f, 0.f, 0.f}));
      EXPECT_EQ((std::array<int, 3>{arrow->GetSize(), arrow->GetOption1(), arrow->GetOption2()}),
                (std::array<int, 3>{8, 2, 0}));
      EXPECT_EQ(arrows->GetGraphicPrimitiveAttribut(i)->GetWord(0), words[i]);
      EXPECT_EQ(arrows->GetGraphicPrimitiveAttribut(i)->GetWord(1), 255u);
    }
    const auto* sphere = dynamic_cast<const KOR3DBoundingSphere*>(arrows->GetBoundingElement());
    ASSERT_NE(sphere, nullptr);
    EXPECT_EQ(sphere->GetRadius(), 0.f);
    EXPECT_EQ(sphere->GetThirdSize(), 8.f);
    if (visible)
    {
      for (int i = 1; i <= 2; ++i)
      {
        const auto* axes = dynamic_cast<const KOR3DAxisRep*>(children[static_cast<size_t>(i)]);
        ASSERT_NE(axes, nullptr);
        EXPECT_TRUE(axes->GetMatrix() == KORSiFiMatrixOf(i == 1 ? _relative1 : _relative2));
        EXPECT_EQ(axes->GetAxisType(), 3);
        EXPECT_EQ(axes->GetLabel(0), "");
      }
    }
  }
  KORI3DGeoVisu_var first(static_cast<KORBaseUnknown*>(_shuttle));
  KORRep* given = first->GiveRep();
  ASSERT_NE(given, nullptr);
  KORI3DGeoVisu_var again(static_cast<KORBaseUnknown*>(_shuttle));
  EXPECT_EQ(again->GetRep(), given);
  // A shuttle without anchors is an empty bag.
  KORFeature* bare = _document->CreateFeature("SHUTTLE", "Bare");
  KORI3DGeoVisu_var bareVisu(static_cast<KORBaseUnknown*>(bare));
  ASSERT_TRUE(bareVisu);
  std::unique_ptr<KORRep> empty(bareVisu->BuildRep());
  std::vector<const KORRep*> none;
  empty->ListChildren(none);
  EXPECT_TRUE(none.empty());
}

// Where the compass snaps: on the nearest anchor (ties to the lower index), when dropped on the
// shuttle, or on one of its products outside axis-only mode; elsewhere it is left alone.
TEST_F(KORSiFiShuttleBehavioursTest, TheCompassSnapsOnTheNearestAnchor)
{
  ASSERT_TRUE(_shuttle);
  AddTwoAnchors();
  KORSiFiShuttle_3DCompassSnap* snap = KORSiFiShuttle_3DCompassSnap::Of(_shuttle);
  ASSERT_NE(snap, nullptr);
  EXPECT_EQ(snap->GetSelectedAnchor(), -1);
  KORI3DCompassSnap_var snapItf(static_cast<KORBaseUnknown*>(_shuttle));
  ASSERT_TRUE(snapItf);
  KORSiFiShuttle_SiDrivableObject* drivable = KORSiFiShuttle_SiDrivableObject::Of(_shuttle);
  ASSERT_NE(drivable, nullptr);

  const KORMathPoint at1 = (Anchor(0) * _relative1) * KORMathPoint();
  const KORMathPoint at2 = (Anchor(0) * _relative2) * KORMathPoint();
  const KORMathPoint midway((at1.GetX() + at2.GetX()) / 2, (at1.GetY() + at2.GetY()) / 2,
                            (at1.GetZ() + at2.GetZ()) / 2);
  ASSERT_NEAR(KORSiFiDistance(midway, at1), KORSiFiDistance(midway, at2), 1e-12);
  const KORMathPoint nearAnchor0 = Anchor(0) * KORMathPoint(0.1, 0., 0.);
  struct Case
  {
    const char* what;
    KORPathElement path;
    int axisOnly;
    KORMathPoint dropped;
    int answer;
    int selected;
  };
  const Case cases[] = {
    {"shuttle, near anchor 2", PathTo({_shuttle}), 0, at2, 0, 2},
    {"shuttle, midway between 1 and 2", PathTo({_shuttle}), 0, midway, 0, 1},
    {"shuttle in axis-only mode", PathTo({_shuttle}), 1, at1, 0, 1},
    {"product, near anchor 0", PathTo({_a}), 0, nearAnchor0, 0, 0},
    {"product in axis-only mode", PathTo({_b}), 1, at2, 1, -7},
    {"product of no shuttle", PathTo({_outsider}), 0, at2, 1, -7},
  };
  for (const Case& c : cases)
  {
    drivable->SetAxisOnlyMode(c.axisOnly);
    snap->SetSelectedAnchor(-7);
    KORMathAxis axis(c.dropped, KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.), KORMathVector(0., 0., 1.));
    const KORMathAxis before = axis;
    EXPECT_EQ(snapItf->SnapCompass(&const_cast<KORPathElement&>(c.path), &axis), c.answer) << c.what;
    EXPECT_EQ(snap->GetSelectedAnchor(), c.selected) << c.what;
    if (c.answer != 0)
    {
      EXPECT_EQ(KORSiFiDistance(axis.GetOrigin(), before.GetOrigin()), 0.) << c.what;
      continue;
    }
    const KORMathTransformation frame =
      c.selected == 0 ? drivable->GetReferencePosition() : Anchor(0) * Anchor(c.selected);
    const KORMathAxis expected = frame * KORMathAxis();
    EXPECT_NEAR(KORSiFiDistance(axis.GetOrigin(), expected.GetOrigin()), 0., 1e-12) << c.what;
    EXPECT_NEAR((axis.GetFirstDirection() - expected.GetFirstDirection()).Norm(), 0., 1e-12) << c.what;
    EXPECT_NEAR((axis.GetSecondDirection() - expected.GetSecondDirection()).Norm(), 0., 1e-12) << c.what;
  }
  drivable->SetAxisOnlyMode(0);
  // No pick, a pick that searches nothing, no axis.
  KORMathAxis axis;
  EXPECT_EQ(snapItf->SnapCompass(nullptr, &axis), 1);
  EXPECT_EQ(snapItf->SnapCompass(_a, &axis), 1);
  KORPathElement onShuttle = PathTo({_shuttle});
  EXPECT_EQ(snapItf->SnapCompass(&onShuttle, nullptr), 0);
}

// An edit starts the "SimulationMove" command on the shuttle; without the header, a shuttle in the
// path, or a command made, nothing starts and no shuttle is left waiting.
TEST_F(KORSiFiShuttleBehavioursTest, EditStartsTheShuttleCommandOnTheShuttle)
{
  ASSERT_TRUE(_shuttle);
  KORIEdit_var edit(static_cast<KORBaseUnknown*>(_shuttle));
  ASSERT_TRUE(edit);
  KORPathElement path = PathTo({_shuttle});
  EXPECT_EQ(edit->Activate(&path), nullptr);
  EXPECT_EQ(KORSiFiShuttleCommand::_Argument, nullptr);
  {
    KORCommandHeader failing("SimulationMove", +[]() -> KORCommand* { return nullptr; });
    EXPECT_EQ(edit->Activate(&path), nullptr);
    EXPECT_EQ(KORSiFiShuttleCommand::_Argument, nullptr);
  }
  _header = std::make_unique<KORCommandHeader>("SimulationMove", "KORFittingSimulation", "KORSiFiShuttleCommand");
  KORPathElement elsewhere = PathTo({_a});
  EXPECT_EQ(edit->Activate(&elsewhere), nullptr);
  auto* command = static_cast<KORSiFiShuttleCommand*>(edit->Activate(&path));
  ASSERT_NE(command, nullptr);
  ASSERT_NE(KORSiFiShuttleCommand::_Argument, nullptr);
  EXPECT_EQ(KORSiFiShuttleCommand::_Argument->GetImpl(0), _shuttle->GetImpl(0));
  Loop().Run();
  EXPECT_EQ(KORSiFiShuttleCommand::_Argument, nullptr);
  ASSERT_NE(command->GetCreatedShuttle(), nullptr);
  EXPECT_EQ(command->GetCreatedShuttle()->GetImpl(0), _shuttle->GetImpl(0));
  EXPECT_EQ(MemberCount("SHUTTLE"), 1);
  Post(KORUserEvent::OK, "ShuttleEdition");
  // Without a path, the edited shuttle itself.
  command = static_cast<KORSiFiShuttleCommand*>(edit->Activate(nullptr));
  ASSERT_NE(command, nullptr);
  Loop().Run();
  EXPECT_EQ(command->GetCreatedShuttle()->GetImpl(0), _shuttle->GetImpl(0));
  Post(KORUserEvent::Cancel, "ShuttleEdition");
}

// Removing a shuttle alone takes its temporary, unsearchable lists with it and keeps the others; the
// tree shows nested shuttles and searchable lists of types other than 3 and 4.
TEST_F(KORSiFiShuttleBehavioursTest, RemovalAndNavigationFollowTheProductLists)
{
  ASSERT_TRUE(_shuttle);
  KORISiList_var madeForIt = List("", 2, {_outsider});
  KORISiTemporaryObject_var temporary(madeForIt);
  ASSERT_TRUE(temporary);
  temporary->SetTemporary(1);
  KORISiList_var namedTemporary = List("Named", 1, {});
  KORISiTemporaryObject_var(namedTemporary)->SetTemporary(1);
  KORISiList_var hidden = List("Hidden", 3, {});
  KORISiShuttle_var nested = Shuttle(List("Inner", 1, {}));
  _shuttle->AddProductList(madeForIt);
  _shuttle->AddProductList(namedTemporary);
  _shuttle->AddProductList(hidden);
  _shuttle->AddProductList(KORISiList_var(static_cast<KORBaseUnknown*>(nested)));

  KORINavigateObject_var navigate(static_cast<KORBaseUnknown*>(_shuttle));
  ASSERT_TRUE(navigate);
  std::unique_ptr<KORListValKORUnicodeString> names(navigate->GetIdentificators());
  ASSERT_EQ(names->Size(), 1);
  EXPECT_EQ((*names)[1], _shuttle->GetShuttleName());
  std::unique_ptr<KORListValKORBaseUnknown_var> children(navigate->GetChildren());
  ASSERT_NE(children, nullptr);
  std::vector<KORBaseUnknown*> shown;
  for (const KORBaseUnknown_var& child : *children)
    shown.push_back(child->GetImpl(0));
  EXPECT_EQ(shown, (std::vector<KORBaseUnknown*>{_list->GetImpl(0), namedTemporary->GetImpl(0), nested->GetImpl(0)}));

  KORISiShuttle_var onlyHidden = Shuttle(hidden);
  KORINavigateObject_var hiddenNavigate(static_cast<KORBaseUnknown*>(onlyHidden));
  EXPECT_EQ(hiddenNavigate->GetChildren(), nullptr);

  const int lists = MemberCount(KORSiLaList_SiList::LateType);
  KORFeature* removedShuttle = static_cast<KORFeature*>(_shuttle->GetImpl(0));
  KORFeature* removedList = static_cast<KORFeature*>(madeForIt->GetImpl(0));
  LifeCycleObject_var removal(static_cast<KORBaseUnknown*>(_shuttle));
  ASSERT_TRUE(removal);
  removal->remove(0);
  EXPECT_EQ(removedShuttle->GetDocument(), nullptr);
  EXPECT_EQ(removedList->GetDocument(), nullptr);
  EXPECT_EQ(MemberCount(KORSiLaList_SiList::LateType), lists - 1);
  EXPECT_NE(static_cast<KORFeature*>(namedTemporary->GetImpl(0))->GetDocument(), nullptr);
  EXPECT_NE(static_cast<KORFeature*>(_list->GetImpl(0))->GetDocument(), nullptr);
}
