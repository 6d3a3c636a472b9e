#include "KORSessionExtension.h"

#include "KORApplicationFrame.h"
#include "KORAutosaveServices.h"
#include "KORBindParameters.h"
#include "KORDictionary.h"
#include "KORDocument.h"
#include "KORFileServices.h"
#include "KORFrmEditor.h"
#include "KORIBackup.h"
#include "KORIDocVisualization.h"
#include "KORRoll.h"
#include "KORSession.h"
#include "KORTrace.h"
#include "KORUnicodeString.h"
#include "TIE_KORIBackup.h"

#include <algorithm>
#include <vector>

KORImplementClass(KORSessionExtension, CodeExtension, KORExtensionAdapter, FileMenu)
KORImplementTIE(KORIBackup, KORSessionExtension)

namespace
{
const bool sessionExtensionRegistered = [] {
  KORSessionExtension::Register();
  return true;
}();
} // namespace

KORIBackup* KORAutosaveSessionBackup()
{
  KORSessionExtension::Register();
  void* found = nullptr;
  return KORDictionary::Instance().QueryLateType("KORSession", IID_KORIBackup, &found) == S_OK
           ? static_cast<KORIBackup*>(found)
           : nullptr;
}

KORIBackup* KORAutosaveDocumentBackup(KORDocument* iDocument)
{
  void* found = nullptr;
  return iDocument && KORDictionary::Instance().QueryLateType(iDocument->GetType().c_str(), iDocument, IID_KORIBackup,
                                                              &found) == S_OK
           ? static_cast<KORIBackup*>(found)
           : nullptr;
}

namespace
{
bool KORAutosaveHasEditor(const KORApplicationFrame& iFrame, const KORDocument* iDocument)
{
  const auto& editors = iFrame.GetEditors();
  return std::any_of(editors.begin(), editors.end(), [iDocument](const auto& e) { return e->GetDocument() == iDocument; });
}

void KORAutosaveUpdateVisuData(KORDocument* iDocument)
{
  void* found = nullptr;
  if (KORDictionary::Instance().QueryLateType("KORDocument", iDocument, IID_KORIDocVisualization, &found) != S_OK)
    return;
  auto* visualization = static_cast<KORIDocVisualization*>(found);
  visualization->UpdateVisuData();
  visualization->Release();
}
} // namespace

void KORAutosaveTrace(const char* iFormat, const char* iText)
{
  if (TraceRoll)
    TraceRoll->TraPrint(iFormat, iText);
}

KORSessionExtension::KORSessionExtension() = default;

void KORSessionExtension::Register()
{
  static const bool registered = [] {
    KORDictionary::Instance().AddLateTypeExtension(
      "KORSession", KORIBackup::MetaObject(),
      static_cast<KORDictionary::KORExtensionFactory>([]() -> KORBaseUnknown* { return new KORSessionExtension; }));
    return true;
  }();
  (void)registered;
}

int KORSessionExtension::Rollin()
{
  KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  if (frame)
    frame->SetMessage(KORUnicodeString("Autosave"), 0);
  KORSession* session = KORSession::GetPtrSession();
  if (!session || session->ListDocuments().empty())
    return 0;
  const std::vector<KORDocument*> documents = session->ListDocuments();
  // Each document with an editor records the state of its windows, which its roll then carries.
  for (std::size_t rank = 1; frame && rank < documents.size(); ++rank)
    if (KORAutosaveHasEditor(*frame, documents[rank]))
      KORAutosaveUpdateVisuData(documents[rank]);
  KORDocument* starter = documents.front();
  if (starter->GetType() != "starter")
    return 0;
  KORIBackup* backup = KORAutosaveDocumentBackup(starter);
  if (!backup)
  {
    KORAutosaveTrace("No backup interface on the starter document %s\n", starter->StorageName().c_str());
    return 0;
  }
  if (backup->Rollin() != 0)
    KORAutosaveTrace("Roll in of document %s failed\n", starter->StorageName().c_str());
  backup->Release();
  return 0;
}

int KORSessionExtension::Rollout()
{
  KORRoll* roll = KORRoll::GetMain();
  if (!roll)
    return 1;
  const std::string path = roll->GetStarterPath();
  // A session started with the work space has its starter already: the restore goes through it.
  KORSession* session = KORSession::GetPtrSession();
  KORDocument* starter = session && !path.empty() ? session->FindDocument(path.c_str()) : nullptr;
  if (!starter || starter->GetType() != "starter")
    starter = KORDocument::Create("starter", path.c_str());
  KORIBackup* backup = KORAutosaveDocumentBackup(starter);
  KORBindParameters::ProhibitLoad();
  if (!backup)
    return 1;
  const int result = backup->Rollout();
  backup->Release();
  if (result != 0)
    return 1;
  KORBindParameters::ResetDefault();
  return 0;
}
