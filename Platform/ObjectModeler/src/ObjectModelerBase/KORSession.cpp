#include "KORSession.h"

#include "KORDocument.h"
#include "KORRoll.h"
#include "KORSessionErrors.h"

#include <algorithm>

KORImplementClass(KORSessionErrors, Implementation, KORISaveLoadError, ObjectModeler)

namespace
{
KORSession*& CurrentSession()
{
  static KORSession* session = nullptr;
  return session;
}
} // namespace

KORSession::KORSession(const char* iName) : _name(iName ? iName : ""), _errors(new KORSessionErrors) {}

KORSession::~KORSession()
{
  // Copies on the clipboard may name objects of the documents: they go first.
  _clipboard = nullptr;
  // Documents linking each other are ended last loaded first.
  while (!_documents.empty())
  {
    KORDocument* document = _documents.back();
    _documents.pop_back();
    document->Release();
  }
  _errors->Release();
}

KORSession* KORSession::GetPtrSession() { return CurrentSession(); }

KORSession* KORSession::Create_Session(const char* iName)
{
  KORSession*& session = CurrentSession();
  if (session)
    return session;
  session = new KORSession(iName);
  // A session started with a roll work space keeps its work there through its starter document, its
  // first document; a crashed session's roll files stay until the next roll-in replaces them.
  if (KORRoll* roll = KORRoll::GetMain())
  {
    const std::string starter = roll->GetStarterPath();
    if (!starter.empty())
      KORDocument::Create("starter", starter.c_str());
  }
  return session;
}

void KORSession::Delete_Session()
{
  KORSession*& session = CurrentSession();
  delete session;
  session = nullptr;
}

int KORSession::Delete_Session(const char* iName, int, int iKeepDocuments)
{
  KORSession*& session = CurrentSession();
  if (!session || (iName && session->_name != iName))
    return 1;
  if (iKeepDocuments)
    session->_documents.clear();
  Delete_Session();
  return 0;
}

int KORSession::AddDocument(KORDocument* iDocument)
{
  if (!iDocument || std::find(_documents.begin(), _documents.end(), iDocument) != _documents.end())
    return 0;
  iDocument->AddRef();
  _documents.push_back(iDocument);
  return 1;
}

int KORSession::RemoveDocument(KORDocument* iDocument)
{
  const auto found = std::find(_documents.begin(), _documents.end(), iDocument);
  if (!iDocument || found == _documents.end())
    return 0;
  _documents.erase(found);
  iDocument->Release();
  return 1;
}

KORDocument* KORSession::FindDocument(const char* iStorageName) const
{
  if (!iStorageName)
    return nullptr;
  for (KORDocument* document : _documents)
    if (document->StorageName() == iStorageName)
      return document;
  return nullptr;
}

std::vector<KORDocument*> KORSession::GetListOfPointedDocument(const KORDocument* iDocument) const
{
  std::vector<KORDocument*> pointed;
  if (!iDocument)
    return pointed;
  std::vector<const KORDocument*> visited{iDocument};
  for (std::size_t next = 0; next < visited.size(); ++next)
  {
    for (const std::string& link : visited[next]->GetLinks())
    {
      KORDocument* target = FindDocument(link.c_str());
      if (!target || std::find(visited.begin(), visited.end(), target) != visited.end())
        continue;
      visited.push_back(target);
      pointed.push_back(target);
    }
  }
  return pointed;
}

KORISaveLoadError* KORSession::GetSaveLoadError() const { return _errors; }
