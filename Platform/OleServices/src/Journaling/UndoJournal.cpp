#include "UndoJournal.h"

#include "KORIExecLogEnv.h"

int UndoJournal::End()
{
  KORIExecLogEnv::Scope* journal = KORIExecLogEnv::Current();
  if (!journal)
    return 0;
  ++journal->_undoJournalEndCount;
  return 1;
}
