#include "KORIExecLogEnv.h"

namespace
{
KORIExecLogEnv::Scope*& CurrentJournal()
{
  static KORIExecLogEnv::Scope* current = nullptr;
  return current;
}
} // namespace

KORIExecLogEnv::Scope::Scope() : _former(CurrentJournal()) { CurrentJournal() = this; }

KORIExecLogEnv::Scope::~Scope() { CurrentJournal() = _former; }

KORIExecLogEnv::Scope* KORIExecLogEnv::Current() { return CurrentJournal(); }

int KORIExecLogEnv::IsLogActive() { return CurrentJournal() ? 1 : 0; }

void KORIExecLogEnv::LogForbidden()
{
  if (Scope* journal = CurrentJournal())
    ++journal->_forbidden;
}

void KORIExecLogEnv::LogAuthorized()
{
  Scope* journal = CurrentJournal();
  if (journal && journal->_forbidden > 0)
    --journal->_forbidden;
}

int KORIExecLogEnv::IsLogForbidden()
{
  const Scope* journal = CurrentJournal();
  return journal && journal->_forbidden > 0 ? 1 : 0;
}

void KORIExecLogEnv::InsertLogItem(const std::string& iName, const std::string& iObject)
{
  if (Scope* journal = CurrentJournal())
    journal->_items.push_back({iName, iObject});
}

void KORIExecLogEnv::CloseLog()
{
  if (Scope* journal = CurrentJournal())
    ++journal->_closeCount;
}
