#include "KORSession.h"

namespace
{
KORSession*& CurrentSession()
{
  static KORSession* session = nullptr;
  return session;
}
} // namespace

KORSession* KORSession::GetPtrSession() { return CurrentSession(); }

KORSession* KORSession::Create_Session(const char* iName)
{
  KORSession*& session = CurrentSession();
  if (!session)
    session = new KORSession(iName);
  return session;
}

void KORSession::Delete_Session()
{
  KORSession*& session = CurrentSession();
  delete session;
  session = nullptr;
}
