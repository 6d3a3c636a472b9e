#include "KORDocumentServices.h"

#include "KORDocumentFile.h"
#include "KORExportTypeManagers.h"
#include "KORFeatureDocument.h"
#include "KORIExportTypeManager.h"
#include "KORIPersistent.h"
#include "KORISaveLoadError.h"
#include "KORListPtrKORDocument.h"
#include "KORListValKORUnicodeString.h"
#include "KORSaveLoadError.h"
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

// A failed save leaves the failure flag and an error naming the file, as the persistence layer does
// for a read: a caller that files the pending error never reports the failure as a success.
HRESULT KORSaveFailed(const std::string& iPath)
{
  KORSession* session = KORSession::GetPtrSession();
  if (!session)
    return E_FAIL;
  session->SetErrorFlag(1);
  KORISaveLoadError* pending = session->GetSaveLoadError();
  if (pending && !pending->GetError())
  {
    KORSaveLoadError error(29, "ERR_0029", "KORFMSaveLoadError");
    error.SetParameters(1, iPath.c_str());
    pending->SetError(&error);
  }
  return E_FAIL;
}

HRESULT KORExportDocument(KORDocument& ioDocument, const std::string& iPath, const std::string& iFormat)
{
  KORIExportTypeManager* manager = KORExportTypeManagers::Create(ioDocument.GetType().c_str(), iFormat.c_str());
  if (!manager)
    return KORSaveFailed(iPath);
  const HRESULT written = manager->Export(&ioDocument, iPath.c_str());
  manager->Release();
  return written == S_OK ? S_OK : KORSaveFailed(iPath);
}
} // namespace

HRESULT KORDocumentServices::Save(KORDocument* iDocument, int)
{
  if (!iDocument)
    return E_FAIL;
  KORIPersistent_var persistent(iDocument);
  if (!persistent || persistent->Save() != S_OK)
    return KORSaveFailed(iDocument->StorageName());
  return S_OK;
}

HRESULT KORDocumentServices::SaveAs(KORDocument* iDocument, const KORUnicodeString& iPath,
                                    const KORUnicodeString& iFormat, int)
{
  if (!iDocument || iPath.IsNull())
    return KORSaveFailed(iPath.GetText());
  if (!iFormat.IsNull() && iFormat.GetText() != iDocument->GetType())
    return KORExportDocument(*iDocument, iPath.GetText(), iFormat.GetText());
  KORIPersistent_var persistent(iDocument);
  if (!persistent || persistent->SaveAs(iPath.ConvertToChar(), 1) != S_OK)
    return KORSaveFailed(iPath.GetText());
  return S_OK;
}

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
