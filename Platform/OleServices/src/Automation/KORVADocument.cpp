#include "KORVADocument.h"

#include "KORDocument.h"
#include "KORDocumentServices.h"
#include "KORUnicodeString.h"

HRESULT KORVADocument::Save()
{
  Record("Save");
  return _document ? KORDocumentServices::Save(_document, 0) : E_FAIL;
}

HRESULT KORVADocument::SaveAs(const std::string& iName)
{
  Record("SaveAs " + iName);
  if (!_document || iName.empty())
    return E_FAIL;
  return KORDocumentServices::SaveAs(_document, KORUnicodeString(iName), KORUnicodeString(), 0);
}

HRESULT KORVADocument::ExportData(const std::string& iName, const std::string& iFormat)
{
  Record("ExportData " + iName + " " + iFormat);
  if (!_document || iName.empty() || iFormat.empty())
    return E_FAIL;
  return KORDocumentServices::SaveAs(_document, KORUnicodeString(iName), KORUnicodeString(iFormat), 0);
}
