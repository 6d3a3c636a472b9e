#ifndef KORTOVDebugLocal_h
#define KORTOVDebugLocal_h

#include "KORTrace.h"

// The part of the debug facade that this library keeps itself: the trace of journal items, written
// to the file "JournalItems.txt" (in the test harness's output directory under the harness).
class KORTOVDebugLocal
{
public:
  // Becomes the one object; its trace starts off.
  KORTOVDebugLocal();
  KORTOVDebugLocal(const KORTOVDebugLocal&) = delete;
  KORTOVDebugLocal& operator=(const KORTOVDebugLocal&) = delete;
  virtual ~KORTOVDebugLocal();

  // The trace file of journal items, null when there is no object or its trace is off. The file is
  // created empty on the first call that answers it.
  static const char* JournalItemIsActive();

  KORTrace& GetJournalItemTrace() { return _journalItem; }

  static KORTOVDebugLocal* _TheImplementation;

private:
  KORTrace _journalItem;
  char* _fileName = nullptr;
};

#endif
