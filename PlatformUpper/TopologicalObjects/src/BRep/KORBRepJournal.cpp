#include "KORBRepJournal.h"

#include "KORError.h"
#include "KORGeometry.h"

KORListPtrKORGeometry KORBRepJournal::List(std::initializer_list<KORGeometry*> iObjects)
{
  KORListPtrKORGeometry list;
  for (KORGeometry* object : iObjects)
    list.Append(object);
  return list;
}

void KORBRepJournal::Creation(const KORListPtrKORGeometry& iFrom, KORGeometry* iCreated)
{
  if (_journal)
    _journal->ReportCreation(iFrom, iCreated, new KORTOVJournalInfo(++_lastInfo));
}

void KORBRepJournal::Modification(KORGeometry* iOld, KORGeometry* iNew)
{
  Report(KORTOVJournal::Modification, List({iOld}), List({iNew}));
}

void KORBRepJournal::Report(KORTOVJournal::Type iKind, const KORListPtrKORGeometry& iOld,
                            const KORListPtrKORGeometry& iNew)
{
  if (_journal)
    _journal->Report(iKind, iOld, iNew);
}

void KORBRepJournal::Deletion(KORGeometry* iObject)
{
  if (_journal)
    _journal->ReportDeletion(List({iObject}));
}

void KORBRepJournal::Keep(KORGeometry* iObject)
{
  if (_journal)
    _journal->ReportKeeping(iObject);
}

void KORBRepRaiseInput(const char* iOperation, const char* iReason)
{
  KORInputError error(0x20001);
  error.SetParameters(2, iOperation, iReason);
  error.Throw(__FILE__, __LINE__);
}
