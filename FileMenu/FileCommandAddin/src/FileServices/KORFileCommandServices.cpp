#include "KORFileCommandServices.h"

#include "KORApplicationFrame.h"
#include "KORDocument.h"
#include "KORExportTypeManagers.h"
#include "KORFileAccess.h"
#include "KORFileMenuDocuments.h"
#include "KORFileMenuMethods.h"
#include "KORFileMenuNames.h"
#include "KORFileMenuSessionDocuments.h"
#include "KORFileServices.h"
#include "KORFrmEditor.h"
#include "KORGetEnv.h"
#include "KORIPersistent.h"
#include "KORISaveLoadError.h"
#include "KORListPtrKORDocument.h"
#include "KORListValKORUnicodeString.h"
#include "KOROleDocument.h"
#include "KORSaveLoadError.h"
#include "KORSaveReport.h"
#include "KORSession.h"
#include "KORUnicodeString.h"

#include <string>
#include <vector>

namespace
{
constexpr int FileServicesError = 2;
constexpr int FileServicesWarning = 3;

void FileServicesFile(KORSaveReport* iReport, unsigned int iId, const char* iKey, const KORUnicodeString& iParameter,
                      int iType)
{
  iReport->AddProblem(MakeFileServicesError(iId, iKey, iParameter, iType));
}

// The last piece of the name cut at its dots, empty for a name without one.
std::string FileServicesExtension(const std::string& iName)
{
  std::vector<std::string> pieces;
  size_t start = 0;
  while (start <= iName.size())
  {
    const size_t dot = iName.find('.', start);
    const size_t end = dot == std::string::npos ? iName.size() : dot;
    if (end > start)
      pieces.push_back(iName.substr(start, end - start));
    if (dot == std::string::npos)
      break;
    start = dot + 1;
  }
  return pieces.size() > 1 ? pieces.back() : std::string();
}

// Saves one document as TestValidPath places it, the failure filed; 1 when it was saved. A document
// that could not be saved where it was placed keeps the name it had.
int FileServicesSaveOne(KORDocument* iDocument, const KORUnicodeString& iPath, KORSaveReport* iReport)
{
  ResetSaveErrors();
  const int before = iReport->GetErrorCount();
  const std::string name = iDocument->StorageName();
  KORIPersistent_var persistent(iDocument);
  HRESULT written = S_OK;
  if (persistent && TestValidPath(iDocument, iPath) == 0)
    written = persistent->Save();
  FileSaveErrors(iReport, KORUnicodeString(iDocument->StorageName()), written);
  if (iReport->GetErrorCount() == before)
  {
    if (persistent)
      MarkSaveTransaction(iDocument);
    return 1;
  }
  iDocument->SetStorageName(name.c_str());
  return 0;
}
} // namespace

KORSaveLoadError* MakeFileServicesError(unsigned int iId, const char* iKey, const KORUnicodeString& iParameter,
                                        int iType)
{
  auto* error = new KORSaveLoadError(iId, iKey, "KORFileServices");
  error->SetParameters(1, iParameter.ConvertToChar());
  error->SetInformationOnErrorType(iType);
  return error;
}

HRESULT ResetSaveErrors()
{
  KORSession* session = KORSession::GetPtrSession();
  KORISaveLoadError* errors = session ? session->GetSaveLoadError() : nullptr;
  if (!errors)
    return E_FAIL;
  errors->SetError(nullptr);
  session->SetErrorFlag(0);
  return S_OK;
}

int FileSaveErrors(KORSaveReport* iReport, const KORUnicodeString& iName)
{
  const KORSession* session = KORSession::GetPtrSession();
  if (!iReport || !session)
    return 0;
  const KORISaveLoadError* errors = session->GetSaveLoadError();
  if (const KORSaveLoadError* pending = errors ? errors->GetError() : nullptr)
  {
    iReport->AddProblem(new KORSaveLoadError(*pending));
    return 1;
  }
  // A save that failed without saying why is a failure all the same.
  if (!session->GetErrorFlag())
    return 0;
  iReport->AddProblem(MakeSaveFailure(iName));
  return 1;
}

int FileSaveErrors(KORSaveReport* iReport, const KORUnicodeString& iName, HRESULT iWritten)
{
  if (FileSaveErrors(iReport, iName))
    return 1;
  if (!iReport || SUCCEEDED(iWritten))
    return 0;
  iReport->AddProblem(MakeSaveFailure(iName));
  return 1;
}

KORSaveLoadError* MakeSaveFailure(const KORUnicodeString& iName)
{
  auto* error = new KORSaveLoadError(29, "ERR_0029", "KORFMSaveLoadError");
  error->SetParameters(1, iName.ConvertToChar());
  return error;
}

HRESULT CheckSaveAsPath(KORDocument* iDocument, KORUnicodeString& ioTarget, const KORUnicodeString& iFormat,
                        const KORListValKORUnicodeString& iFormats, KORSaveReport* iReport)
{
  if (!iDocument || !iReport || ioTarget.IsNull())
    return E_UNEXPECTED;
  KORUnicodeString baseName, directory;
  ExploseUnicodeName(ioTarget, baseName, directory);
  if (baseName.IsNull())
    return E_UNEXPECTED;
  if (KORFileAccess(directory.ConvertToChar(), 2) != 0)
  {
    FileServicesFile(iReport, 1, "ERR_0001", directory, FileServicesError);
    return S_OK;
  }

  const KORUnicodeString extension(FileServicesExtension(ioTarget.GetText()));
  if (extension.IsNull() || iFormats.Locate(extension) == 0)
    ioTarget += KORUnicodeString(".") + iFormat;

  const KORSession* session = KORSession::GetPtrSession();
  if (ioTarget.GetText() == iDocument->StorageName())
    FileServicesFile(iReport, 3, "ERR_0003", ioTarget, FileServicesWarning);
  else if (session && session->FindDocument(ioTarget.ConvertToChar()))
    FileServicesFile(iReport, 4, "ERR_0004", ioTarget, FileServicesError);
  else if (ExistUnicodeName(ioTarget))
  {
    if (iDocument->ComputeReadOnly())
      FileServicesFile(iReport, 5, "ERR_0005", ioTarget, FileServicesWarning);
    else
      FileServicesFile(iReport, 3, "ERR_0003", ioTarget, FileServicesWarning);
  }
  return S_OK;
}

HRESULT AnalyseSaveAsImpact(KORDocument* iDocument, const KORUnicodeString& iTarget,
                            KORListPtrKORDocument*& ioSaveList, KORSaveReport* iReport)
{
  if (!iDocument || !ioSaveList || !iReport)
    return E_FAIL;
  const long listed = GetListDocumentToSave(iDocument, ioSaveList);
  if (listed < 0)
    return static_cast<HRESULT>(listed);
  const KORUnicodeString savedName(iDocument->StorageName());
  if (ioSaveList->Size() > 1)
    FileServicesFile(iReport, 11, "ERR_0011", savedName, FileServicesWarning);

  KORUnicodeString targetDirectory, targetName;
  KORSplitPath(iTarget, targetDirectory, targetName);
  const KORSession* session = KORSession::GetPtrSession();
  const std::vector<KORDocument*> pointed =
    session ? session->GetListOfPointedDocument(iDocument) : std::vector<KORDocument*>();
  for (KORDocument* document : pointed)
  {
    if (IsToBeSaved(document) && !ioSaveList->Locate(document))
      FileServicesFile(iReport, 6, "ERR_0006", savedName, FileServicesWarning);
    if (document->IsEmbedded())
      FileServicesFile(iReport, 7, "ERR_0007", savedName, FileServicesWarning);
    if (document->IsSaved())
      continue;
    // Where the save will put it: beside the target, unless its name already has a folder.
    const std::string& name = document->StorageName();
    KORUnicodeString wouldBe(name);
    if (name.find_first_of("\\/") == std::string::npos)
      KORMakePath(targetDirectory, KORUnicodeString(name), wouldBe);
    if (ExistUnicodeName(wouldBe) && document->GetType() != "feat")
      FileServicesFile(iReport, 8, "ERR_0008", wouldBe, FileServicesWarning);
  }

  for (const KORDocument* pointing : iDocument->IsPointedBy(1))
  {
    const std::string& name = pointing->StorageName();
    if (name.find("ccp_dummy") == std::string::npos && name.find("Provocation.starter") == std::string::npos)
      FileServicesFile(iReport, 8, "ERR_0008", savedName, FileServicesWarning);
  }
  return S_OK;
}

HRESULT SaveDocumentsAs(KORDocument* iDocument, const KORUnicodeString& iTarget, KORListPtrKORDocument* iSaveList,
                        KORSaveReport* iReport)
{
  if (!iDocument || iTarget.IsNull() || !iSaveList || !iReport)
    return E_FAIL;
  KORUnicodeString name, type;
  GetUnicodeName(iDocument, name, type);
  KORFrmEditor* editor = KORFindEditorOf(iDocument);
  if (editor && KORGetEnv("PURGE_ON_SAVE"))
    editor->GetNoEngine()->Empty();

  if (name == iTarget)
  {
    bool failed = false;
    for (int rank = iSaveList->Size(); rank >= 1; --rank)
      if (KORDocument* document = (*iSaveList)[rank]; document && !FileServicesSaveOne(document, name, iReport))
        failed = true;
    if (!failed && editor && editor->GetOleDocument())
      editor->GetOleDocument()->NotifySave();
    return S_OK;
  }

  const bool embedded = iDocument->IsEmbedded() != 0;
  const std::string oldName = name.GetText();
  const std::string target = iTarget.GetText();
  // The documents pointing at it follow it to the new name before those it pulls in are saved.
  iDocument->SetStorageName(target.c_str());
  iDocument->UpdateDocumentLinks(oldName.c_str());
  for (int rank = iSaveList->Size(); rank >= 2; --rank)
    if (KORDocument* document = (*iSaveList)[rank])
      FileServicesSaveOne(document, iTarget, iReport);

  iDocument->SetStorageName(oldName.c_str());
  ResetSaveErrors();
  const int before = iReport->GetErrorCount();
  KORIPersistent_var persistent(iDocument);
  const HRESULT written = persistent ? persistent->SaveAs(target.c_str(), 1) : S_OK;
  FileSaveErrors(iReport, iTarget, written);
  const bool saved = persistent && iReport->GetErrorCount() == before && iDocument->StorageName() == target;
  if (saved)
    MarkSaveTransaction(iDocument);
  if (!saved || embedded)
    iDocument->SetStorageName(oldName.c_str());
  // Not living under the new name, it takes back the links that followed it there.
  if (iDocument->StorageName() != target)
    iDocument->UpdateDocumentLinks(target.c_str());
  return S_OK;
}

HRESULT ListExportFormats(const KORUnicodeString& iFormat, KORListValKORUnicodeString& oFormats,
                          KORDocument* iDocument)
{
  if (!iDocument)
    return E_FAIL;
  for (const std::string& format : KORExportTypeManagers::ListFormats(iDocument->GetType().c_str()))
    if (KORUnicodeString(format) == iFormat)
      oFormats.Append(iFormat);
  return S_OK;
}
