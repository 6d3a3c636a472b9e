#include "KORSiFiShuttleCommandFixture.h"

#include "KORDlgFrame.h"
#include "KORDlgRadioButton.h"
#include "KORISiExperiment.h"
#include "KORISiExperimentFactory.h"
#include "KORISiTemporaryObject.h"
#include "KORISpecAttrKey.h"
#include "KORMathAxis.h"
#include "KORSiFiShuttleDialog.h"
#include "KORSiFiShuttle_3DCompassSnap.h"
#include "KORSiFiShuttle_SiDrivableObject.h"
#include "KORSiMuInitCommand.h"
#include "KORSiMuManipController.h"
#include "KORSiMuServices.h"

#include <cmath>

namespace
{
// The values of a list attribute of doubles, in order.
std::vector<double> KORSiFiDoublesOf(KORFeature* iFeature, const char* iName)
{
  std::vector<double> values;
  KORISpecAttrKey* key = iFeature ? iFeature->GetAttrKey(iName) : nullptr;
  if (!key)
    return values;
  for (int i = 1; i <= iFeature->GetListSize(key); ++i)
    values.push_back(iFeature->GetDouble(key, i));
  key->Release();
  return values;
}

KORFeature* KORSiFiFeatureOf(KORBaseUnknown* iObject)
{
  KORBaseUnknown* implementation = iObject ? iObject->GetImpl(0) : nullptr;
  return implementation && implementation->IsAKindOf("KORFeature") ? static_cast<KORFeature*>(implementation)
                                                                   : nullptr;
}

// The first member of that type, by query of the document.
KORFeature* KORSiFiFirstOfType(KORFeatureDocument* iDocument, const char* iType)
{
  KORListValKORBaseUnknown_var members;
  iDocument->ListMembersHere(nullptr, members);
  for (const KORBaseUnknown_var& member : members)
    if (KORFeature* feature = KORSiFiFeatureOf(member); feature && feature->GetType() == KORUnicodeString(iType))
      return feature;
  return nullptr;
}

std::vector<std::string> KORSiFiNamesOf(const std::vector<KORBaseUnknown*>& iObjects)
{
  std::vector<std::string> names;
  for (KORBaseUnknown* object : iObjects)
    names.push_back(KORSiFiFeatureOf(object) ? KORSiFiFeatureOf(object)->GetName().GetText() : std::string("?"));
  return names;
}

class KORSiFiShuttleCommandTest : public KORSiFiShuttleCommandFixture
{
protected:
  // A command started by its header, with two products picked into its shuttle.
  KORSiFiShuttleCommand* StartWithProducts()
  {
    KORSiFiShuttleCommand* command = StartByHeader();
    if (!command || !command->GetDialog())
      return nullptr;
    EXPECT_EQ(command->OfferPick(PathTo({_a}), nullptr), 1);
    EXPECT_EQ(command->OfferPick(PathTo({_b}), nullptr), 1);
    return command;
  }
  // Three compass steps and the end of a move, by the manipulation controller.
  void MoveShuttle(KORISiShuttle* iShuttle, KORSiMuManipController& ioController)
  {
    ioController.SetObject(iShuttle);
    const KORMathTransformation step = Tilted(0.3, 0.5, -1., 2.);
    ioController.BeginManipulation(&step);
    ioController.Step(&step);
    const KORMathTransformation further = Tilted(0.6, 1., -2., 4.);
    ioController.Step(&further);
    const KORMathTransformation end = Tilted(std::acos(-1.) / 2, 4., 5., 6.);
    ioController.EndManipulation(&end);
  }

  KORFeature* _a = Product("Product.A", Tilted(0.4, 10., -3., 7.));
  KORFeature* _b = Product("Product.B", Tilted(-1.1, -4., 6., 2.5), 2.);
};
} // namespace

// The command made by name creates a shuttle of the picked products, named in the dialog; after OK
// its "Products", "Anchor" and "Positions" come back the same from the document's file.
TEST_F(KORSiFiShuttleCommandTest, MadeByNameCreatesAShuttleThatSurvivesSaveAndLoad)
{
  const int stepsBefore = _document->GetUndoStepCount();
  KORSiFiShuttleCommand* command = StartWithProducts();
  ASSERT_NE(command, nullptr);
  KORISiShuttle* shuttle = command->GetCreatedShuttle();
  ASSERT_NE(shuttle, nullptr);
  EXPECT_EQ(MemberCount("SHUTTLE"), 1);
  KORISiList_var first(shuttle->GetProductList(0));
  if (first)
    first->Release();
  EXPECT_EQ(ObjectsOf(first), (std::vector<KORBaseUnknown*>{_a, _b}));
  Post(KORUserEvent::Modify, "NameEditor", "Gearbox");
  EXPECT_EQ(shuttle->GetShuttleName().GetText(), "Gearbox");
  Post(KORUserEvent::OK, "ShuttleEdition");
  EXPECT_EQ(Loop().FindCommand("KORSiFiShuttleCommand"), nullptr);
  EXPECT_EQ(Loop().GetFailures(), std::vector<std::string>{});
  // One step of the undo record holds the whole command.
  EXPECT_EQ(_document->GetUndoStepCount(), stepsBefore + 1);
  KORFeature* saved = KORSiFiFirstOfType(_document, "SHUTTLE");
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(KORSiFiDoublesOf(saved, "Anchor").size(), 12u);
  EXPECT_EQ(KORSiFiDoublesOf(saved, "Positions").size(), 24u);

  const std::vector<unsigned char> bytes = _document->SaveToBytes();
  auto* loaded = new KORSiFiCommandDocument();
  ASSERT_EQ(loaded->LoadFromBytes(bytes.data(), bytes.size()), 0);
  KORFeature* read = KORSiFiFirstOfType(loaded, "SHUTTLE");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetName().GetText(), "Gearbox");
  EXPECT_EQ(KORSiFiDoublesOf(read, "Anchor"), KORSiFiDoublesOf(saved, "Anchor"));
  EXPECT_EQ(KORSiFiDoublesOf(read, "Positions"), KORSiFiDoublesOf(saved, "Positions"));
  KORISiShuttle_var readShuttle(static_cast<KORBaseUnknown*>(read));
  ASSERT_TRUE(readShuttle);
  ASSERT_EQ(readShuttle->GetNbProductLists(), 1);
  KORISiList_var readList(readShuttle->GetProductList(0));
  if (readList)
    readList->Release();
  EXPECT_EQ(KORSiFiNamesOf(ObjectsOf(readList)), (std::vector<std::string>{"Product.A", "Product.B"}));
  readShuttle = nullptr;
  readList = nullptr;
  loaded->Release();
}

// Cancel and the close box put every moved product back exactly, take the new shuttle and its list
// out, and leave the undo record as it was, with nothing to redo.
TEST_F(KORSiFiShuttleCommandTest, CancelAndCloseGiveEverythingBack)
{
  for (const KORUserEvent::Kind ending : {KORUserEvent::Cancel, KORUserEvent::Close})
  {
    const KORMathTransformation a = PositionOf(_a);
    const KORMathTransformation b = PositionOf(_b);
    const int steps = _document->GetUndoStepCount();
    const int lists = MemberCount(KORSiLaList_SiList::LateType);
    const int running = KORSiMuGetRunningCommandCount();
    KORSiFiShuttleCommand* command = StartWithProducts();
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(_editor->GetNoEngine()->GetAvailability(), 0);
    KORSiMuManipController controller;
    MoveShuttle(command->GetCreatedShuttle(), controller);
    ASSERT_FALSE(PositionOf(_a) == a);
    controller.SetObject(nullptr);
    Post(ending, "ShuttleEdition");
    EXPECT_EQ(Loop().FindCommand("KORSiFiShuttleCommand"), nullptr);
    EXPECT_TRUE(PositionOf(_a) == a);
    EXPECT_TRUE(PositionOf(_b) == b);
    EXPECT_EQ(MemberCount("SHUTTLE"), 0);
    EXPECT_EQ(MemberCount(KORSiLaList_SiList::LateType), lists);
    EXPECT_EQ(_document->GetUndoStepCount(), steps);
    EXPECT_EQ(_document->GetRedoStepCount(), 0);
    EXPECT_EQ(_document->IsUndoStepOpen(), 0);
    EXPECT_EQ(_editor->GetNoEngine()->GetAvailability(), 1);
    EXPECT_EQ(KORSiMuGetRunningCommandCount(), running);
  }
}

// OK keeps the moved positions: nothing is restored later.
TEST_F(KORSiFiShuttleCommandTest, OKKeepsTheMovedPositions)
{
  KORSiFiShuttleCommand* command = StartWithProducts();
  ASSERT_NE(command, nullptr);
  KORISiShuttle_var shuttle(command->GetCreatedShuttle());
  KORSiMuManipController controller;
  MoveShuttle(shuttle, controller);
  controller.SetObject(nullptr);
  const KORMathTransformation moved = PositionOf(_a);
  Post(KORUserEvent::OK, "ShuttleEdition");
  EXPECT_TRUE(PositionOf(_a) == moved);
  KORSiFiShuttle_SiDrivableObject* drivable = KORSiFiShuttle_SiDrivableObject::Of(shuttle);
  ASSERT_NE(drivable, nullptr);
  EXPECT_EQ(drivable->GetSavedCount(), 0);
  EXPECT_EQ(MemberCount("SHUTTLE"), 1);
}

// A shuttle stored in _Argument is edited: nothing is created, the argument is taken, and Cancel gives
// its former name back.
TEST_F(KORSiFiShuttleCommandTest, TheArgumentShuttleIsEditedNotCreated)
{
  KORISiShuttle_var shuttle = Shuttle(List("Engine", 1, {_a}));
  ASSERT_TRUE(shuttle);
  const std::string name = shuttle->GetShuttleName().GetText();
  shuttle->AddRef();
  KORSiFiShuttleCommand::_Argument = shuttle;
  KORSiFiShuttleCommand* command = StartByHeader();
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(KORSiFiShuttleCommand::_Argument, nullptr);
  ASSERT_NE(command->GetCreatedShuttle(), nullptr);
  EXPECT_EQ(command->GetCreatedShuttle()->GetImpl(0), shuttle->GetImpl(0));
  EXPECT_EQ(MemberCount("SHUTTLE"), 1);
  Post(KORUserEvent::Modify, "NameEditor", "Renamed");
  EXPECT_EQ(shuttle->GetShuttleName().GetText(), "Renamed");
  Post(KORUserEvent::Cancel, "ShuttleEdition");
  EXPECT_EQ(shuttle->GetShuttleName().GetText(), name);
  EXPECT_EQ(MemberCount("SHUTTLE"), 1);
}

// A list the dialog makes for picked products is temporary until OK keeps it with the shuttle.
TEST_F(KORSiFiShuttleCommandTest, OKKeepsTheListsTheDialogMade)
{
  KORISiShuttle_var shuttle = Shuttle(List("Engine", 1, {_a}));
  ASSERT_TRUE(shuttle);
  shuttle->RemoveProductList(0);
  ASSERT_EQ(shuttle->GetNbProductLists(), 0);
  shuttle->AddRef();
  KORSiFiShuttleCommand::_Argument = shuttle;
  KORSiFiShuttleCommand* command = StartByHeader();
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->OfferPick(PathTo({_b}), nullptr), 1);
  ASSERT_EQ(shuttle->GetNbProductLists(), 1);
  KORISiList_var made(shuttle->GetProductList(0));
  if (made)
    made->Release();
  EXPECT_EQ(ObjectsOf(made), std::vector<KORBaseUnknown*>{_b});
  KORISiTemporaryObject_var temporary(made);
  ASSERT_TRUE(temporary);
  EXPECT_EQ(temporary->IsTemporary(), 1);
  Post(KORUserEvent::OK, "ShuttleEdition");
  EXPECT_EQ(temporary->IsTemporary(), 0);
}

// Without TRQ_FIT the dialog has no anchors frame; with it, "New" adds an anchor at the compass (none
// without a controller), "Delete" removes the selected one, and the check shows or hides the axes.
TEST_F(KORSiFiShuttleCommandTest, AnchorsAreEditedOnlyWithTRQ_FIT)
{
  {
    KORTestEnvironment unset({{"TRQ_FIT", nullptr}});
    KORSiFiShuttleCommand* command = StartWithProducts();
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->GetDialog()->GetAnchorsFrame(), nullptr);
    EXPECT_EQ(Loop().FindCommand("New"), nullptr);
    EXPECT_EQ(Loop().FindCommand("Axises are visible"), nullptr);
    Post(KORUserEvent::Cancel, "ShuttleEdition");
  }
  KORTestEnvironment set({{"TRQ_FIT", "1"}});
  KORSiFiShuttleCommand* command = StartWithProducts();
  ASSERT_NE(command, nullptr);
  ASSERT_NE(command->GetDialog()->GetAnchorsFrame(), nullptr);
  KORISiShuttle* shuttle = command->GetCreatedShuttle();
  Post(KORUserEvent::Activate, "New");
  EXPECT_EQ(shuttle->GetNbAnchors(), 1);

  KORSiMuManipController controller;
  controller.SetObject(shuttle);
  const KORMathAxis compass = Tilted(0.9, 3., -2., 5.) * KORMathAxis();
  controller.SetPosition(compass, nullptr);
  Post(KORUserEvent::Activate, "New");
  ASSERT_EQ(shuttle->GetNbAnchors(), 2);
  KORMathTransformation anchor0, anchor1;
  ASSERT_EQ(shuttle->GetAnchor(anchor0, 0), 1);
  ASSERT_EQ(shuttle->GetAnchor(anchor1, 1), 1);
  // Anchor 1 is stored relative to anchor 0 and lies on the compass.
  const KORMathAxis placed = (anchor0 * anchor1) * KORMathAxis();
  EXPECT_NEAR((placed.GetOrigin() - compass.GetOrigin()).Norm(), 0., 1e-12);
  EXPECT_NEAR((placed.GetFirstDirection() - compass.GetFirstDirection()).Norm(), 0., 1e-12);
  EXPECT_NEAR((placed.GetThirdDirection() - compass.GetThirdDirection()).Norm(), 0., 1e-12);
  KORSiFiShuttle_3DCompassSnap* snap = KORSiFiShuttle_3DCompassSnap::Of(shuttle);
  ASSERT_NE(snap, nullptr);
  EXPECT_EQ(snap->GetSelectedAnchor(), 1);

  Post(KORUserEvent::Activate, "Delete");
  EXPECT_EQ(shuttle->GetNbAnchors(), 1);
  EXPECT_EQ(snap->GetSelectedAnchor(), -1);
  // Nothing selected: nothing removed, anchor 0 least of all.
  Post(KORUserEvent::Activate, "Delete");
  EXPECT_EQ(shuttle->GetNbAnchors(), 1);

  EXPECT_EQ(shuttle->GetAxisVisibility(), 1);
  Post(KORUserEvent::Modify, "Axises are visible", "0");
  EXPECT_EQ(shuttle->GetAxisVisibility(), 0);
  controller.SetObject(nullptr);
  Post(KORUserEvent::OK, "ShuttleEdition");
  EXPECT_EQ(Loop().GetFailures(), std::vector<std::string>{});
}

// The move-mode radio buttons switch axis-only mode; "Axis" is insensitive for a shuttle an experiment
// simulates.
TEST_F(KORSiFiShuttleCommandTest, MoveModeFollowsTheRadioButtons)
{
  KORISiShuttle_var shuttle = Shuttle(List("Engine", 1, {_a}));
  ASSERT_TRUE(shuttle);
  KORSiFiShuttle_SiDrivableObject* drivable = KORSiFiShuttle_SiDrivableObject::Of(shuttle);
  ASSERT_NE(drivable, nullptr);
  shuttle->AddRef();
  KORSiFiShuttleCommand::_Argument = shuttle;
  KORSiFiShuttleCommand* command = StartByHeader();
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->GetDialog()->GetAxisRadio()->GetSensitivity(), 8);
  Post(KORUserEvent::Modify, "Axis", "1");
  EXPECT_EQ(drivable->GetAxisOnlyMode(), 1);
  Post(KORUserEvent::Modify, "Shuttle", "1");
  EXPECT_EQ(drivable->GetAxisOnlyMode(), 0);
  Post(KORUserEvent::Modify, "Axis", "1");
  Post(KORUserEvent::Cancel, "ShuttleEdition");
  EXPECT_EQ(drivable->GetAxisOnlyMode(), 0);

  KORBaseUnknown* container = KORSiMuFindContainers(_document, "KORISiExperimentFactory", "KORSimExperimentCont", 1);
  KORISiExperimentFactory_var factory(container);
  ASSERT_TRUE(factory);
  container->Release();
  KORISiExperiment* experiment = factory->NewExperiment("Run.1");
  ASSERT_NE(experiment, nullptr);
  experiment->AddSimulatedObject(shuttle);
  experiment->Release();
  shuttle->AddRef();
  KORSiFiShuttleCommand::_Argument = shuttle;
  command = StartByHeader();
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->GetDialog()->GetAxisRadio()->GetSensitivity(), 16);
  Post(KORUserEvent::OK, "ShuttleEdition");
}

// Bad input: no editor (no dialog, nothing made), a blank name, a product removed before it is picked
// or while the dialog is open, a second pick taking a product out again.
TEST_F(KORSiFiShuttleCommandTest, BadInputChangesNothing)
{
  KORSiFiShuttleCommand* command = StartWithProducts();
  ASSERT_NE(command, nullptr);
  KORISiShuttle* shuttle = command->GetCreatedShuttle();
  const std::string name = shuttle->GetShuttleName().GetText();
  Post(KORUserEvent::Modify, "NameEditor", "   ");
  EXPECT_EQ(shuttle->GetShuttleName().GetText(), name);
  KORISiList_var first(shuttle->GetProductList(0));
  if (first)
    first->Release();
  EXPECT_EQ(command->OfferPick(PathTo({_a}), nullptr), 1);
  EXPECT_EQ(ObjectsOf(first), (std::vector<KORBaseUnknown*>{_b}));
  KORFeature* removed = Product("Product.C", Tilted(0.2, 1., 1., 1.));
  removed->AddRef();
  _document->RemoveFeature(removed);
  command->OfferPick(PathTo({removed}), nullptr);
  EXPECT_EQ(ObjectsOf(first), (std::vector<KORBaseUnknown*>{_b}));
  removed->Release();
  // A pick of something that does not move is no product.
  command->OfferPick(PathTo({first}), nullptr);
  EXPECT_EQ(ObjectsOf(first), (std::vector<KORBaseUnknown*>{_b}));
  Post(KORUserEvent::Cancel, "ShuttleEdition");
  EXPECT_EQ(MemberCount("SHUTTLE"), 0);

  // A product of the shuttle deleted while the dialog is open comes back, in its place, on Cancel.
  const KORMathTransformation b = PositionOf(_b);
  command = StartWithProducts();
  ASSERT_NE(command, nullptr);
  {
    KORSiMuManipController controller;
    MoveShuttle(command->GetCreatedShuttle(), controller);
    controller.SetObject(nullptr);
  }
  _document->RemoveFeature(_b);
  Post(KORUserEvent::Cancel, "ShuttleEdition");
  EXPECT_EQ(_b->GetDocument(), _document);
  EXPECT_TRUE(PositionOf(_b) == b);

  _frame->DeleteEditor(_editor);
  _editor = nullptr;
  command = StartByHeader();
  EXPECT_EQ(Loop().FindCommand("KORSiFiShuttleCommand"), nullptr);
  EXPECT_EQ(Loop().FindCommand("ShuttleEdition"), nullptr);
  EXPECT_EQ(MemberCount("SHUTTLE"), 0);
  EXPECT_EQ(Loop().GetFailures(), std::vector<std::string>{});
}
