#include "KORDocumentServices.h"

#include "KORDocumentFile.h"
#include "KORFeatureDocument.h"
#include "KORListPtrKORDocument.h"
#include "KORListValKORUnicodeString.h"
#include "KORSession.h"
#include "KORStorageManager.h"
#include "KORUnicodeString.h"

#include <string>
#include <vector>

namespace
{
// A new document with the file's contents; null when the file holds no readable document.
KORDocument* KORNewDocumentFrom(KORSession& ioSession, const std::string& iPath)
{
  std::vector<unsigned char> bytes;
  std::string type;
  _SEQUENCE_octet fileUuid;
  if (!KORDocumentFile::ReadFile(iPath.c_str(), bytes) ||
      KORDocumentFile::ReadHeader(bytes.data(), bytes.size(), type, fileUuid) != KORDocumentFile::Read)
    return nullptr;
  std::string name;
  for (int rank = 1; name.empty() || ioSession.FindDocument(name.c_str()); ++rank)
    name = type + std::to_string(rank) + "." + type;
  auto* document = static_cast<KORFeatureDocument*>(KORDocument::Create(type.c_str(), name.c_str()));
  if (!document)
    return nullptr;
  const _SEQUENCE_octet ownUuid = document->GetUuid();
  if (document->LoadFromBytes(bytes.data(), bytes.size()) != KORDocumentFile::Read)
  {
    ioSession.RemoveDocument(document);
    return nullptr;
  }
  KORDocumentFile::SetUuidOf(*document, ownUuid);
  document->SetStorageName(name.c_str());
  document->SetSaveFlag(0);
  document->SetReadOnly(0);
  document->SetDirty(1);
  return document;
}
} // namespace

long KORDocumentServices::NewFrom(const KORListValKORUnicodeString& iPaths, KORListPtrKORDocument& oDocuments, int)
{
  KORSession* session = KORSession::GetPtrSession();
  if (!session)
    return E_FAIL;
  int made = 0;
  for (int rank = 1; rank <= iPaths.Size(); ++rank)
  {
    if (KORDocument* document = KORNewDocumentFrom(*session, iPaths[rank].GetText()))
    {
      oDocuments.Append(document);
      ++made;
    }
  }
  if (made == 0)
    return E_FAIL;
  return made == iPaths.Size() ? 0 : 1;
}
