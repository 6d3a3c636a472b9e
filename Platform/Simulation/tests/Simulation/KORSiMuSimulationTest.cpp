#include "KORCallbackManager.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORIMovable.h"
#include "KORIProduct.h"
#include "KORISelectMove3D.h"
#include "KORISiExperiment.h"
#include "KORISiExperimentFactory.h"
#include "KORISiList.h"
#include "KORISiListFactory.h"
#include "KORMathLine.h"
#include "KORSiLaList_SiList.h"
#include "KORSiMuExperiment.h"
#include "KORSiMuManipController.h"
#include "KORSiMuProduct.h"
#include "KORSiMuServices.h"
#include "KORSiMuSphere.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
void SimuExpectNear(const KORMathTransformation& iExpected, const KORMathTransformation& iActual, double iTolerance)
{
  double expected[12];
  double actual[12];
  iExpected.GetCoef(expected);
  iActual.GetCoef(actual);
  for (int i = 0; i < 12; ++i)
    EXPECT_NEAR(expected[i], actual[i], iTolerance) << "coefficient " << i;
}

struct SimuTypedDocument : KORFeatureDocument
{
  SimuTypedDocument() { SetType("KORSiMuTest"); }
};

class KORSiMuSimulationTest : public ::testing::Test
{
protected:
  ~KORSiMuSimulationTest() override { _document->Release(); }

  KORFeature* Product(const char* iName, const KORMathTransformation& iPosition, KORFeature* iFather = nullptr)
  {
    return KORSiMuProduct::Create(_document, iName, iPosition, {KORMathPoint(1, 2, 3), 0.5}, iFather, 1);
  }

  KORFeatureDocument* _document = new SimuTypedDocument;
};

const KORMathTransformation SimuRoot = KORMathTransformation(KORMathVector(5, -1, 2)) *
                                       KORMathTransformation(0.8, KORMathLine(KORMathPoint(1, 0, 2), KORMathVector(1, 1, 1)));
const KORMathTransformation SimuMiddle(1.1, KORMathLine(KORMathPoint(0, 3, 0), KORMathVector(0, 1, 2)));
const KORMathTransformation SimuLeaf(KORMathVector(0.5, 0.25, -2));

TEST(KORSiMuSphereTest, UnionIsExactForTwoAndEnclosesMore)
{
  const KORSiMuSphere a{KORMathPoint(1, 2, 3), 1.}, b{KORMathPoint(4, 6, 3), 2.}, inner{KORMathPoint(1.2, 2, 3), 0.5};
  const KORSiMuSphere ab = KORSiMuSphereUnion(a, b);
  EXPECT_NEAR(ab.radius, (5. + 1. + 2.) / 2., 1e-12);
  // Both far points lie on the union.
  EXPECT_NEAR(ab.centre.DistanceTo(KORMathPoint(1 - 0.6, 2 - 0.8, 3)), ab.radius, 1e-12);
  EXPECT_NEAR(ab.centre.DistanceTo(KORMathPoint(4 + 1.2, 6 + 1.6, 3)), ab.radius, 1e-12);
  // A sphere inside the other is absorbed; an empty one is left out.
  EXPECT_EQ(KORSiMuSphereUnion(a, inner).radius, 1.);
  EXPECT_EQ(KORSiMuSphereUnion(KORSiMuSphere{}, b).radius, 2.);
  EXPECT_TRUE(KORSiMuSphereUnion(std::vector<KORSiMuSphere>{}).IsEmpty());
  const std::vector<KORSiMuSphere> many{a, b, {KORMathPoint(-2, 0, 5), 0.25}, inner};
  const KORSiMuSphere all = KORSiMuSphereUnion(many);
  for (const KORSiMuSphere& sphere : many)
    EXPECT_LE(all.centre.DistanceTo(sphere.centre) + sphere.radius, all.radius + 1e-12);
}

TEST_F(KORSiMuSimulationTest, AbsolutePositionIsTheProductOfTheFathersPositions)
{
  KORFeature* root = Product("Root", SimuRoot);
  KORFeature* middle = Product("Middle", SimuMiddle, root);
  KORFeature* leaf = Product("Leaf", SimuLeaf, middle);
  KORIMovable_var movable(static_cast<KORBaseUnknown*>(leaf));
  ASSERT_TRUE(movable);
  SimuExpectNear(SimuRoot * SimuMiddle, KORSiMuGetAbsolutePosition(movable, 1), 1e-12);
  SimuExpectNear(SimuRoot * SimuMiddle * SimuLeaf, KORSiMuGetAbsolutePosition(movable, 0), 1e-12);
  EXPECT_TRUE(KORSiMuGetAbsolutePosition(nullptr, 0).IsIdentity(0.));
  // The sphere in absolute terms; the father chain read back as products.
  const KORSiMuSphere sphere = KORSiMuGetAbsoluteBoundingElement(leaf, 0);
  EXPECT_NEAR(sphere.centre.DistanceTo(SimuRoot * SimuMiddle * SimuLeaf * KORMathPoint(1, 2, 3)), 0., 1e-12);
  EXPECT_EQ(sphere.radius, 0.5);
  KORIProduct* father = KORIProduct_var(static_cast<KORBaseUnknown*>(leaf))->GetFatherProduct();
  ASSERT_NE(father, nullptr);
  EXPECT_EQ(father->GetImpl(0), middle);
  father->Release();
  // A position written in another object's frame reads back in it, and absolute without one.
  KORIMovable_var(static_cast<KORBaseUnknown*>(leaf))->SetPosition(SimuLeaf, root);
  KORMathTransformation read;
  movable->GetPosition(read, root);
  SimuExpectNear(SimuLeaf, read, 1e-12);
  SimuExpectNear(SimuRoot * SimuLeaf, KORSiMuGetAbsolutePosition(movable, 0), 1e-12);
  // A deleted father no longer places its child.
  middle->AddRef();
  _document->RemoveFeature(middle);
  SimuExpectNear(KORMathTransformation(), KORSiMuGetAbsolutePosition(movable, 1), 0.);
  middle->Release();
}

TEST_F(KORSiMuSimulationTest, ListsKeepTheirObjectsInOrderAndTellOfChanges)
{
  KORFeature* a = Product("A", SimuRoot);
  KORFeature* b = Product("B", SimuMiddle);
  KORFeature* c = Product("C", SimuLeaf);
  KORISiListFactory_var factory(static_cast<KORBaseUnknown*>(a));
  ASSERT_TRUE(factory);
  KORISiList* list = factory->NewList(KORUnicodeString("Parts"), 2, 1);
  ASSERT_NE(list, nullptr);
  std::vector<std::string> heard;
  KOREventSubscriber listener;
  for (const char* name : {list->GetModifyNotificationName(), list->GetModifyNoValidateNotificationName()})
    listener.AddCallbackFunction(
      list->GetListPublisher(), name,
      [&heard](KORCallbackEvent iEvent, void*, KORNotification*, KORCallbackData, KORCallback) { heard.push_back(iEvent); },
      nullptr);
  EXPECT_EQ(list->AddObject(a, 0, 1), 1);
  EXPECT_EQ(list->AddObject(c, 0, 0), 1);
  EXPECT_EQ(list->AddObject(b, 2, 1), 1);
  EXPECT_EQ(list->AddObject(nullptr, 0, 1), 0);
  EXPECT_EQ(list->AddObject(list, 0, 1), 0);
  KORListValKORBaseUnknown_var objects;
  list->GetListOfObjects(objects);
  ASSERT_EQ(objects.Size(), 3);
  EXPECT_EQ(objects[1]->GetImpl(0), a);
  EXPECT_EQ(objects[2]->GetImpl(0), b);
  EXPECT_EQ(objects[3]->GetImpl(0), c);
  EXPECT_EQ(list->RemoveObject(4, 1), 0);
  EXPECT_EQ(list->RemoveObject(1, 0), 1);
  const std::vector<std::string> expected{"KORSiLaListModifyEvt", "KORSiLaListModifyNoValidateEvt",
                                          "KORSiLaListModifyEvt", "KORSiLaListModifyNoValidateEvt"};
  EXPECT_EQ(heard, expected);
  EXPECT_EQ(list->GetListName(), KORUnicodeString("Parts"));
  EXPECT_EQ(list->GetListType(), 2);
  list->SetRebuildMark(3);
  EXPECT_EQ(list->GetRebuildMark(), 3);
  // A deleted object leaves the list.
  c->AddRef();
  _document->RemoveFeature(c);
  list->GetListOfObjects(objects);
  ASSERT_EQ(objects.Size(), 1);
  EXPECT_EQ(objects[1]->GetImpl(0), b);
  objects.RemoveAll();
  c->Release();
  list->Release();
}

TEST_F(KORSiMuSimulationTest, ProductsListsAndExperimentsSurviveSaveAndLoad)
{
  KORFeature* root = Product("Root", SimuRoot);
  KORFeature* leaf = Product("Leaf", SimuLeaf, root);
  KORISiList* list = KORSiLaList_SiList::CreateList(_document, KORUnicodeString("L"), 1);
  list->AddObject(leaf, 0, 1);
  list->Release();
  KORBaseUnknown* container =
    KORSiMuFindContainers(_document, KORISiExperimentFactory::ClassName(), KORSiMuExperiment::ContainerType, 1);
  ASSERT_NE(container, nullptr);
  // Found again, not made twice.
  KORBaseUnknown* again =
    KORSiMuFindContainers(_document, KORISiExperimentFactory::ClassName(), KORSiMuExperiment::ContainerType, 1);
  EXPECT_EQ(again->GetImpl(0), container->GetImpl(0));
  again->Release();
  KORISiExperiment* experiment =
    static_cast<KORISiExperimentFactory*>(container)->NewExperiment(KORUnicodeString("Run"));
  container->Release();
  experiment->AddSimulatedObject(leaf);
  experiment->Release();
  const std::vector<unsigned char> bytes = _document->SaveToBytes();

  auto* read = new KORFeatureDocument;
  ASSERT_EQ(read->LoadFromBytes(bytes.data(), bytes.size()), 0);
  {
    KORListValKORBaseUnknown_var lists;
    read->ListMembersHere(KORISiList::ClassName(), lists);
    ASSERT_EQ(lists.Size(), 1);
    KORListValKORBaseUnknown_var objects;
    KORISiList_var(lists[1])->GetListOfObjects(objects);
    ASSERT_EQ(objects.Size(), 1);
    SimuExpectNear(SimuRoot * SimuLeaf, KORSiMuGetAbsolutePosition(KORIMovable_var(objects[1]), 0), 0.);
    KORBaseUnknown* experiments =
      KORSiMuFindContainers(read, KORISiExperimentFactory::ClassName(), KORSiMuExperiment::ContainerType, 0);
    ASSERT_NE(experiments, nullptr);
    experiments->Release();
    KORListValKORBaseUnknown_var runs;
    read->ListMembersHere(KORISiExperiment::ClassName(), runs);
    ASSERT_EQ(runs.Size(), 1);
    KORISiExperiment_var run(runs[1]);
    ASSERT_EQ(run->GetNbSimulatedObjects(), 1);
    KORBaseUnknown* simulated = run->GetSimulatedObject(1);
    EXPECT_EQ(simulated->GetImpl(0), objects[1]->GetImpl(0));
    simulated->Release();
    EXPECT_EQ(run->GetSimulatedObject(2), nullptr);
  }
  read->Release();
}

TEST_F(KORSiMuSimulationTest, KeptExtensionLivesWithItsFeatureAndKeepsIt)
{
  KORFeature* product = Product("P", SimuRoot);
  KORSiMuProduct* extension = KORSiMuProduct::Of(product);
  ASSERT_NE(extension, nullptr);
  EXPECT_EQ(KORSiMuProduct::Of(product), extension);
  // Asked through two interfaces: one extension, its run-time state shared.
  KORIProduct_var asProduct(static_cast<KORBaseUnknown*>(product));
  KORIMovable_var asMovable(static_cast<KORBaseUnknown*>(product));
  double matrix[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 7, 8, 9};
  EXPECT_EQ(asProduct->SetRepresentationMatrix(matrix), 1);
  asMovable->SetPosition(SimuMiddle, nullptr);
  EXPECT_EQ(extension->GetMatrixWriteCount(), 1);
  EXPECT_EQ(extension->GetPositionWriteCount(), 1);
  // A handle on the extension keeps its feature alive past its document.
  product->AddRef();
  _document->RemoveFeature(product);
  product->Release();
  KORMathTransformation position;
  EXPECT_EQ(asMovable->GetPosition(position, nullptr), 1);
  SimuExpectNear(SimuMiddle, position, 0.);
}

TEST_F(KORSiMuSimulationTest, OneControllerDrivesAnObject)
{
  KORFeature* product = Product("P", SimuRoot);
  auto* first = new KORSiMuManipController;
  auto* second = new KORSiMuManipController;
  first->SetObject(product);
  EXPECT_EQ(KORSiMuManipController::GetManipController(product), first);
  second->SetObject(product);
  EXPECT_EQ(KORSiMuManipController::GetManipController(product), second);
  EXPECT_EQ(first->GetObject(), nullptr);
  const KORMathTransformation move(KORMathVector(1, 2, 3));
  second->BeginManipulation(&move);
  KORMathAxis axis;
  second->GetPosition(axis);
  EXPECT_EQ(axis.GetOrigin().GetZ(), 3.);
  second->SetPosition(KORMathAxis(), nullptr);
  EXPECT_EQ(second->GetSetPositionCount(), 1);
  second->Release();
  EXPECT_EQ(KORSiMuManipController::GetManipController(product), nullptr);
  first->Release();
}
} // namespace
