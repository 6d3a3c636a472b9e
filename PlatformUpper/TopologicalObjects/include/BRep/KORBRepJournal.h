#ifndef KORBRepJournal_h
#define KORBRepJournal_h

#include "KORListPtrKORGeometry.h"
#include "KORTOVJournalInfo.h"
#include "KORTOVJournalList.h"

#include <initializer_list>

class KORCell;

// Writes an operation's journal, when there is one: the creations carry informations numbered 1, 2, ...
// in the order they are reported.
class KORBRepJournal
{
public:
  explicit KORBRepJournal(KORTOVJournalList* iJournal) : _journal(iJournal) {}

  static KORListPtrKORGeometry List(std::initializer_list<KORGeometry*> iObjects);
  void Creation(const KORListPtrKORGeometry& iFrom, KORGeometry* iCreated);
  void Modification(KORGeometry* iOld, KORGeometry* iNew);
  void Report(KORTOVJournal::Type iKind, const KORListPtrKORGeometry& iOld, const KORListPtrKORGeometry& iNew);
  void Deletion(KORGeometry* iObject);
  void Keep(KORGeometry* iObject);

private:
  KORTOVJournalList* _journal;
  long _lastInfo = 0;
};

// Raises KORInputError for the operation with the reason.
[[noreturn]] void KORBRepRaiseInput(const char* iOperation, const char* iReason);

#endif
