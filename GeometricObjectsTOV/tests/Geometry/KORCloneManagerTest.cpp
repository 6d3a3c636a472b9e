#include "KORAssociation1D.h"
#include "KORAssociation2D.h"
#include "KORCloneManager.h"
#include "KORCrvLimits.h"
#include "KORCrvParamRefMonoArc.h"
#include "KORGeoFactory.h"
#include "KORListPtrKORGeometry.h"
#include "KORManagerTestFixture.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORSurLimits.h"
#include "KORTOVJournalInfo.h"
#include "KORTOVJournalItem.h"
#include "KORTOVJournalList.h"

#include <map>
#include <memory>

namespace
{
class KORCloneManagerTest : public KORManagerFixture
{
};

const KORCrvParamRefMonoArc kAssociationReference;

KORITOVObject* Itf(const KORManagerTestGeometry* iObject) { return iObject->Interface(); }
} // namespace

// Copies, assignments and destructions of associations each hold and give back their own references:
// the object ends with the count it started with and is never destroyed on the way.
TEST_F(KORCloneManagerTest, AssociationsHoldTheirOwnReferences)
{
  KORTOVTestObject* object = NewObject();
  KORTOVTestObject* image = NewObject();
  const uint32_t objectCount = object->GetOwnCount();
  const uint32_t imageCount = image->GetOwnCount();
  {
    auto* original = new KORAssociation1D(object->Interface(), image->Interface(), KORAssociation::KORInputGiven, 0,
                                          KORAssociation::Unknown, KORAssociation::Unknown);
    original->AddToBoxW(KORCrvParam(0.25, &kAssociationReference));
    original->SetTransfoW(KORMathTransformation1D(2., 1.));
    KORAssociation1D copy(*original);
    KORAssociation1D assigned(image->Interface(), nullptr, KORAssociation::KORInputLinked, 0, 0, 0);
    assigned = copy;
    const KORAssociation1D& self = assigned;
    assigned = self;
    delete original;
    EXPECT_EQ(object->GetOwnCount(), objectCount + 2);
    EXPECT_EQ(image->GetOwnCount(), imageCount + 2);

    // The copies own copies of the box and of the transformation.
    copy.AddToBoxW(KORCrvParam(0.75, &kAssociationReference));
    KORCrvLimits* box = nullptr;
    assigned.GetBoxW(box);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetHighParam(), 0.25);
    KORMathTransformation1D* transformation = nullptr;
    assigned.GetTransfoW(transformation);
    ASSERT_NE(transformation, nullptr);
    EXPECT_EQ(*transformation, KORMathTransformation1D(2., 1.));

    // An imposed image stays through a new analysis and goes with ResetImage.
    assigned.Reset(KORAssociation::ResetAnalysis | KORAssociation::ResetBox);
    EXPECT_EQ(assigned.GetOut(), image->Interface());
    assigned.GetTransfoW(transformation);
    assigned.GetBoxW(box);
    EXPECT_EQ(transformation, nullptr);
    EXPECT_EQ(box, nullptr);
    assigned.Reset(KORAssociation::ResetImage);
    EXPECT_EQ(assigned.GetOut(), nullptr);
    EXPECT_EQ(image->GetOwnCount(), imageCount + 1);
  }
  EXPECT_EQ(object->GetOwnCount(), objectCount);
  EXPECT_EQ(image->GetOwnCount(), imageCount);
  EXPECT_EQ(KORTOVTestObject::_Destroyed, _destroyedAtStart);
}

TEST_F(KORCloneManagerTest, AssociationsRefuseTheOtherDimension)
{
  KORTOVTestObject* object = NewObject();
  KORAssociation plain(object->Interface(), nullptr, KORAssociation::KORInputGiven, 0, 2, 2);
  KORAssociation1D curve(object->Interface(), nullptr, KORAssociation::KORInputGiven, 0, 2, 2);
  KORAssociation2D surface(object->Interface(), nullptr, KORAssociation::KORInputGiven, 0, 2, 2);
  KORMathTransformation1D* t1 = nullptr;
  KORMathTransformation2D* t2 = nullptr;
  KORSurLimits* surLimits = nullptr;
  KORCrvLimits* crvLimits = nullptr;
  EXPECT_EQ(KORInternalRefusal([&] { plain.GetTransfoW(t1); }), "KORAssociation::GetTransfoW");
  EXPECT_EQ(KORInternalRefusal([&] { plain.AddToBoxUV(KORSurLimits()); }), "KORAssociation::AddToBoxUV");
  EXPECT_EQ(KORInternalRefusal([&] { curve.GetTransfoUV(t2); }), "KORAssociation1D::GetTransfoUV");
  EXPECT_EQ(KORInternalRefusal([&] { curve.GetBoxUV(surLimits); }), "KORAssociation1D::GetBoxUV");
  EXPECT_EQ(KORInternalRefusal([&] { surface.SetTransfoW(KORMathTransformation1D()); }),
            "KORAssociation2D::SetTransfoW");
  EXPECT_EQ(KORInternalRefusal([&] { surface.GetBoxW(crvLimits); }), "KORAssociation2D::GetBoxW");

  // The setters of the answers take 0 and 1 only.
  plain.SetInvariance(1);
  plain.SetInvariance(5);
  plain.SetModification(0);
  plain.SetModification(2);
  plain.DecreaseCount();
  EXPECT_EQ(plain.GetInvariance(), 1);
  EXPECT_EQ(plain.GetModification(), 0);
  EXPECT_EQ(plain.GetCount(), 0u);
}

// The graph:  A -> B -> D,  A -> E -> G,  A -> H (owned by A);  A and G are added.
//   Sharing: B and D keep themselves, E is copied (it reaches G, whose image is a copy), H is copied
//   with its owner. Full duplication, or a target in another factory, copies everything.
TEST_F(KORCloneManagerTest, SharesWhatNothingBelowChangesAndCopiesTheRest)
{
  const struct
  {
    const char* name;
    KORCloneManager::KORCloneManagerType type;
    bool otherFactory;
    bool shared; // B and D keep themselves
  } cases[] = {
    {"sharing", KORCloneManager::KORCloneShareInvariant, false, true},
    {"full duplication", KORCloneManager::KORCloneDuplicateAll, false, false},
    {"sharing across factories", KORCloneManager::KORCloneShareInvariant, true, false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORRootContainerTOV* root = NewRoot();
    KORRootContainerTOV* target = c.otherFactory ? NewRoot() : root;
    auto* d = Put(new KORManagerTestNode, KORTOVImplicit, root);
    auto* b = Put(new KORManagerTestNode, KORTOVImplicit, root);
    auto* g = Put(new KORManagerTestNode, KORTOVExplicit, root);
    auto* e = Put(new KORManagerTestNode, KORTOVExplicit, root);
    auto* h = Put(new KORManagerTestNode, KORTOVImplicit, root);
    auto* a = Put(new KORManagerTestNode, KORTOVExplicit, root);
    b->Link(d->Interface());
    e->Link(g->Interface());
    a->Link(b->Interface());
    a->Link(e->Interface());
    a->Link(h->Interface(), 1);
    KORITOVObject* outside = NewObject(KORTOVImplicit, root)->Interface();
    const long before = CountIn(target);
    auto manager = std::make_unique<KORCloneManager>(Factory(target), c.type);
    manager->Add(Itf(a), nullptr);
    manager->Add(Itf(g), nullptr);
    manager->Run();
    EXPECT_EQ(manager->GetMode(), c.shared ? 1 : 2);

    std::map<const KORManagerTestNode*, KORITOVObject*> images;
    for (const KORManagerTestNode* node : {a, b, d, e, g, h})
      images[node] = manager->ReadImage(Itf(node));
    EXPECT_EQ(images[b] == Itf(b), c.shared);
    EXPECT_EQ(images[d] == Itf(d), c.shared);
    for (const KORManagerTestNode* node : {a, e, g, h})
    {
      EXPECT_NE(images[node], Itf(node));
      EXPECT_TRUE(images[node]->GetContainer()->IsEqual(Factory(target)));
    }
    EXPECT_EQ(CountIn(target) - before, c.shared ? 4 : 6);
    if (c.shared)
    {
      EXPECT_EQ(manager->CheckLinks(Itf(b)), 1);
      EXPECT_EQ(manager->CheckLinks(Itf(e)), 0);
    }

    // Copies link to images, never to the sources; G is copied once.
    const auto* aImage = KORImplOf<KORManagerTestNode>(images[a]);
    EXPECT_EQ(aImage->Links(), (std::vector<KORGeometry*>{dynamic_cast<KORGeometry*>(images[b]),
                                                            dynamic_cast<KORGeometry*>(images[e]),
                                                            dynamic_cast<KORGeometry*>(images[h])}));
    EXPECT_EQ(KORImplOf<KORManagerTestNode>(images[e])->Links().front(), images[g]);
    if (!c.shared)
    {
      EXPECT_EQ(KORImplOf<KORManagerTestNode>(images[b])->Links().front(), images[d]);
    }

    EXPECT_EQ(manager->ReadImage(outside), nullptr);
    EXPECT_EQ(KORInternalRefusal([&] { manager->ComputeImage(outside); }), "KORCloneManager::ComputeImage");

    // Destruction makes the copies of found objects implicit; copies of added objects keep their mode,
    // and no image leaves its factory.
    EXPECT_EQ(images[e]->IsExplicit(), 1);
    manager.reset();
    EXPECT_EQ(images[e]->IsExplicit(), 0);
    EXPECT_EQ(images[a]->IsExplicit(), 1);
    EXPECT_EQ(CountIn(target) - before, c.shared ? 4 : 6);
    if (target != root)
      CloseRoot(target);
    CloseRoot(root);
  }
}

TEST_F(KORCloneManagerTest, ImagesGivenByTheCaller)
{
  auto* shared = Put(new KORManagerTestNode);
  auto* user = Put(new KORManagerTestNode);
  auto* kept = Put(new KORManagerTestNode, KORTOVExplicit);
  auto* imposed = Put(new KORManagerTestNode);
  auto* ignored = Put(new KORManagerTestNode);
  user->Link(shared->Interface());
  kept->Link(shared->Interface());
  KORCloneManager manager(Factory(), KORCloneManager::KORCloneShareInvariant);
  manager.Add(Itf(kept), Itf(kept));
  manager.Add(Itf(user), Itf(imposed));
  manager.Add(Itf(user), Itf(ignored));
  const long before = CountIn();
  manager.Run();
  EXPECT_EQ(manager.ReadImage(Itf(kept)), Itf(kept));
  EXPECT_EQ(manager.ReadImage(Itf(user)), Itf(imposed)) << "the first image stays";
  EXPECT_EQ(manager.ComputeImage(Itf(shared)), Itf(shared));
  EXPECT_EQ(CountIn(), before);

  EXPECT_EQ(KORInternalRefusal([&] { manager.Add(nullptr, nullptr); }), "KORCloneManager::Add");
  auto* homeless = new KORManagerTestNode;
  KORCloneManager sharing(Factory(), KORCloneManager::KORCloneShareInvariant);
  sharing.Add(Itf(homeless), nullptr);
  EXPECT_EQ(KORInternalRefusal([&] { sharing.Run(); }), "KORCloneManager::Run");
  Itf(homeless)->Release();
}

// Copies of cells are reported, one item each, sharing one information for a modification.
TEST_F(KORCloneManagerTest, ReportsTheCopiesOfCells)
{
  auto* copied = Put(new KORManagerTestNode(KORMathPoint(), 0x09200003u));
  auto* kept = Put(new KORManagerTestNode(KORMathPoint(), 0x09200003u));
  auto* point = Put(new KORManagerTestNode);
  KORCloneManager manager(Factory(), KORCloneManager::KORCloneDuplicateAll);
  manager.Add(Itf(copied), nullptr);
  manager.Add(Itf(kept), Itf(kept));
  manager.Add(Itf(point), nullptr);
  manager.Run();

  KORTOVJournalList* none = nullptr;
  manager.WriteReport(none, KORTOVJournal::Modification, 1);
  KORTOVJournalList journal;
  KORTOVJournalList* list = &journal;
  manager.WriteReport(list, KORTOVJournal::Modification, 1);
  KORTOVJournal* entry = journal.Next(nullptr);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(journal.Next(entry), nullptr);
  KORTOVJournalItem* item = entry->CastToReportItem();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetType(), KORTOVJournal::Modification);
  EXPECT_EQ((*item->GetOldObjects())[1], copied->Interface());
  EXPECT_EQ((*item->GetNewObjects())[1], manager.ReadImage(Itf(copied)));
  ASSERT_NE(item->GetAssociatedInfo(), nullptr);
  EXPECT_EQ(item->GetAssociatedInfo()->GetNumber(), 0);

  // One object: no type filter; no information without the flag.
  KORTOVJournalList single;
  list = &single;
  manager.WriteReport(Itf(point), list, KORTOVJournal::Modification, 0);
  item = single.Next(nullptr)->CastToReportItem();
  EXPECT_EQ((*item->GetNewObjects())[1], manager.ReadImage(Itf(point)));
  EXPECT_EQ(item->GetAssociatedInfo(), nullptr);
}
