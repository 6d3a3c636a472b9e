#include "KORChildProcess.h"
#include "Support/KORTOVTestObjects.h"

#include "KORGeometricObjectsInputError.h"
#include "KORGeometricObjectsInternalError.h"
#include "KORGeoFactory.h"
#include "KORGeometryTOV.h"
#include "KORLine.h"
#include "KORMathPoint.h"
#include "KORListPtrKORTOVAttribute.h"
#include "KORRootSharedDataTOV.h"
#include "KORTOVAttributeOld.h"
#include "KORTOVDebug.h"
#include "KORTransfoManager.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include <unistd.h>

using KORTOVObjectCountsTest = KORTOVFactoryFixture;

TEST_F(KORTOVObjectCountsTest, SystemCountGoesWithTheInterfaceAndTheContainerHoldsTheCreationReference)
{
  KORTOVTestObject* object = NewObject(KORTOVExplicit);
  KORITOVObject* itf = object->Interface();
  EXPECT_EQ(object->GetOwnCount(), 1u) << "the creation reference passes to the adapter";
  EXPECT_EQ(itf->GetOwnCount(), 1u);
  EXPECT_EQ(KORTOVObject::GetImpl(itf), object);

  itf->AddRef();
  EXPECT_EQ(object->GetOwnCount(), 2u);
  itf->Release();
  EXPECT_EQ(object->GetOwnCount(), 1u);

  EXPECT_EQ(_working->Remove(itf), 1);
  EXPECT_EQ(KORTOVTestObject::_Destroyed, _destroyedAtStart + 1) << "the container's reference was the last";
}

TEST_F(KORTOVObjectCountsTest, UsedObjectIsRemovedWhenItsLastUserReleasesIt)
{
  KORTOVTestObject* support = NewObject(KORTOVExplicit);
  KORTOVTestObject* user1 = NewObject();
  KORTOVTestObject* user2 = NewObject();
  user1->Use(support);
  user2->Use(support);
  EXPECT_EQ(support->GetUseCount(), 2u);
  EXPECT_EQ(support->GetOwnCount(), 3u) << "each use holds the interface";

  EXPECT_EQ(_working->Remove(support->Interface()), 0);
  EXPECT_TRUE(support->IsRemovable());
  EXPECT_FALSE(support->IsExplicit()) << "a refused removal still makes the object implicit";
  EXPECT_TRUE(InRing(_working, support));

  user1->Unuse(support);
  EXPECT_TRUE(InRing(_working, support));
  const int destroyed = KORTOVTestObject::_Destroyed;
  user2->Unuse(support);
  EXPECT_EQ(KORTOVTestObject::_Destroyed, destroyed + 1);
  EXPECT_EQ(_working->GetObjectsCount(), 2);
}

TEST_F(KORTOVObjectCountsTest, RemoveReferenceRemovesExactlyOnTheLastUse)
{
  KORTOVTestObject* support = NewObject();
  support->AddReference(nullptr);
  support->AddReference(nullptr);
  EXPECT_EQ(support->RemoveReference(nullptr), 1u);
  EXPECT_TRUE(InRing(_working, support));
  EXPECT_FALSE(support->IsRemovable());
  const int destroyed = KORTOVTestObject::_Destroyed;
  EXPECT_EQ(support->RemoveReference(nullptr), 0u);
  EXPECT_EQ(KORTOVTestObject::_Destroyed, destroyed + 1);
}

TEST_F(KORTOVObjectCountsTest, ReleasePolicyDecidesWhetherUnusedImplicitSupportsGoToo)
{
  struct Case
  {
    KORTOVObject::KORTOVWhenRemoved policy;
    bool supportRemoved;
  };
  for (const Case& c : {Case{KORTOVObject::KORTOVKeepUnused, false}, Case{KORTOVObject::KORTOVRemoveUnused, true}})
  {
    KORTOVTestObject* support = NewObject();
    KORTOVTestObject* middle = NewObject();
    KORTOVTestObject* top = NewObject(KORTOVExplicit);
    middle->Use(support);
    top->Use(middle);
    const long before = _working->GetObjectsCount();
    const KORTOVObject::KORTOVWhenRemoved previous = KORTOVObject::SetReleaseReference(c.policy);
    EXPECT_EQ(_working->Remove(top->Interface()), 1);
    KORTOVObject::SetReleaseReference(previous);
    EXPECT_EQ(_working->GetObjectsCount(), before - (c.supportRemoved ? 3 : 1)) << "policy " << c.policy;
  }
}

TEST_F(KORTOVObjectCountsTest, OverReleasedInterfaceIsReportedAndTheObjectStaysUsable)
{
  KORTOVTestObject* object = NewObject(KORTOVExplicit);
  KORBaseUnknown* before = object->GetInterface();
  const int destroyed = KORTOVTestObject::_Destroyed;
  {
    KORTOVCapturedOutput output;
    before->Release();
    EXPECT_NE(output.Err().find("INTERNAL ERROR(666) ****> : ***Last Release(System) on still Alive Implementation***"),
              std::string::npos);
  }
  EXPECT_EQ(KORTOVTestObject::_Destroyed, destroyed);
  ASSERT_NE(object->GetInterface(), nullptr);
  EXPECT_EQ(KORTOVObject::GetImpl(object->GetInterface()), object);
  EXPECT_EQ(_working->GetNextChild(nullptr), object->GetInterface());
  EXPECT_EQ(_working->Remove(object->GetInterface()), 1);
  EXPECT_EQ(KORTOVTestObject::_Destroyed, destroyed + 1);
}

// A factory's object carries its first adapter in its own block; that adapter can die before the
// object, which then serves a new one and still goes with its removal.
TEST_F(KORTOVObjectCountsTest, FactoryObjectOutlivesItsFirstAdapterAndGoesWithItsRemoval)
{
  KORLine* line = _root->GetFactory()->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(1., 2., 2.));
  KORTOVObject* object = KORTOVObject::GetImpl(line);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->GetOwnCount(), 1u);
  EXPECT_EQ(line->GetOwnCount(), 1u);
  const unsigned long tag = line->GetPersistentTag();
  const long before = _working->GetObjectsCount();
  {
    KORTOVCapturedOutput output;
    line->Release();
    EXPECT_NE(output.Err().find("***Last Release(System) on still Alive Implementation***"), std::string::npos);
  }
  auto* served = static_cast<KORLine*>(object->GetInterface());
  ASSERT_NE(served, nullptr);
  EXPECT_EQ(KORTOVObject::GetImpl(served), object);
  EXPECT_EQ(served->GetPersistentTag(), tag);
  EXPECT_EQ(served->GetOrigin().DistanceTo(KORMathPoint(0.5, 1., 1.)), 0.);
  EXPECT_EQ(_working->Remove(served), 1);
  EXPECT_EQ(_working->GetObjectsCount(), before - 1);
}

TEST_F(KORTOVObjectCountsTest, OnlyModelerObjectsAndTheirInterfacesResolveToAnImplementation)
{
  KORTOVTestObject* object = NewObject();
  EXPECT_EQ(KORTOVObject::GetImpl(object), object);
  EXPECT_EQ(KORTOVObject::GetImpl(object->Interface()), object);
  EXPECT_EQ(KORTOVObject::GetImpl(_root->GetFactory()), _root) << "a factory resolves to its container";
  EXPECT_EQ(KORTOVObject::GetImpl(nullptr), nullptr);
  KORBaseUnknown* plain = new KORBaseUnknown;
  EXPECT_EQ(KORTOVObject::GetImpl(plain), nullptr);
  plain->Release();
}

TEST_F(KORTOVObjectCountsTest, UseCountErrors)
{
  KORTOVTestObject* object = NewObject();
  try
  {
    KORTOVCapturedOutput output;
    object->ReleaseReference(nullptr);
    FAIL() << "release without use";
  }
  catch (const KORGeometricObjectsInternalError& error)
  {
    EXPECT_EQ(error.GetId(), 668u);
  }
  EXPECT_EQ(object->GetUseCount(), 0u);
}

// --- Links between factories -------------------------------------------------------------------

TEST_F(KORTOVObjectCountsTest, LinkToAnotherFactoryIsRefusedAndCountsNothing)
{
  KORRootContainerTOV* other = NewRoot();
  KORTOVTestObject* mine = NewObject();
  KORTOVTestObject* theirs = NewObject(KORTOVImplicit, other);
  {
    KORTOVCapturedOutput output;
    try
    {
      mine->AddReference(theirs->Interface());
      ADD_FAILURE() << "inter factory link accepted";
    }
    catch (const KORGeometricObjectsInputError& error)
    {
      EXPECT_EQ(error.GetId(), 0x20015u);
    }
    const std::string expected = "   Factory #" + std::to_string(_root->GetSessionIdNumber()) +
                                 "  does not correspond to Factory #" + std::to_string(other->GetSessionIdNumber()) +
                                 " of KORTOVTestObject_" + std::to_string(theirs->GetPersistentTag());
    EXPECT_NE(output.Err().find("<*** INTER FACTORY LINK ***>  "), std::string::npos);
    EXPECT_NE(output.Err().find(expected), std::string::npos) << output.Err();
  }
  EXPECT_EQ(mine->GetUseCount(), 0u);
  EXPECT_EQ(mine->GetOwnCount(), 1u);
  KORTOVTestObject* sibling = NewObject();
  EXPECT_EQ(mine->GetImplTOV(sibling->Interface()), sibling);
  CloseRoot(other);
}

// --- Mode and notifications --------------------------------------------------------------------

TEST_F(KORTOVObjectCountsTest, NotificationsCarryTheirKinds)
{
  KORTOVNotificationSink sink;
  _root->AddCallback(&sink, KORTOVNotificationSink::Method());
  KORTOVTestObject* object = NewObject();
  KORTOVTestObject* quiet = NewObject();
  object->SetMode(KORTOVExplicit);
  object->SetMode(KORTOVExplicit);
  object->IsModified();
  quiet->IsModified();
  quiet->SetMode(KORTOVImplicit);
  object->PutRed(3, 1);
  object->PutBlue(3, 0);
  object->SetMode(KORTOVImplicit);
  object->SetMode(KORTOVExplicit);
  KORBaseUnknown* itf = object->GetInterface();
  _working->Remove(itf);
  EXPECT_EQ(sink._kinds, (std::vector<int>{0, 1, 3, 2, 0, 2, 2}));
  for (KORBaseUnknown* notified : sink._objects)
    EXPECT_EQ(notified, itf);
  _root->RemoveCallback(&sink, KORTOVNotificationSink::Method());
  NewObject(KORTOVExplicit);
  EXPECT_EQ(sink._kinds.size(), 7u);
}

// --- State word --------------------------------------------------------------------------------

TEST(KORTOVObjectState, ColourVisibilityAndPersistenceBits)
{
  KORTOVTestObject& object = *new KORTOVTestObject;
  unsigned int r = 9, g = 9, b = 9;
  EXPECT_EQ(object.GetPersistentTag(), 0u);
  EXPECT_EQ(object.GetUseCount(), 0u);
  EXPECT_FALSE(object.IsExplicit());
  EXPECT_EQ(object.GetContainer(), nullptr);

  object.PutRed(16, 0);
  EXPECT_FALSE(object.HasColor());
  object.GetColor(r, g, b);
  EXPECT_EQ(r + g + b, 0u);
  object.PutColor(16, 5, 15, 0);
  EXPECT_TRUE(object.HasColor());
  object.GetColor(r, g, b);
  EXPECT_EQ(r, 0u);
  EXPECT_EQ(g, 5u);
  EXPECT_EQ(b, 15u);
  EXPECT_EQ(object.GetState() & 0x001FFE00u, (5u << 17) | (15u << 13));

  object.SetNTOVVisible(1);
  object.NoShow();
  EXPECT_TRUE(object.IsNoShow());
  EXPECT_FALSE(object.IsNTOVVisible());
  object.Show();
  EXPECT_FALSE(object.IsNTOVVisible());

  object.SetPersistent(1);
  object.SetPersistent(0);
  EXPECT_FALSE(object.IsPersistent());
  EXPECT_TRUE(object.HasBeenPersistent());

  object.SetTemporaryModifiable(0);
  EXPECT_FALSE(object.IsModifiable());
  object.SetTemporaryModifiable(1);
  EXPECT_TRUE(object.IsModifiable());
  object.PermanentFrozen();
  EXPECT_FALSE(object.IsModifiable());
  EXPECT_EQ(object.HasBeenClosed(), 0);
  EXPECT_EQ(object.HasBeenClosed(), 1);
  object.SelfDestruction();
}

// --- Links, attributes, sweep --------------------------------------------------------------------

TEST_F(KORTOVObjectCountsTest, LinkClosureIsBreadthFirstWithoutRepetitionAndClearsItsMarks)
{
  KORTOVTestObject* a = NewObject();
  KORTOVTestObject* b = NewObject();
  KORTOVTestObject* c = NewObject();
  KORTOVTestObject* d = NewObject();
  a->Link(b);
  a->Link(c);
  b->Link(d);
  d->Link(a);
  KORListPtrKORITOVObject closure;
  a->GetLinks(closure, KORTOVAllLinks, nullptr, nullptr);
  ASSERT_EQ(closure.Size(), 4);
  EXPECT_EQ(KORTOVObject::GetImpl(closure[1]), b);
  EXPECT_EQ(KORTOVObject::GetImpl(closure[2]), c);
  EXPECT_EQ(KORTOVObject::GetImpl(closure[3]), d);
  EXPECT_EQ(KORTOVObject::GetImpl(closure[4]), a) << "the start comes back through the cycle";
  for (KORTOVObject* object : {static_cast<KORTOVObject*>(a), static_cast<KORTOVObject*>(b),
                               static_cast<KORTOVObject*>(c), static_cast<KORTOVObject*>(d)})
    EXPECT_FALSE(object->IsExclusiveTemporary());
  c->GetLinks(closure, KORTOVAllLinks, nullptr, nullptr);
  EXPECT_EQ(closure.Size(), 0);
}

TEST(KORTOVObjectAttributes, KeyedBuffersAndIteration)
{
  KORTOVTestObject& object = *new KORTOVTestObject;
  int first = 1, second = 2, third = 3;
  EXPECT_EQ(object.PutAttribute(7, &first, sizeof(int), 0), 1);
  EXPECT_EQ(object.PutAttribute(7, &second, sizeof(int), 1), 1);
  int length = 0;
  EXPECT_EQ(*static_cast<const int*>(object.GetAttribute(7, length)), 1) << "kept with keepExisting";
  EXPECT_EQ(object.PutAttribute(7, &second, sizeof(int), 0), 1);
  EXPECT_EQ(*static_cast<const int*>(object.GetAttribute(7, length)), 2) << "replaced without";
  object.PutAttribute(8, &third, sizeof(int), 0);
  object.PutAttribute(9, &third, 2, 0);

  std::vector<int> keys;
  KORTOVAttribute* current = nullptr;
  KORTOVAttribute* next = nullptr;
  for (object.GetNextAttribute(nullptr, next); next; object.GetNextAttribute(current, next))
  {
    current = next;
    KORTOVAttributeOld* old = nullptr;
    CastTo(current, old);
    keys.push_back(old ? old->GetKey() : -1);
  }
  EXPECT_EQ(keys, (std::vector<int>{7, 8, 9}));

  object.DeleteAttribute(8);
  EXPECT_EQ(object.GetAttribute(8, length), nullptr);
  EXPECT_EQ(length, 0);
  object.DeleteAllAttribute();
  EXPECT_EQ(object.GetAttributeList(), nullptr);
  object.SelfDestruction();
}

TEST_F(KORTOVObjectCountsTest, CleanNewerUnusedRemovesLaterUnusedImplicitObjectsOnly)
{
  KORTOVTestObject* start = NewObject();
  KORTOVTestObject* unused = NewObject();
  KORTOVTestObject* used = NewObject();
  KORTOVTestObject* shown = NewObject(KORTOVExplicit);
  KORTOVTestObject* persistent = NewObject();
  KORTOVTestObject* body = NewObject();
  persistent->SetPersistent(1);
  persistent->SetPersistent(0);
  body->_type = 500;
  shown->Use(used);
  (void)unused;
  EXPECT_EQ(start->CleanNewerUnused(0), 1);
  EXPECT_EQ(_working->GetObjectsCount(), 5);
  EXPECT_TRUE(InRing(_working, start));
  EXPECT_EQ(KORTOVObject::GetReleaseReference(), KORTOVObject::KORTOVKeepUnused);
  EXPECT_EQ(KORTOVCleanNewerUnused(), 0);
}

TEST_F(KORTOVObjectCountsTest, DumpOfAnObjectInTheRing)
{
  KORTOVTestObject* first = NewObject(KORTOVExplicit);
  KORTOVTestObject* second = NewObject();
  unsigned char bytes[6] = {1, 2, 3, 4, 5, 6};
  second->PutAttribute(4, bytes, 6, 0);
  second->PutColor(1, 2, 3, 0);
  KORTOVOutput out;
  out.CollectString();
  second->DumpElem(out);
  const std::string text = out.GetString();
  const std::string tags = " Previous = " + std::to_string(first->GetPersistentTag()) +
                           " Next = " + std::to_string(first->GetPersistentTag()) + "\n";
  // The type is named by the class definition table: 10 is the Cartesian point's number.
  EXPECT_NE(text.find(" Tag = " + std::to_string(second->GetPersistentTag()) + " Type = KORCartesianPointTOV  "),
            std::string::npos);
  EXPECT_NE(text.find(tags), std::string::npos) << text;
  EXPECT_NE(text.find(" UseCount   = 0 Implicit  Show  Pick  Color (R=1 V=2 B=3)\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" Attributes : \n - Key = 4, Length = 6\n   Hexa Value = 4030201 ... \n"), std::string::npos)
    << text;
  EXPECT_NE(text.find(" NO DUMP for this Type of Element 10\n"), std::string::npos);
}

// --- Traces and defaults -------------------------------------------------------------------------

TEST_F(KORTOVObjectCountsTest, UseCountTraceFollowsTheSelectedTag)
{
  // KORMK_USETAG is read on the first use-count change of a process: the trace runs in a fresh one.
  const KORTestEnvironment useTag({{"KORMK_USETAG", "1"}});
  const KORChildRun run = KORRunInChildProcess([&] {
    KORTOVTestObject* support = NewObject();
    KORTOVTestObject* user = NewObject();
    KORTOVCapturedOutput output;
    user->Use(support);
    user->Unuse(support);
    NewObject()->Use(user);
    std::cerr << output.Out();
    EXPECT_EQ(support->GetPersistentTag(), 1);
    EXPECT_EQ(user->GetPersistentTag(), 2);
  });
  EXPECT_TRUE(run.Ended(0, "^\\+\\+KORMK_USETAG=  1  \\[      1 <-\\+       2 \\]  \\( *[A-Za-z_]+ <-\\+ *[A-Za-z_]+ \\)  "
                          "\\(Itf=0x[0-9a-f]+,Impl=0x[0-9a-f]+ <-\\+ Itf=0x[0-9a-f]+Impl=0x[0-9a-f]+ \\)\n"
                          "--KORMK_USETAG=  0  \\[      1 <--       2 \\]  \\( *[A-Za-z_]+ <-- *[A-Za-z_]+ \\)  "
                          "\\(Itf=0x[0-9a-f]+,Impl=0x[0-9a-f]+ <-- Itf=0x[0-9a-f]+Impl=0x[0-9a-f]+ \\)\n$"))
    << run.Report();
}

TEST_F(KORTOVObjectCountsTest, DumpUnderTheTestHarnessLeavesOutSizesCountsAndAttributes)
{
  KORTOVTestObject* first = NewObject();
  KORTOVTestObject* second = NewObject();
  int bytes = 5;
  second->PutAttribute(4, &bytes, sizeof(bytes), 0);
  KORTOVDebug::SetXotStream(1);
  KORTOVOutput out;
  out.CollectString();
  second->DumpElem(out);
  KORTOVDebug::SetXotStream(0);
  const std::string rule(56, '=');
  const std::string firstTag = std::to_string(first->GetPersistentTag());
  EXPECT_EQ(out.GetString(), rule + "\n Tag = " + std::to_string(second->GetPersistentTag()) +
                               " Type = KORCartesianPointTOV\n Previous = " + firstTag + " Next = " + firstTag +
                               "\n UseCount   = 0 Implicit  Show  Pick  Undefined Color\n"
                               " NO DUMP for this Type of Element 10\n" +
                               rule + "\n");
}

TEST_F(KORTOVObjectCountsTest, DefaultCopyAndMoveAreUnavailable)
{
  KORTOVTestObject* object = NewObject();
  KORTransfoManager manager(KORMathTransformation(), _root->GetFactory(), KORTransfoManager::KORTransfoDuplicateAll);
  const struct
  {
    std::function<void()> call;
    const char* operation;
    int line;
  } cases[] = {{[&] { object->CloneAndMove3D(manager); }, "Clone", 437}, {[&] { object->Move3D(manager); }, "Move3D", 449}};
  for (const auto& c : cases)
  {
    try
    {
      c.call();
      ADD_FAILURE() << c.operation;
    }
    catch (const KORGeometricObjectsInternalError& error)
    {
      EXPECT_EQ(error.GetId(), 0x20001u);
      EXPECT_STREQ(error.GetStringParameter(1), c.operation);
      EXPECT_STREQ(error.GetStringParameter(2), "Current");
      EXPECT_EQ(error.GetLine(), c.line);
    }
  }
  EXPECT_EQ(object->IsDeepConfused(manager, nullptr), 0);
}

TEST(KORTOVLoadTimeSwitches, AreReadWhenTheLibraryIsLoaded)
{
  // The child process loads the library again with the switches set.
  const KORTestEnvironment switches({{"KORTOVTraceObjects", "1"},
                                     {"KORTOVLargeModelSize", ""},
                                     {"KORTOVEquationTrack", "7"},
                                     {"KORTOVEquationThrow", "0"}});
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS([] {
    EXPECT_EQ(KORRootSharedDataTOV::KORTOVLargeModelSize, 0);
    EXPECT_EQ(KORGeometryTOV::KORTOVEquationTraceTag, 7);
    EXPECT_EQ(KORGeometryTOV::KORTOVEquationThrow, 1);
    // Every object carries its creation call stack, as a text with its terminating NUL.
    auto* object = new KORTOVTestObject;
    KORTOVAttribute* attribute = nullptr;
    object->GetNextAttribute(nullptr, attribute);
    KORTOVAttributeOld* old = nullptr;
    CastTo(attribute, old);
    ASSERT_NE(old, nullptr);
    long length = 0;
    const char* text = static_cast<const char*>(old->GetBuffer(length));
    ASSERT_NE(text, nullptr);
    ASSERT_GT(length, 4);
    EXPECT_EQ(text[length - 1], '\0');
    EXPECT_EQ(std::strlen(text) + 1, size_t(length));
    EXPECT_EQ(std::strncmp(text, " +  ", 4), 0) << text;
  });
}
