#include "Support/KORTOVTestObjects.h"

#include "KORTOVJournalList.h"
#include "KORTOVJournalObj.h"
#include "KORTOVJournalOperator.h"
#include "KORTOVLogBook.h"
#include "ObjectModel/KORTOVModelServices.h"
#include "KORChildProcess.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

using KORTOVJournalServicesTest = KORTOVFactoryFixture;

// The object model tells the log book of the objects its containers remove, so that neither the
// names nor the labels of the log book point to them afterwards.
TEST_F(KORTOVJournalServicesTest, RemovedObjectsLeaveTheLogBook)
{
  const std::string file =
    (std::filesystem::temp_directory_path() / ("kor_journal_services_" + std::to_string(getpid()) + ".txt")).string();
  const KORTestEnvironment environment({{"TOVLOGBOOK", nullptr}});
  KORTOVLogBook::Reset();
  EXPECT_EQ(KORTOVModelServices::JournalKey(), 0);
  EXPECT_EQ(KORTOVModelServices::NbJournalListsOpened(), KORTOVJournalList::GetNbOpened());
  ASSERT_EQ(KORTOVLogBook::Activate(file.c_str()), 1);
  EXPECT_NE(KORTOVModelServices::JournalKey(), 0);

  KORTOVTestObject* named = NewObject();
  KORTOVTestObject* labelled = NewObject();
  KORTOVLogBook::StoreRef(named->Interface(), "Named");
  auto* label = new KORTOVJournalObj(KORTOVJournalOperator::_TheTag, labelled->Interface(), 2, nullptr);
  KORTOVJournalObj::Register(label);
  ASSERT_EQ(KORTOVLogBook::IsLogged(named->Interface()), 1);

  const int destroyed = KORTOVTestObject::_Destroyed;
  EXPECT_EQ(_working->Remove(named->Interface()), 1);
  EXPECT_EQ(_working->Remove(labelled->Interface()), 1);
  EXPECT_EQ(KORTOVTestObject::_Destroyed, destroyed + 2);
  EXPECT_EQ(label->GetTOVObject(), nullptr);
  // Takes the marks and labels off what is left: nothing of the removed objects is touched.
  KORTOVLogBook::StopLog();
  EXPECT_EQ(KORTOVModelServices::JournalKey(), 0);
  KORTOVLogBook::Reset();
  std::filesystem::remove(file);
}
