#include "KORTOVJournal.h"

#include "KORGetEnv.h"
#include "KORTOVJournalList.h"
#include "KORTOVOutput.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

namespace
{
int ReadTraceLevel()
{
  const char* text = KORGetEnv("KORTOVJournalTraces");
  if (!text)
    return 0;
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || errno == ERANGE || value > INT_MAX || value < INT_MIN)
    return 0;
  return static_cast<int>(value);
}
} // namespace

int KORTOVJournal::_TraceLevel = ReadTraceLevel();

KORTOVJournal::KORTOVJournal(KORTOVJournalList* iOwner) : _owner(nullptr), _next(nullptr), _activeMode(1), _count(0)
{
  if (!iOwner)
    return;
  _count = 1;
  iOwner->PushFront(this);
  iOwner->ReportChanged();
}

KORTOVJournal::~KORTOVJournal()
{
  if (_count != 0)
  {
    // A destructor must not raise: the entry leaves the list that still holds it.
    KORTOVOutput::_std_err << ">>> ERROR in KORTOVJournal::~KORTOVJournal : journal still inserted"
                           << KORTOVOutput::endl;
    if (_owner)
      _owner->Unlink(this);
  }
  _owner = nullptr;
  _next = nullptr;
}

KORTOVJournalList* KORTOVJournal::CastToReportList() { return nullptr; }

KORTOVJournalItem* KORTOVJournal::CastToReportItem() { return nullptr; }

void KORTOVJournal::SetActiveMode(short iMode)
{
  _activeMode = iMode;
  if (_owner)
    _owner->ReportChanged();
}

unsigned short KORTOVJournal::IncCounter() { return ++_count; }

unsigned short KORTOVJournal::DecCounter()
{
  if (_count > 0)
    --_count;
  return _count;
}

KORTOVJournal* KORTOVJournal::DuplicateChain(KORTOVJournal* iFirst, KORTOVJournalList* iTarget)
{
  // The chain may be long: the entries are copied in a loop, last first, since each copy goes to the
  // head of the target.
  std::vector<KORTOVJournal*> chain;
  for (KORTOVJournal* journal = iFirst; journal; journal = journal->_next)
    chain.push_back(journal);
  KORTOVJournal* copy = nullptr;
  for (auto journal = chain.rbegin(); journal != chain.rend(); ++journal)
    copy = (*journal)->DuplicateOne(iTarget);
  return copy;
}
