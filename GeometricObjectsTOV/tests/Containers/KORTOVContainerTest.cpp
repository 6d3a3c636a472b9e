#include "KORChildProcess.h"
#include "KORRaisedId.h"
#include "Support/KORTOVTestObjects.h"

#include "KORFastModulo.h"
#include "KORGeometricObjectsInternalError.h"
#include "KORRootSharedDataTOV.h"
#include "KORTOVObjectHashTable.h"
#include "KORTOVStream.h"
#include "KORTOVThreadManager.h"
#include "ObjectModel/KORTOVModelServices.h"

#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>
#include <unistd.h>

using KORTOVContainerTest = KORTOVFactoryFixture;

namespace
{
template <class Call>
unsigned int InternalErrorOf(Call&& iCall)
{
  KORTOVCapturedOutput quiet;
  return KORRaisedId<KORGeometricObjectsInternalError>(iCall);
}
} // namespace

TEST_F(KORTOVContainerTest, TagsRingOrderAndNavigation)
{
  KORTOVTestObject* hidden = NewObject();
  KORTOVTestObject* first = NewObject(KORTOVExplicit);
  KORTOVTestObject* second = NewObject(KORTOVExplicit);
  EXPECT_EQ(hidden->GetPersistentTag(), 1u);
  EXPECT_EQ(first->GetPersistentTag(), 2u);
  EXPECT_EQ(second->GetPersistentTag(), 3u);
  EXPECT_EQ(_working->GetObjectsCount(), 3);
  EXPECT_EQ(_root->GetObjectNumber(), 3u) << "the tag counter";
  EXPECT_EQ(_working->GetFirstInternal(), hidden);
  EXPECT_EQ(hidden->Next(), first);
  EXPECT_EQ(hidden->Prev(), second);
  EXPECT_EQ(second->Next(), hidden);

  EXPECT_EQ(_root->GetNextChild(nullptr), first->GetInterface()) << "implicit objects are skipped";
  EXPECT_EQ(_root->GetNextChild(first->GetInterface()), second->GetInterface());
  EXPECT_EQ(_root->GetNextChild(second->GetInterface()), nullptr);
  EXPECT_EQ(_working->GetPreviousChild(nullptr), second->GetInterface());
  EXPECT_EQ(_working->GetPreviousChild(second->GetInterface()), first->GetInterface());
  EXPECT_EQ(_working->GetPreviousChild(first->GetInterface()), nullptr);
  EXPECT_EQ(first->GetContainer(), _root->GetFactory()) << "objects name the explicit root as their factory";

  KORRootContainerTOV* other = NewRoot();
  KORTOVTestObject* foreign = NewObject(KORTOVExplicit, other);
  EXPECT_EQ(InternalErrorOf([&] { _root->GetNextChild(foreign->GetInterface()); }), 666u);
  EXPECT_EQ(_working->GetPreviousChild(foreign->GetInterface()), nullptr);
  CloseRoot(other);

  _working->Remove(first->GetInterface());
  NewObject();
  NewObject();
  NewObject();
  _root->TassTags();
  unsigned long expected = 0;
  for (KORTOVObject* object = _working->GetFirstInternal(); object;)
  {
    EXPECT_EQ(object->GetPersistentTag(), ++expected);
    object = object->Next();
    if (object == _working->GetFirstInternal())
      break;
  }
  EXPECT_EQ(expected, 5u);
  EXPECT_EQ(_root->GetObjectNumber(), 6u);
}

TEST_F(KORTOVContainerTest, RemoveNotifiesExplicitObjectsTwiceAndQuietImplicitOnesNever)
{
  KORTOVNotificationSink sink;
  _root->AddCallback(&sink, KORTOVNotificationSink::Method());
  KORTOVTestObject* quiet = NewObject();
  KORTOVTestObject* visible = NewObject();
  visible->SetNTOVVisible(1);
  KORTOVTestObject* shown = NewObject(KORTOVExplicit);
  sink._kinds.clear();
  EXPECT_EQ(_working->Remove(quiet->GetInterface()), 1);
  EXPECT_TRUE(sink._kinds.empty());
  EXPECT_EQ(_working->Remove(visible->GetInterface()), 1);
  EXPECT_EQ(sink._kinds, (std::vector<int>{2}));
  EXPECT_EQ(_working->Remove(shown->GetInterface()), 1);
  EXPECT_EQ(sink._kinds, (std::vector<int>{2, 2, 2}));
  EXPECT_EQ(_working->Remove(nullptr), 0);
  _root->RemoveCallback(&sink, KORTOVNotificationSink::Method());
}

TEST_F(KORTOVContainerTest, AnErrorWhileClearingIsReportedAndTheObjectStillGoes)
{
  KORTOVTestObject* support = NewObject();
  KORTOVTestObject* user = NewObject();
  user->Use(support);
  // The use is given back behind the user's back: clearing the user then releases a support unused.
  support->ReleaseReference(user->GetInterface());
  const int destroyed = KORTOVTestObject::_Destroyed;
  KORTOVCapturedOutput output;
  EXPECT_EQ(_working->Remove(user->GetInterface()), 1);
  EXPECT_EQ(KORTOVTestObject::_Destroyed, destroyed + 1);
  EXPECT_EQ(_working->GetObjectsCount(), 1);
  EXPECT_TRUE(InRing(_working, support));
  const std::string text = output.Out();
  EXPECT_EQ(text.rfind("KORTOVContainer::Remove() Error when Clearing KORTOVTestObject.2\n", 0), 0u) << text;
  EXPECT_NE(text.find("Exception history:\n"), std::string::npos) << text;
  EXPECT_NE(output.Err().find("INTERNAL ERROR(668) ****> : KORTOVObject::ReleaseReference on INVALID OBJECT"),
            std::string::npos);
}

TEST_F(KORTOVContainerTest, ContainerWithRemainingChildrenCanBeRemovedOnceTheyAreGone)
{
  auto* inner = new KORTOVTestContainer;
  inner->SetContainerImpl(_working);
  _working->Add(inner, 1);
  auto* explicitChild = new KORTOVTestObject;
  auto* implicitChild = new KORTOVTestObject;
  for (KORTOVTestObject* child : {explicitChild, implicitChild})
  {
    child->SetContainerImpl(inner);
    inner->Add(child, 1);
  }
  explicitChild->SetMode(KORTOVExplicit);
  const int destroyed = KORTOVTestObject::_Destroyed;

  EXPECT_EQ(_working->Remove(inner->GetInterface()), 0);
  EXPECT_EQ(KORTOVTestObject::_Destroyed, destroyed + 1) << "the explicit child went";
  EXPECT_FALSE(inner->IsRemoved()) << "a failed removal leaves the container removable later";
  EXPECT_TRUE(InRing(_working, inner));

  EXPECT_EQ(inner->Remove(implicitChild->GetInterface()), 1);
  EXPECT_EQ(_working->Remove(inner->GetInterface()), 1);
  EXPECT_EQ(_working->GetObjectsCount(), 0);
}

TEST_F(KORTOVContainerTest, RemoveAllClosesOnceAndCutsLooseWhatIsStillUsed)
{
  KORTOVTestObject* kept = NewObject(KORTOVExplicit);
  KORTOVTestObject* dependent = NewObject();
  dependent->Use(NewObject());
  kept->AddReference(nullptr);
  const int destroyed = KORTOVTestObject::_Destroyed;
  {
    KORTOVCapturedOutput output;
    EXPECT_EQ(_root->RemoveAll(), 0);
    EXPECT_NE(output.Err().find("INTERNAL ERROR(6666) ****> : *** KORTOVContainer::RemoveAll *** DEAD LOCK ** "),
              std::string::npos);
    EXPECT_NE(output.Err().find("<*** KORTOVContainer::RemoveAll() *** ERROR on Factory #" +
                                std::to_string(_root->GetSessionIdNumber())),
              std::string::npos);
  }
  EXPECT_EQ(_working->GetFirstInternal(), nullptr);
  EXPECT_EQ(_working->GetObjectsCount(), 0);
  EXPECT_EQ(KORTOVTestObject::_Destroyed, destroyed + 2);
  EXPECT_EQ(KORTOVContainer::RemovingStatus(), 0);

  // The object cut loose still belongs to its user, and goes with the user's release.
  EXPECT_EQ(kept->GetContainerImpl(), nullptr);
  kept->ReleaseReference(nullptr);
  EXPECT_EQ(KORTOVTestObject::_Destroyed, destroyed + 3);
  EXPECT_EQ(_root->RemoveAll(), 0);
}

TEST_F(KORTOVContainerTest, DropMovesAnUnlinkedUnusedObjectBetweenFactories)
{
  KORRootContainerTOV* other = NewRoot();
  KORRootContainerTOV* otherWorking = other->GetImplicitContainer();
  NewObject(KORTOVImplicit, other);
  KORTOVTestObject* moved = NewObject(KORTOVExplicit);
  KORTOVTestObject* linked = NewObject();
  KORTOVTestObject* support = NewObject();
  linked->Link(support);
  KORTOVTestObject* used = NewObject();
  used->AddReference(nullptr);

  EXPECT_EQ(InternalErrorOf([&] { otherWorking->Drop(linked->GetInterface()); }), 66667u);
  EXPECT_EQ(InternalErrorOf([&] { otherWorking->Drop(used->GetInterface()); }), 66666u);
  EXPECT_TRUE(InRing(_working, linked));

  KORTOVNotificationSink sink;
  _root->AddCallback(&sink, KORTOVNotificationSink::Method());
  const int previousMode = KORTOVThreadManager::_mode;
  KORTOVThreadManager::_mode = 1;
  otherWorking->Drop(moved->GetInterface());
  KORTOVThreadManager::_mode = previousMode;
  EXPECT_EQ(sink._kinds, (std::vector<int>{2}));
  EXPECT_EQ(moved->GetContainerImpl(), otherWorking);
  EXPECT_EQ(moved->GetPersistentTag(), 2u);
  EXPECT_EQ(otherWorking->GetObjectsCount(), 2);
  EXPECT_EQ(_working->GetObjectsCount(), 3);
  EXPECT_EQ(otherWorking->GetNextChild(nullptr), moved->GetInterface());
  _root->RemoveCallback(&sink, KORTOVNotificationSink::Method());
  used->ReleaseReference(nullptr);
  CloseRoot(other);
}

TEST_F(KORTOVContainerTest, CheckUpReportsCountsAndUses)
{
  struct Report
  {
    std::string key;
    std::string label;
    std::vector<long> values;
  };
  static std::vector<Report> reports;
  reports.clear();
  auto offense = +[](KORMK_CHECKUP*, int, const KORTOVObject*, const char* key, const char* label, int count,
                     const long* values) { reports.push_back({key, label, {values, values + count}}); };
  auto respect = +[](KORMK_CHECKUP*, const KORTOVObject*, const char* key, int count, const long* values) {
    reports.push_back({key, "", {values, values + count}});
  };
  auto savedOffense = KORTOVModelServices::Offense;
  auto savedRespect = KORTOVModelServices::Respect;
  auto savedPotDeVin = KORTOVModelServices::PotDeVin;
  KORTOVModelServices::Offense = offense;
  KORTOVModelServices::Respect = respect;
  KORTOVModelServices::PotDeVin = offense;

  KORTOVTestObject* support = NewObject();
  NewObject()->Use(support);
  _working->CheckUp(nullptr);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].key, "MaxTag_ObjectsCount");
  EXPECT_EQ(reports[0].values, (std::vector<long>{2, 2}));
  EXPECT_EQ(reports[1].key, "UseCount_Dependancy");
  EXPECT_EQ(reports[1].values, (std::vector<long>{2, 1}));

  reports.clear();
  _working->CheckUp(nullptr);
  EXPECT_TRUE(reports.empty()) << "once per transaction";
  _root->InitTransactionBit(0);
  support->AddReference(nullptr);
  support->SetPersistentTag(9);
  _working->CheckUp(nullptr);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].label, "Incoherence");
  EXPECT_EQ(reports[0].values, (std::vector<long>{1, 2, 9}));
  EXPECT_EQ(reports[1].label, "mismatch");
  EXPECT_EQ(reports[1].values, (std::vector<long>{2, 2, 1}));
  support->ReleaseReference(nullptr);

  KORTOVModelServices::Offense = savedOffense;
  KORTOVModelServices::Respect = savedRespect;
  KORTOVModelServices::PotDeVin = savedPotDeVin;
}

// --- Tag index ---------------------------------------------------------------------------------

TEST(KORTOVObjectHashTable, CapacityFollowsTheRequestedCount)
{
  const struct
  {
    long requested;
    int capacity;
  } cases[] = {{0, 31}, {10, 31}, {31, 31}, {62, 67}, {1000, 1009}, {1009, 1009}, {1010, 1013}};
  for (const auto& c : cases)
    EXPECT_EQ(KORTOVObjectHashTable::CapacityFor(c.requested), c.capacity) << c.requested;
}

// The tag index finds a tag's bucket without a division: the remainder is the one % gives, for the
// table's capacities and for the ends of the 32-bit range, on the values next to multiples of the
// divisor and on random ones.
TEST(KORTOVObjectHashTable, BucketsAreTheRemaindersOfTheTagsByTheCapacity)
{
  std::mt19937 random(71);
  std::vector<uint32_t> divisors = {1, 2, 3, 31, 0x7fffffffu, 0x80000000u, 0xfffffffbu, 0xffffffffu};
  for (long count : {31L, 100L, 1000L, 10007L, 65536L, 1000003L})
    divisors.push_back(static_cast<uint32_t>(KORTOVObjectHashTable::CapacityFor(count)));
  for (int i = 0; i < 200; ++i)
    divisors.push_back(static_cast<uint32_t>(random()) | 1u);
  for (uint32_t divisor : divisors)
  {
    const KORFastModulo modulo(divisor);
    std::vector<uint32_t> values = {0, 1, divisor - 1, divisor, 0xffffffffu, 0xfffffffeu, 0x80000000u};
    for (uint32_t multiple : {1u, 2u, 7u, 0xffffffffu / divisor})
      for (uint32_t next : {0u, 1u})
        values.push_back(divisor * multiple - next);
    for (int i = 0; i < 2000; ++i)
      values.push_back(static_cast<uint32_t>(random()));
    for (uint32_t value : values)
      ASSERT_EQ(modulo(value), value % divisor) << value << " % " << divisor;
  }
}

TEST(KORTOVObjectHashTable, GrowsPastItsBuiltInStorageAndTakesHighTags)
{
  std::vector<KORTOVTestObject*> objects;
  KORTOVObjectHashTable index(10);
  EXPECT_EQ(index.Capacity(), 31);
  for (unsigned long i = 0; i < 32; ++i)
  {
    auto* object = new KORTOVTestObject;
    object->SetPersistentTag(i < 31 ? i + 1 : 0x80000001ul);
    index.Insert(object->GetPersistentTag(), object, 100 + i);
    objects.push_back(object);
  }
  EXPECT_EQ(index.Capacity(), 67);
  EXPECT_EQ(index.Size(), 32);
  for (unsigned long i = 0; i < 32; ++i)
  {
    KORTOVObject* found = nullptr;
    unsigned long value = 0;
    ASSERT_EQ(index.Search(objects[i]->GetPersistentTag(), found, value), 1);
    EXPECT_EQ(found, objects[i]);
    EXPECT_EQ(value, 100 + i);
  }
  index.Insert(5, objects[0], 7);
  EXPECT_EQ(index.Size(), 32) << "a tag already present is left alone";
  EXPECT_EQ(index.KeyInterfaceLocate(3), objects[2]->GetInterface());
  {
    KORTOVCapturedOutput output;
    EXPECT_EQ(index.KeyInterfaceLocate(77), nullptr);
    EXPECT_EQ(output.Err(), "<** KORTOVObjectHashTable::KeyInterfaceLocate() failed on Tag 77\n");
  }
  for (KORTOVTestObject* object : objects)
    object->SelfDestruction();
}

TEST_F(KORTOVContainerTest, TagIndexServesTheStreamUntilTheRingChanges)
{
  KORTOVTestObject* object = NewObject();
  _working->QuickTagOpen(0);
  ASSERT_NE(KORTOVStream::_ObjectHashTable, nullptr);
  _working->QuickTagInsert(1, object, 40);
  KORTOVObject* found = nullptr;
  unsigned long value = 0;
  EXPECT_EQ(_working->QuickTagSearch(1, found, value), 1);
  EXPECT_EQ(value, 40u);
  EXPECT_EQ(InternalErrorOf([&] { _working->QuickTagInsert(2, object, 0); }), 6666u);
  NewObject();
  EXPECT_EQ(KORTOVStream::_ObjectHashTable, nullptr) << "a new tag closes the index";
  EXPECT_EQ(_working->QuickTagSearch(1, found, value), 0);
}

// --- End-of-run check --------------------------------------------------------------------------

namespace
{
// Runs the check in the child and ends it with the code, without the exit handlers.
[[noreturn]] void ExitWithClosureCode()
{
  KORTOVOutput::_std_out.SetStream(&std::cerr);
  const int code = KORTOVContainer_ChkCtrClosure();
  std::cerr.flush();
  _exit(code);
}

KORRootContainerTOV* KeptAlive = nullptr;
} // namespace

// Each check runs in a fresh process, where no other test left a container.
TEST(KORTOVEndOfRunCheck, ReturnCodesInAChildProcess)
{
  const KORChildRun clean = KORRunInChildProcess([] { ExitWithClosureCode(); });
  EXPECT_TRUE(clean.Ended(0, "^$")) << clean.Report();
  const KORChildRun explicitRoot = KORRunInChildProcess([] {
    new KORRootContainerTOV(KORTOVExplicit);
    ExitWithClosureCode();
  });
  EXPECT_TRUE(explicitRoot.Ended(
    84, "remaining KORGeoFactory, leading to RC=84,85.*Close\\(\\)   lacking \\(RC=84\\) on  Factory [0-9]+"))
    << explicitRoot.Report();
  const KORChildRun removed = KORRunInChildProcess([] {
    // Closing an explicit root closes its implicit root; the explicit one waits for its release.
    auto* root = new KORRootContainerTOV(KORTOVExplicit);
    root->RemoveAll();
    ExitWithClosureCode();
  });
  EXPECT_TRUE(removed.Ended(85, "remaining KORGeoFactory, leading to RC=84,85")) << removed.Report();
  const KORChildRun journals = KORRunInChildProcess([] {
    KORTOVModelServices::NbJournalListsOpened = +[] { return 2; };
    ExitWithClosureCode();
  });
  EXPECT_TRUE(journals.Ended(86, "remaining KORTOVJournalList, leading to RC=86.*number of remaining JournalList = 2"))
    << journals.Report();
  const KORChildRun both = KORRunInChildProcess([] {
    new KORRootContainerTOV(KORTOVImplicit);
    KORTOVModelServices::NbJournalListsOpened = +[] { return 1; };
    ExitWithClosureCode();
  });
  EXPECT_TRUE(both.Ended(84, "JournalList = 1")) << both.Report();
}

TEST(KORTOVEndOfRunCheck, RunsAtExitUnderTheTestHarness)
{
  const KORTestEnvironment harness({{"QYD_XOT_OUT", "/tmp"}, {"XOT_LOG_NAME", "core"}});
  const KORChildRun run = KORRunInChildProcess([] {
    KORTOVOutput::_std_out.SetStream(&std::cerr);
    KeptAlive = new KORRootContainerTOV(KORTOVImplicit);
    std::exit(0);
  });
  EXPECT_TRUE(run.Ended(0, "Close\\(\\)   lacking \\(RC=84\\) on  Factory")) << run.Report();
}
