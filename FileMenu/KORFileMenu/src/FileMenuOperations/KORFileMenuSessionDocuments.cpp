#include "KORFileMenuSessionDocuments.h"

#include "KORApplicationFrame.h"
#include "KORBrpGraph.h"
#include "KORBrpGraphSection.h"
#include "KORDocument.h"
#include "KORFileMenuMethods.h"
#include "KORFileMenuNames.h"
#include "KORFileServices.h"
#include "KORFrmEditor.h"
#include "KORIUuid.h"
#include "KORSession.h"
#include "KORStorageManager.h"
#include "KORUnicodeString.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace
{
bool KORSameIgnoringCase(const std::string& iLeft, const std::string& iRight)
{
  return iLeft.size() == iRight.size() &&
         std::equal(iLeft.begin(), iLeft.end(), iRight.begin(), [](unsigned char iA, unsigned char iB) {
           return std::tolower(iA) == std::tolower(iB);
         });
}

std::string KORWithoutTrailingSemicolon(std::string iName)
{
  if (!iName.empty() && iName.back() == ';')
    iName.pop_back();
  return iName;
}

std::string KORFileNameOf(const std::string& iPath)
{
  KORUnicodeString directory;
  KORUnicodeString name;
  KORSplitPath(KORUnicodeString(iPath), directory, name);
  return name.GetText();
}

// The document's UUID when it serves KORIUuid.
std::optional<_SEQUENCE_octet> KORUuidOf(KORDocument* iDocument)
{
  void* answer = nullptr;
  if (iDocument->QueryInterface("KORIUuid", &answer) != S_OK || !answer)
    return std::nullopt;
  auto* uuid = static_cast<KORIUuid*>(answer);
  _SEQUENCE_octet value = uuid->GetUuid();
  uuid->Release();
  return value;
}
} // namespace

bool KORIsAddressName(const KORUnicodeString& iPath)
{
  const std::string& path = iPath.GetText();
  return path.find("ISTO:") != std::string::npos || path.rfind("http://", 0) == 0;
}

KORUnicodeString KORFileExtensionOf(const KORUnicodeString& iPath)
{
  const std::string name = KORFileNameOf(iPath.GetText());
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? KORUnicodeString() : KORUnicodeString(name.substr(dot + 1));
}

KORDocument* KORFindLoadedDocument(const KORUnicodeString& iPath, int& oOtherFile)
{
  oOtherFile = 0;
  const KORSession* session = KORSession::GetPtrSession();
  if (!session || KORIsAddressName(iPath))
    return nullptr;
  const std::string path = KORWithoutTrailingSemicolon(iPath.GetText());
  const std::string extension = KORFileExtensionOf(KORUnicodeString(path)).GetText();
  const std::string fileName = KORFileNameOf(path);
  // The file's UUID is read once, and only when a candidate needs it.
  bool uuidRead = false;
  bool uuidKnown = false;
  _SEQUENCE_octet fileUuid;
  for (KORDocument* document : session->ListDocuments())
  {
    if (!KORSameIgnoringCase(document->GetType(), extension))
      continue;
    const std::string storage = KORWithoutTrailingSemicolon(document->StorageName());
    if (!KORSameIgnoringCase(KORFileNameOf(storage), fileName))
      continue;
    if (!uuidRead)
    {
      uuidRead = true;
      uuidKnown = GetRootContainerUUIDFromPath(path.c_str(), fileUuid) == 0;
    }
    const std::optional<_SEQUENCE_octet> uuid = uuidKnown ? KORUuidOf(document) : std::nullopt;
    if (uuid)
    {
      if (!(*uuid == fileUuid))
        continue;
      oOtherFile = KORSameIgnoringCase(storage, path) ? 0 : 1;
      return document;
    }
    if (KORSameIgnoringCase(storage, path))
      return document;
  }
  return nullptr;
}

KORFrmEditor* KORFindEditorOf(const KORDocument* iDocument)
{
  const KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  if (!frame || !iDocument)
    return nullptr;
  for (const auto& editor : frame->GetEditors())
    if (editor->GetDocument() == iDocument)
      return editor.get();
  return nullptr;
}

void KORTitleEditorWindows(KORFrmEditor* iEditor, const KORUnicodeString& iPath, int iReadOnly)
{
  if (!iEditor)
    return;
  KORUnicodeString path = iPath;
  KORUnicodeString name;
  KORUnicodeString directory;
  ExploseUnicodeName(path, name, directory);
  KORUnicodeString title = name.IsNull() ? KORFileMenuMethods::ReadFM_MsgCatalog("NoWinName", "")
                                         : name + KORUnicodeString(".") + KORFileExtensionOf(iPath);
  if (iReadOnly)
    title += KORFileMenuMethods::ReadFM_MsgCatalog("WinReadOnly", "");
  iEditor->SetWindowsBaseName(title);
  iEditor->ROTRegister(iPath);
}

void KORDiscardDocument(KORDocument* iDocument)
{
  if (!iDocument)
    return;
  while (KORFrmEditor* editor = KORFindEditorOf(iDocument))
  {
    editor->CloseWindows();
    KORApplicationFrame::GetFrame()->DeleteEditor(editor);
  }
  KORSession* session = KORSession::GetPtrSession();
  // Only a loaded document's graph is the File menu's to release; it is found while the session's
  // reference still keeps the document alive, and released last since it may hold the last one.
  KORBrpGraph* graph = session ? KORFindDocumentNamingGraph(iDocument) : nullptr;
  if (session && session->RemoveDocument(iDocument) && graph)
    graph->Release();
}

bool KORReadAgain(KORDocument* iLoaded, const std::function<bool()>& iRead)
{
  if (!iLoaded)
    return iRead();
  // The session holds one document per name: the new one needs the name while the old one is kept.
  const std::string name = iLoaded->StorageName();
  iLoaded->SetStorageName((name + " (read again)").c_str());
  const bool read = iRead();
  iLoaded->SetStorageName(name.c_str());
  if (read)
    KORDiscardDocument(iLoaded);
  return read;
}
