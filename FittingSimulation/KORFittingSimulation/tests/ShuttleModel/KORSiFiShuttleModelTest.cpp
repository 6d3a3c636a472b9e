#include "KORFeature.h"
#include "KORIModelEvents.h"
#include "KORISiExperiment.h"
#include "KORISiExperimentFactory.h"
#include "ShuttleModel/KORSiFiShuttleFixture.h"
#include "KORSiFiShuttleStartUp.h"
#include "KORSiFiShuttle_SiShuttle.h"
#include "KORSiMuExperiment.h"
#include "KORSiMuModelEvents.h"
#include "KORSiMuNotifications.h"
#include "KORSiMuServices.h"
#include "KORMsgCatalog.h"
#include "KORUniqueTempFile.h"

#include <cmath>
#include <filesystem>
#include <fstream>

namespace
{
using KORSiFiShuttleModelTest = KORSiFiShuttleFixture;

const KORMathTransformation ModelTilted = KORMathTransformation(KORMathVector(10, -4, 2)) *
                                     KORMathTransformation(0.7, KORMathLine(KORMathPoint(1, 1, 0), KORMathVector(1, 2, 2)));

KORSiMuModelEvents* ContainerEvents(KORFeatureDocument* iDocument)
{
  KORBaseUnknown* container = KORSiMuFindContainers(iDocument, nullptr, KORSiFiShuttleContType, 0);
  if (!container)
    return nullptr;
  KORIModelEvents_var events(container);
  container->Release();
  // The container's events are kept by its feature: the pointer stays valid while it lives.
  return events ? static_cast<KORSiMuModelEvents*>(events->GetImpl(1)) : nullptr;
}

TEST_F(KORSiFiShuttleModelTest, TwoProductsReCentreAnchorZeroOnTheirSpheresUnion)
{
  // Spheres given in each product's own frame, products placed off the origin and tilted.
  KORFeature* first = Product("P1", ModelTilted, KORMathPoint(1, 0, 0), 2.);
  KORFeature* second = Product("P2", KORMathTransformation(KORMathVector(-3, 5, 1)), KORMathPoint(0, 1, 0), 0.5);
  const KORMathPoint c1 = ModelTilted * KORMathPoint(1, 0, 0);
  const KORMathPoint c2(-3, 6, 1);
  // The least sphere holding both: on the line of centres, from the far side of one to the other's.
  const double d = c1.DistanceTo(c2);
  const double radius = 0.5 * (d + 2. + 0.5);
  const KORMathPoint centre = c1 + ((radius - 2.) / d) * (c2 - c1);

  KORISiShuttle_var shuttle = Shuttle(List({first, second}));
  ASSERT_TRUE(shuttle);
  EXPECT_EQ(shuttle->GetNbAnchors(), 1);
  KORMathTransformation anchor;
  ASSERT_EQ(shuttle->GetAnchor(anchor, 0), 1);
  KORSiFiExpectNear(KORMathTransformation(centre - KORMathO), anchor, 1e-12);
  // Each entry is the product's place relative to anchor 0.
  KORMathTransformation place;
  shuttle->GetItemPosition(place, 0, 0);
  KORSiFiExpectNear(ModelTilted, place, 1e-12);
  shuttle->GetItemPosition(place, 0, 1);
  KORSiFiExpectNear(Absolute(second), place, 1e-12);
  // Re-centring told the container of anchor 0's matrix: rows of the linear part, then the translation.
  KORSiMuModelEvents* events = ContainerEvents(_document);
  ASSERT_NE(events, nullptr);
  const KORModifyMatrix* last = nullptr;
  for (const auto& notification : events->GetDispatched())
    if (std::string(notification->GetName()) == "KORModifyMatrix")
      last = static_cast<const KORModifyMatrix*>(notification.get());
  ASSERT_NE(last, nullptr);
  EXPECT_FLOAT_EQ(last->GetMatrix()[12], static_cast<float>(centre.GetX()));
  EXPECT_FLOAT_EQ(last->GetMatrix()[14], static_cast<float>(centre.GetZ()));
  EXPECT_EQ(last->GetMatrix()[15], 1.f);
}

TEST_F(KORSiFiShuttleModelTest, AnchorsAppendReplaceAndNeverLoseAnchorZero)
{
  KORISiShuttle_var shuttle = Shuttle(List({}));
  ASSERT_TRUE(shuttle);
  // A new shuttle with no object keeps its identity anchor: nothing to centre on.
  KORMathTransformation anchor(KORMathVector(9, 9, 9));
  ASSERT_EQ(shuttle->GetAnchor(anchor, 0), 1);
  EXPECT_TRUE(anchor.IsIdentity(0.));
  EXPECT_EQ(shuttle->SetAnchor(ModelTilted, -1), 1);
  EXPECT_EQ(shuttle->SetAnchor(KORMathTransformation(KORMathVector(1, 0, 0)), -1), 1);
  EXPECT_EQ(shuttle->GetNbAnchors(), 3);
  EXPECT_EQ(shuttle->RemoveAnchor(0), 0);
  EXPECT_EQ(shuttle->RemoveAnchor(3), 0);
  EXPECT_EQ(shuttle->SetAnchor(ModelTilted, 3), 0);
  EXPECT_EQ(shuttle->RemoveAnchor(2), 1);
  EXPECT_EQ(shuttle->GetNbAnchors(), 2);
  KORMathTransformation untouched(KORMathVector(5, 5, 5));
  EXPECT_EQ(shuttle->GetAnchor(untouched, 2), 0);
  KORSiFiExpectNear(KORMathTransformation(KORMathVector(5, 5, 5)), untouched, 0.);
  ASSERT_EQ(shuttle->GetAnchor(anchor, 1), 1);
  KORSiFiExpectNear(ModelTilted, anchor, 0.);
}

TEST_F(KORSiFiShuttleModelTest, ProductListsAppendReplaceRemoveAndRefuseTheShuttleItself)
{
  KORFeature* p1 = Product("P1", ModelTilted, KORMathPoint(), 1.);
  KORFeature* p2 = Product("P2", KORMathTransformation(KORMathVector(6, 0, 0)), KORMathPoint(), 1.);
  KORISiList_var first = List({p1});
  KORISiShuttle_var shuttle = Shuttle(first);
  ASSERT_TRUE(shuttle);
  KORSiFiShuttle_SiShuttle* model = KORSiFiShuttle_SiShuttle::Of(shuttle);
  ASSERT_NE(model, nullptr);
  // Itself as a product list: ignored.
  shuttle->AddProductList(KORISiList_var(shuttle.GetPointer()));
  EXPECT_EQ(shuttle->GetNbProductLists(), 1);
  shuttle->SetProductList(List({p2}), 7);
  EXPECT_EQ(shuttle->GetNbProductLists(), 1);
  shuttle->SetProductList(List({p2}), 0);
  EXPECT_EQ(shuttle->GetNbProductLists(), 1);
  KORMathTransformation anchor;
  shuttle->GetAnchor(anchor, 0);
  KORSiFiExpectNear(KORMathTransformation(KORMathVector(6, 0, 0)), anchor, 1e-12);
  // The list's changes re-centre the shuttle through its callbacks; the replaced list's no longer do.
  first->AddObject(p2, 0, 1);
  shuttle->GetAnchor(anchor, 0);
  KORSiFiExpectNear(KORMathTransformation(KORMathVector(6, 0, 0)), anchor, 1e-12);
  KORISiList* current = shuttle->GetProductList(0);
  current->AddObject(p1, 0, 1);
  current->Release();
  shuttle->GetAnchor(anchor, 0);
  const KORMathPoint middle = 0.5 * (ModelTilted * KORMathPoint() + KORMathPoint(6, 0, 0));
  KORSiFiExpectNear(KORMathTransformation(middle - KORMathO), anchor, 1e-12);
  EXPECT_EQ(model->GetStoredObjectCount(), 2);
  shuttle->RemoveProductList(0);
  EXPECT_EQ(shuttle->GetNbProductLists(), 0);
  EXPECT_EQ(shuttle->GetProductList(0), nullptr);
  KORListValKORBaseUnknown_var objects{KORBaseUnknown_var(p1)};
  KORISiList_var(shuttle.GetPointer())->GetListOfObjects(objects);
  EXPECT_EQ(objects.Size(), 0);
}

TEST_F(KORSiFiShuttleModelTest, NestedShuttleIsOneEntryAndItemIndexSelectsTheEntry)
{
  KORFeature* a = Product("A", ModelTilted, KORMathPoint(), 1.);
  KORFeature* b = Product("B", KORMathTransformation(KORMathVector(0, 8, 0)), KORMathPoint(), 1.);
  KORFeature* c = Product("C", KORMathTransformation(KORMathVector(3, 3, 3)), KORMathPoint(), 1.);
  KORISiShuttle_var inner = Shuttle(List({a, b}), "Inner");
  KORISiShuttle_var outer = Shuttle(List({c}), "Outer");
  outer->AddProductList(KORISiList_var(inner.GetPointer()));
  KORFeature* d = Product("D", KORMathTransformation(KORMathVector(-5, 0, 1)), KORMathPoint(), 1.);
  outer->AddProductList(List({d}));
  KORSiFiShuttle_SiShuttle* model = KORSiFiShuttle_SiShuttle::Of(outer);
  EXPECT_EQ(model->CountEntriesBefore(2), 2);
  KORMathTransformation place;
  outer->GetItemPosition(place, 1, 0);
  KORMathTransformation innerAnchor;
  inner->GetAnchor(innerAnchor, 0);
  KORSiFiExpectNear(innerAnchor, place, 1e-12);
  outer->GetItemPosition(place, 2, 0);
  KORSiFiExpectNear(Absolute(d), place, 1e-12);
  // The objects of a shuttle as a list are those of its lists, nested ones flattened.
  KORListValKORBaseUnknown_var objects;
  KORISiList_var(outer.GetPointer())->GetListOfObjects(objects);
  ASSERT_EQ(objects.Size(), 4);
  EXPECT_EQ(objects[3]->GetImpl(0), b);
  // The second item of the inner shuttle's list: its own entry.
  inner->GetItemPosition(place, 0, 1);
  KORSiFiExpectNear(Absolute(b), place, 1e-12);
}

TEST_F(KORSiFiShuttleModelTest, ShuttleSimulatedByAnExperimentIsNotReCentred)
{
  KORFeature* p = Product("P", ModelTilted, KORMathPoint(), 1.);
  KORISiShuttle_var shuttle = Shuttle(List({p}));
  KORBaseUnknown* container = KORSiMuFindContainers(_document, KORISiExperimentFactory::ClassName(),
                                                    KORSiMuExperiment::ContainerType, 1);
  ASSERT_NE(container, nullptr);
  KORISiExperiment* experiment =
    static_cast<KORISiExperimentFactory*>(container)->NewExperiment(KORUnicodeString("Run"));
  container->Release();
  ASSERT_NE(experiment, nullptr);
  EXPECT_FALSE(KORSiFiShuttle_SiShuttle::IsUsedInExperiment(shuttle));
  experiment->AddSimulatedObject(shuttle);
  experiment->Release();
  EXPECT_TRUE(KORSiFiShuttle_SiShuttle::IsUsedInExperiment(shuttle));
  KORMathTransformation before;
  shuttle->GetAnchor(before, 0);
  KORFeature* q = Product("Q", KORMathTransformation(KORMathVector(40, 0, 0)), KORMathPoint(), 1.);
  KORISiList* list = shuttle->GetProductList(0);
  list->AddObject(q, 0, 1);
  list->Release();
  KORMathTransformation after;
  shuttle->GetAnchor(after, 0);
  KORSiFiExpectNear(before, after, 0.);
  // Its entries still follow the products.
  KORMathTransformation place;
  shuttle->GetItemPosition(place, 0, 1);
  KORSiFiExpectNear(Absolute(q), place, 1e-12);
}

TEST_F(KORSiFiShuttleModelTest, ProductsAnchorAndPositionsSurviveSaveAndLoad)
{
  KORFeature* p1 = Product("P1", ModelTilted, KORMathPoint(1, 0, 0), 2.);
  KORFeature* p2 = Product("P2", KORMathTransformation(KORMathVector(-3, 5, 1)), KORMathPoint(), 1.);
  KORISiShuttle_var shuttle = Shuttle(List({p1, p2}));
  shuttle->SetAnchor(ModelTilted, -1);
  KORMathTransformation anchor0;
  KORMathTransformation place1;
  shuttle->GetAnchor(anchor0, 0);
  shuttle->GetItemPosition(place1, 0, 1);
  const std::vector<unsigned char> bytes = _document->SaveToBytes();

  auto* read = new KORFeatureDocument;
  ASSERT_EQ(read->LoadFromBytes(bytes.data(), bytes.size()), 0);
  KORListValKORBaseUnknown_var members;
  read->ListMembersHere(KORISiShuttle::ClassName(), members);
  ASSERT_EQ(members.Size(), 1);
  KORISiShuttle_var again(members[1]);
  EXPECT_EQ(again->GetShuttleName(), KORUnicodeString("Shuttle.1"));
  EXPECT_EQ(again->GetNbAnchors(), 2);
  EXPECT_EQ(again->GetNbProductLists(), 1);
  KORMathTransformation value;
  again->GetAnchor(value, 0);
  KORSiFiExpectNear(anchor0, value, 0.);
  again->GetAnchor(value, 1);
  KORSiFiExpectNear(ModelTilted, value, 0.);
  again->GetItemPosition(value, 0, 1);
  KORSiFiExpectNear(place1, value, 0.);
  KORListValKORBaseUnknown_var objects;
  KORISiList_var(again.GetPointer())->GetListOfObjects(objects);
  ASSERT_EQ(objects.Size(), 2);
  KORSiFiExpectNear(ModelTilted, Absolute(objects[1]), 0.);
  members.RemoveAll();
  objects.RemoveAll();
  again = nullptr;
  read->Release();
}

TEST_F(KORSiFiShuttleModelTest, ShuttleWithoutAListGetsANewEmptyOneAndIsAnnounced)
{
  KORISiShuttle_var shuttle = Shuttle(nullptr);
  ASSERT_TRUE(shuttle);
  ASSERT_EQ(shuttle->GetNbProductLists(), 1);
  KORISiList* list = shuttle->GetProductList(0);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetListType(), 2);
  list->Release();
  KORSiMuModelEvents* events = ContainerEvents(_document);
  ASSERT_NE(events, nullptr);
  ASSERT_EQ(events->GetConnected().size(), 1u);
  EXPECT_EQ(events->GetConnected()[0], shuttle->GetImpl(0));
  int created = 0;
  for (const auto& notification : events->GetDispatched())
    created += std::string(notification->GetName()) == "KORCreate" ? 1 : 0;
  EXPECT_EQ(created, 1);
}

TEST_F(KORSiFiShuttleModelTest, StartUpIsMadeOnceWithItsThreeListAttributes)
{
  KORIContainer* startUps = KORSiMuFindStartUpCont(_document, 1);
  ASSERT_NE(startUps, nullptr);
  KORISpecObject* first = KORSiFiFindOrCreateShuttleStartUp(startUps);
  KORISpecObject* second = KORSiFiFindOrCreateShuttleStartUp(startUps);
  startUps->Release();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetImpl(0), second->GetImpl(0));
  EXPECT_EQ(first->GetName(), KORUnicodeString("Shuttle"));
  EXPECT_EQ(first->GetType(), KORUnicodeString("SHUTTLE"));
  auto* startUp = static_cast<KORFeature*>(first->GetImpl(0));
  for (const char* name : {"Products", "Anchor", "Positions"})
  {
    KORISpecAttrKey* key = startUp->GetAttrKey(name);
    ASSERT_NE(key, nullptr) << name;
    EXPECT_EQ(key->IsList(), 1);
    key->Release();
  }
  first->Release();
  second->Release();
}
// The start-up's name is the catalog's text: the shipped one, or one found first in another directory.
TEST_F(KORSiFiShuttleModelTest, StartUpNameIsTheCatalogText)
{
  KORMsgCatalog shipped;
  ASSERT_EQ(shipped.LoadMsgCatalog("KORSiMuTypes"), S_OK);
  ASSERT_EQ(shipped.HasKey("SHUTTLE.TypeName"), 1);
  EXPECT_EQ(KORSiFiShuttleStartUpName(), KORUnicodeString(shipped.BuildMessage("SHUTTLE.TypeName", {}).c_str()));
  const std::filesystem::path folder = KORUniqueTempFile("shuttle-types");
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "KORSiMuTypes.msgcat") << "SHUTTLE.TypeName = \"Navette\";\n";
  KORMsgCatalog::AddSearchDirectory(folder.c_str());
  KORIContainer* startUps = KORSiMuFindStartUpCont(_document, 1);
  KORISpecObject* startUp = startUps ? KORSiFiFindOrCreateShuttleStartUp(startUps) : nullptr;
  const KORUnicodeString name = KORSiFiShuttleStartUpName();
  KORMsgCatalog::ClearSearchDirectories();
  std::filesystem::remove_all(folder);
  EXPECT_EQ(name, KORUnicodeString("Navette"));
  ASSERT_NE(startUp, nullptr);
  EXPECT_EQ(startUp->GetName(), KORUnicodeString("Navette"));
  startUp->Release();
  startUps->Release();
}
} // namespace
