#include "KORDataObjectDocument.h"

#include "KORDocumentFile.h"
#include "KORListValKORUnicodeString.h"
#include "KORSession.h"
#include "KORStreamArea.h"
#include "KORUnicodeString.h"
#include "TIE_KORIDataObject.h"

#include <algorithm>

KORImplementClass(KORDataObjectDocument, Implementation, KORFeatureDocument, ObjectModeler)
KORImplementTIE(KORIDataObject, KORDataObjectDocument)

KORDataObjectDocument* KORDataObjectDocument::Create(const char* iType, const char* iStorageName,
                                                     std::vector<std::string> iFormats)
{
  KORSession* session = KORSession::GetPtrSession();
  if (!session || !iType || !*iType || session->FindDocument(iStorageName ? iStorageName : ""))
    return nullptr;
  auto* document = new KORDataObjectDocument;
  document->SetType(iType);
  document->SetStorageName(iStorageName);
  document->_formats = std::move(iFormats);
  session->AddDocument(document);
  document->Release();
  return document;
}

HRESULT KORDataObjectDocument::ListExportFormats(KORListValKORUnicodeString& oFormats)
{
  for (const std::string& format : _formats)
    oFormats.Append(KORUnicodeString(format));
  return S_OK;
}

HRESULT KORDataObjectDocument::QueryExportFormat(const KORUnicodeString& iFormat)
{
  return std::find(_formats.begin(), _formats.end(), iFormat.GetText()) != _formats.end() ? S_OK : S_FALSE;
}

HRESULT KORDataObjectDocument::ExportData(const KORUnicodeString& iFormat, KORStreamArea* iArea)
{
  const std::string target = iArea ? iArea->GetTarget().GetText() : std::string();
  _exports.push_back({iFormat.GetText(), target});
  std::string reason;
  bool written = false;
  if (!_failExports && !target.empty() && QueryExportFormat(iFormat) == S_OK)
  {
    std::vector<unsigned char> bytes(iFormat.GetText().begin(), iFormat.GetText().end());
    bytes.push_back('\n');
    try
    {
      const std::vector<unsigned char> document = SaveToBytes();
      bytes.insert(bytes.end(), document.begin(), document.end());
      written = KORDocumentFile::WriteFile(target.c_str(), bytes, reason);
    }
    catch (...)
    {
      written = false;
    }
  }
  if (written)
    return S_OK;
  if (KORSession* session = KORSession::GetPtrSession())
    session->SetErrorFlag(1);
  return E_FAIL;
}
