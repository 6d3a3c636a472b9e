#include "KORGeoFactoryTOV.h"
#include "KORGeoThrow.h"
#include "KORPUXMEM.h"
#include "KORGeometricObjectsInputError.h"
#include "KORGeometricObjectsInternalError.h"
#include "KORPUXMEMPool.h"
#include "KORRootSharedDataTOV.h"
#include "KORTOVObjectHashTable.h"
#include "Support/KORTOVTestGeometry.h"
#include "Support/KORTOVTestObjects.h"
#include "KORTOVThreadManager.h"
#include "KORTOVTypeCodes.h"
#include "KORUserGeometry.h"
#include "KORUserGeometryTOV.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace
{
class KORGeoFactoryTOVTest : public KORTOVFactoryFixture
{
protected:
  void TearDown() override
  {
    KORTOVThreadManager::_mode = _previousThreadMode;
    KORTOVFactoryFixture::TearDown();
  }
  // Some tests take the modeler's locks: the process-wide switch is put back as it was.
  const int _previousThreadMode = KORTOVThreadManager::_mode;
  KORGeoFactory* Factory() const { return _root->GetFactory(); }
  static KORTOVObject* Impl(KORBaseUnknown* iInterface) { return KORTOVObject::GetImpl(iInterface); }
};

// A factory that opens the creation pattern to the tests.
class KORTOVOpenFactory : public KORGeoFactoryTOV
{
public:
  using KORGeoFactoryTOV::CreateObject;
};
} // namespace

TEST_F(KORGeoFactoryTOVTest, CreatedObjectsAreExplicitInTheImplicitRootAndAnnounced)
{
  KORTOVNotificationSink sink;
  _root->AddCallback(&sink, KORTOVNotificationSink::Method());
  const unsigned long lastTag = _working->GetObjectNumber();

  KORUserGeometry* explicitOne = Factory()->CreateUserGeometry(nullptr);
  ASSERT_NE(explicitOne, nullptr);
  KORTOVObject* object = Impl(explicitOne);
  EXPECT_EQ(object->GetContainerImpl(), _working);
  EXPECT_TRUE(InRing(_working, object));
  EXPECT_EQ(object->GetPersistentTag(), lastTag + 1);
  EXPECT_EQ(object->IsExplicit(), 1);
  EXPECT_EQ(sink._objects, (std::vector<KORBaseUnknown*>{explicitOne}));
  EXPECT_EQ(sink._kinds, (std::vector<int>{KORTOVObject::KORTOVCreated}));

  // The implicit factory makes implicit objects, announced to no one.
  KORGeoFactory* implicitFactory = Factory()->GetImplicitGeoFactory();
  EXPECT_EQ(implicitFactory, _working->GetFactory());
  KORUserGeometry* implicitOne = implicitFactory->CreateUserGeometry(nullptr);
  EXPECT_EQ(Impl(implicitOne)->IsExplicit(), 0);
  EXPECT_EQ(Impl(implicitOne)->GetContainerImpl(), _working);
  EXPECT_EQ(sink._objects.size(), 1u);
  EXPECT_EQ(_working->GetObjectsCount(), 2);
  _root->RemoveCallback(&sink, KORTOVNotificationSink::Method());
}

TEST_F(KORGeoFactoryTOVTest, TolerancesAndModelValuesAreTheWorkingContainers)
{
  KORGeoFactory* factory = Factory();
  for (KORResolutionType type : {KORResolutionC0, KORResolutionC1, KORResolutionC2})
    EXPECT_EQ(factory->GetResolution(type), _working->GetResolution(type));
  factory->SetModelSize(50000.0);
  factory->SetUnit(0.001);
  EXPECT_EQ(_working->GetModelSize(), 50000.0);
  EXPECT_EQ(factory->GetModelSize(), 50000.0);
  EXPECT_EQ(factory->GetInfinite(), _working->GetInfinite());
  EXPECT_EQ(factory->GetResolution(KORResolutionC0), _working->GetResolution(KORResolutionC0));
  EXPECT_EQ(factory->GetUnit(), 0.001);
  factory->AddKernelAttributeKey(7, 70);
  int value = 0;
  EXPECT_EQ(factory->GetNbKernelAttributeKeys(), 1);
  EXPECT_EQ(factory->GetKernelAttributeKey(0, value), 7);
  EXPECT_EQ(value, 70);
  factory->RemoveKernelAttributeKey(7);
  EXPECT_EQ(factory->GetNbKernelAttributeKeys(), 0);
}

TEST_F(KORGeoFactoryTOVTest, OrientablesAreUnavailable)
{
  KORTOVTestGeometry* support = new KORTOVTestGeometry;
  KORTOVAddToContainer(_working, support);
  for (auto create : {+[](KORGeoFactory* f, KORGeometry* g) { f->CreateOrientable(g, 1); }})
  {
    try
    {
      create(Factory(), support->Interface());
      ADD_FAILURE() << "no error";
    }
    catch (KORGeometricObjectsInternalError& error)
    {
      EXPECT_EQ(error.GetId(), 0x20001u);
      EXPECT_STREQ(error.GetStringParameter(2), "KORGeoFactoryTOV");
    }
  }
  EXPECT_EQ(_working->GetObjectsCount(), 1);
}

TEST_F(KORGeoFactoryTOVTest, NextWalksTheExplicitGeometryOfAType)
{
  KORUserGeometry* user = Factory()->CreateUserGeometry(nullptr);
  Factory()->GetImplicitGeoFactory()->CreateUserGeometry(nullptr);
  NewObject(KORTOVExplicit);  // explicit, but no geometry
  auto* line = new KORTOVTestGeometry;
  KORTOVAddToContainer(_working, line, KORTOVExplicit);

  KORGeoFactory* factory = Factory();
  EXPECT_EQ(factory->Next(nullptr, 0x07000002u), user);
  EXPECT_EQ(factory->Next(user, 0x07000002u), nullptr);
  EXPECT_EQ(factory->Next(nullptr, KORCurveType), line->Interface());
  EXPECT_EQ(factory->Next(nullptr, KORSurfaceType), nullptr);
  EXPECT_EQ(factory->Next(nullptr, 0u), user);
  EXPECT_EQ(factory->Next(user, 0u), line->Interface());
  EXPECT_EQ(factory->Next(line->Interface(), 0u), nullptr);
}

TEST_F(KORGeoFactoryTOVTest, FindObjectFromTagWithAndWithoutTheIndex)
{
  KORTOVTestObject* first = NewObject();
  KORTOVTestObject* second = NewObject(KORTOVExplicit);
  KORGeoFactory* factory = Factory();
  EXPECT_EQ(factory->FindObjectFromTag(0), nullptr);
  EXPECT_EQ(factory->FindObjectFromTag(second->GetPersistentTag()), second->Interface());
  EXPECT_EQ(factory->FindObjectFromTag(first->GetPersistentTag()), first->Interface());
  EXPECT_EQ(factory->FindObjectFromTag(99), nullptr);
  factory->Tass();

  _working->QuickTagOpen(0);
  for (KORTOVTestObject* object : {first, second})
    _working->QuickTagInsert(object->GetPersistentTag(), object, 0);
  EXPECT_EQ(factory->FindObjectFromTag(second->GetPersistentTag()), second->Interface());
  {
    KORTOVCapturedOutput output;
    EXPECT_EQ(factory->FindObjectFromTag(99), nullptr);
    EXPECT_EQ(output.Err(), "<** KORTOVObjectHashTable::KeyInterfaceLocate() failed on Tag 99\n");
  }
  factory->Tass();
  EXPECT_EQ(_working->GetSharedData()->GetTagIndex(), nullptr);
  EXPECT_EQ(factory->FindObjectFromTag(first->GetPersistentTag()), first->Interface());
}

TEST_F(KORGeoFactoryTOVTest, RemoveWithAndWithoutDependencies)
{
  KORGeoFactory* factory = Factory();
  const int destroyed = KORTOVTestObject::_Destroyed;

  // A used curve is not removed: it is marked removable.
  KORTOVTestObject* curve = NewObject();
  KORTOVTestObject* point = NewObject();
  point->Use(curve);
  factory->Remove(curve->Interface(), KORITOVContainer::KORRemoveObjectOnly);
  EXPECT_TRUE(InRing(_working, curve));
  EXPECT_EQ(curve->IsRemovable(), 1);

  // Without dependency mode, removing its only user leaves an implicit support in place.
  KORTOVTestObject* support = NewObject();
  KORTOVTestObject* user = NewObject();
  user->Use(support);
  factory->Remove(user->Interface(), KORITOVContainer::KORRemoveObjectOnly);
  EXPECT_EQ(KORTOVTestObject::_Destroyed, destroyed + 1);
  EXPECT_TRUE(InRing(_working, support));
  EXPECT_EQ(support->GetUseCount(), 0u);

  // With it, the support goes too, and the supports of the support.
  KORTOVTestObject* base = NewObject();
  KORTOVTestObject* middle = NewObject();
  KORTOVTestObject* top = NewObject();
  middle->Use(base);
  top->Use(middle);
  factory->Remove(top->Interface(), KORITOVContainer::KORRemoveUnusedDependancies);
  EXPECT_EQ(KORTOVTestObject::_Destroyed, destroyed + 4);
  EXPECT_EQ(KORTOVObject::GetReleaseReference(), KORTOVObject::KORTOVKeepUnused);
  EXPECT_EQ(_working->GetObjectsCount(), 3);
}

TEST_F(KORGeoFactoryTOVTest, DropMovesAnUnusedObjectIntoTheWorkingContainer)
{
  KORRootContainerTOV* other = NewRoot();
  KORTOVTestObject* moved = NewObject(KORTOVExplicit, other);
  KORTOVTestObject* used = NewObject(KORTOVImplicit, other);
  NewObject(KORTOVImplicit, other)->Use(used);
  const unsigned long lastTag = _working->GetObjectNumber();

  Factory()->Drop(moved->Interface());
  EXPECT_EQ(moved->GetContainerImpl(), _working);
  EXPECT_TRUE(InRing(_working, moved));
  EXPECT_FALSE(InRing(other->GetImplicitContainer(), moved));
  EXPECT_EQ(moved->GetPersistentTag(), lastTag + 1);
  EXPECT_EQ(other->GetImplicitContainer()->GetObjectsCount(), 2);

  {
    KORTOVCapturedOutput output;
    try
    {
      Factory()->Drop(used->Interface());
      ADD_FAILURE() << "no error";
    }
    catch (KORGeometricObjectsInternalError& error)
    {
      EXPECT_EQ(error.GetId(), 66666u);
    }
  }
  EXPECT_TRUE(InRing(other->GetImplicitContainer(), used));
  CloseRoot(other);
}

TEST_F(KORGeoFactoryTOVTest, DropsBetweenTwoFactoriesInBothDirectionsAtOnce)
{
  KORTOVThreadManager::_mode = 1;
  KORRootContainerTOV* other = NewRoot();
  constexpr int count = 200;
  std::vector<KORBaseUnknown*> mine;
  std::vector<KORBaseUnknown*> theirs;
  for (int i = 0; i < count; ++i)
  {
    mine.push_back(NewObject(KORTOVExplicit)->Interface());
    theirs.push_back(NewObject(KORTOVExplicit, other)->Interface());
  }
  KORGeoFactory* here = Factory();
  KORGeoFactory* there = other->GetFactory();
  std::thread toHere([&] {
    for (KORBaseUnknown* object : theirs)
      here->Drop(object);
  });
  std::thread toThere([&] {
    for (KORBaseUnknown* object : mine)
      there->Drop(object);
  });
  toHere.join();
  toThere.join();

  EXPECT_EQ(_working->GetObjectsCount(), count);
  EXPECT_EQ(other->GetImplicitContainer()->GetObjectsCount(), count);
  for (int i = 0; i < count; ++i)
  {
    EXPECT_TRUE(InRing(_working, KORTOVObject::GetImpl(theirs[i])));
    EXPECT_TRUE(InRing(other->GetImplicitContainer(), KORTOVObject::GetImpl(mine[i])));
  }
  CloseRoot(other);
}

TEST_F(KORGeoFactoryTOVTest, RefusedCreationLeavesNothingBehind)
{
  auto* factory = new KORTOVOpenFactory;
  factory->SetImpl(_root);
  KORTOVTestGeometry* support = new KORTOVTestGeometry;
  KORTOVAddToContainer(_working, support);
  const long objects = _working->GetObjectsCount();
  const long live = KORPUXMEM::GetLiveCount(&KORUserGeometryTOV::Pool().GetDescriptor());

  // The Set took a use and a subscription of its support before refusing its input.
  auto refuse = [&](KORTOVTestGeometry& ioObject) {
    ioObject.RestOn(support);
    KORGeoThrowInputError(0x20004, "radius", 1);
  };
  EXPECT_THROW((factory->CreateObject<KORTOVTestGeometry, KORGeometry>(refuse)), KORGeometricObjectsInputError);
  EXPECT_EQ(_working->GetObjectsCount(), objects);
  EXPECT_EQ(support->GetUseCount(), 0u);
  EXPECT_EQ(support->GetFirstSubscriber(), nullptr);

  auto refuseUser = [](KORUserGeometryTOV&) { KORGeoThrowInputError(0x20004, "geometry", 0); };
  EXPECT_THROW((factory->CreateObject<KORUserGeometryTOV, KORUserGeometry>(refuseUser)), KORGeometricObjectsInputError);
  EXPECT_EQ(KORPUXMEM::GetLiveCount(&KORUserGeometryTOV::Pool().GetDescriptor()), live);
  EXPECT_EQ(_working->GetObjectsCount(), objects);
  factory->Release();
}

TEST_F(KORGeoFactoryTOVTest, FactoryCountsGoWithTheBoundObjectAndAnyObjectGivesItsFactory)
{
  KORGeoFactory* factory = Factory();
  const uint32_t rootCount = _root->GetOwnCount();
  factory->AddRef();
  EXPECT_EQ(_root->GetOwnCount(), rootCount + 1);
  factory->Release();
  EXPECT_EQ(_root->GetOwnCount(), rootCount);

  // Asked of any modeler object, the factory works in the object's container.
  KORTOVTestObject* object = NewObject();
  void* found = nullptr;
  ASSERT_EQ(object->Interface()->QueryInterface(KORGeoFactory::ClassId(), &found), S_OK);
  auto* objectFactory = static_cast<KORGeoFactory*>(found);
  EXPECT_EQ(objectFactory->GetImplicitGeoFactory(), _working->GetFactory());
  KORUserGeometry* created = objectFactory->CreateUserGeometry(nullptr);
  EXPECT_EQ(KORTOVObject::GetImpl(created)->GetContainerImpl(), _working);
  EXPECT_EQ(KORTOVObject::GetImpl(created)->IsExplicit(), 0);
  objectFactory->Release();
  EXPECT_EQ(object->GetOwnCount(), 1u);
}
