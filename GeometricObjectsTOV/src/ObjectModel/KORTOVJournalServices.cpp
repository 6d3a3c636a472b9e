#include "KORTOVModelServices.h"

#include "KORTOVJournalList.h"
#include "KORTOVLogBook.h"

namespace
{
// Non-zero while the log book keeps names or labels on objects, which removals must then clear.
int LogBookFollowsObjects() { return KORTOVLogBook::IsFollowingObjects(); }
void LogBookForgets(KORBaseUnknown* iObject) { KORTOVLogBook::DeleteRef(iObject); }
int JournalListsOpened() { return KORTOVJournalList::GetNbOpened(); }

// The object model calls the log book and the journal lists of the modeler services from the load
// of this library on.
struct JournalServicesInstaller
{
  JournalServicesInstaller()
  {
    KORTOVModelServices::JournalKey = &LogBookFollowsObjects;
    KORTOVModelServices::DeleteRef = &LogBookForgets;
    KORTOVModelServices::NbJournalListsOpened = &JournalListsOpened;
  }
};

const JournalServicesInstaller TheInstaller;
} // namespace
