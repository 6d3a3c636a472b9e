#include "KOREditLinksCmd.h"
#include "KOREditObjectCmd.h"
#include "KORInsertCmd.h"
#include "KOROleInsertionManager.h"
#include "KOROleUILinkContainer.h"

#include "KORApplicationFrame.h"
#include "KORFrmEditor.h"
#include "KORIOleInsertedObject.h"
#include "KORIOleInsertion.h"
#include "KORListValKORISpecObject_var.h"
#include "KOROleCommandServices.h"
#include "KOROleCreation.h"
#include "KOROleSiteEvents.h"
#include "KORTrace.h"

#include <cwchar>
#include <memory>
#include <string>

namespace
{
struct KOROleRelease
{
  void operator()(KORBaseUnknown* iObject) const { iObject->Release(); }
};
template <class Itf>
using KOROleInterface = std::unique_ptr<Itf, KOROleRelease>;

// The extension of a file name: what follows its last ".", empty when none.
std::wstring KOROleFileExtension(const wchar_t* iFile)
{
  const wchar_t* dot = std::wcsrchr(iFile, L'.');
  return dot ? std::wstring(dot + 1) : std::wstring();
}

bool KOROleIsHostFile(const wchar_t* iFile)
{
  const std::wstring extension = KOROleFileExtension(iFile);
  for (int i = 0; i < 6; ++i)
    if (extension == CClassFactory::sExtension[i])
      return true;
  return false;
}

void KOROleOpen(const KORISpecObject_var& iFeature)
{
  if (KOROleInterface<KORIOleInsertedObject> inserted{KOROleInsertedObjectOf(iFeature)})
    inserted->Open();
}

void KOROleEndWait()
{
  // The wait cursor of this frame is a count of requests and has nothing to end.
}
} // namespace

KORInsertCmd::KORInsertCmd() : KORCommand("KORInsertCmd", 0) {}

KORStatusChangeRC KORInsertCmd::Activate(KORCommand*, KORNotification*)
{
  CLSID excluded[8];
  for (int i = 0; i < 8; ++i)
    excluded[i] = CClassFactory::sClassId[i];
  KOROleInterface<KORIOleInsertion> insertion{KORCurrentOleInsertion()};
  if (!insertion)
  {
    RequestDelayedDestruction();
    return 0;
  }
  KORIContainer_var container;
  KORUnicodeString name;
  insertion->GetInsertionPlace(container, name);

  wchar_t file[256] = {0};
  OLEUIINSERTOBJECTW block{};
  block.cbStruct = 112;
  block.dwFlags = IOF_SELECTCREATENEW;
  block.hWndOwner = KOROleMainWindow();
  block.lpszFile = file;
  block.cchFile = 256;
  block.cClsidExclude = 8;
  block.lpClsidExclude = excluded;
  if (OleUIInsertObjectW(&block) != OLEUI_OK)
  {
    RequestDelayedDestruction();
    return 0;
  }
  if (KORApplicationFrame* frame = KORApplicationFrame::GetFrame())
    frame->SetBusyCursor();
  const int icon = (block.dwFlags & IOF_CHECKDISPLAYASICON) ? 1 : 0;
  // The dialog may fill the whole buffer: the name ends at its last character whatever it wrote.
  file[255] = L'\0';
  KORISpecObject_var feature;
  bool refused = false;
  if (block.dwFlags & IOF_SELECTCREATENEW)
  {
    feature = KORCreateOleEmbeddedObject(block.clsid, container, icon, name);
    if (feature)
      KOROleOpen(feature);
  }
  else if (KOROleIsHostFile(file))
  {
    KORShowOleErrorBox("ErrorInInsertionPopupBIS");
    refused = true;
  }
  else if (block.dwFlags & IOF_CHECKLINK)
    feature = KORCreateOleLinkedObject(file, container, icon, name, 1);
  else
    feature = KORCreateOleEmbeddedObject(file, container, icon, name);
  if (!refused)
  {
    if (feature)
    {
      // The new site follows its object's picture once drawn.
      KOROleSiteEvents::Attach(feature.GetPointer());
      insertion->AddObject(feature);
    }
    else
      KORShowOleErrorBox("ErrorInInsertionPopup");
  }
  RequestDelayedDestruction();
  KOROleEndWait();
  return 0;
}

KORStatusChangeRC KORInsertCmd::Cancel(KORCommand*, KORNotification*)
{
  if (KORTrace* trace = KOROpenOleLinkTrace(); trace && trace->IsActive())
    trace->traput("\n ------- KORInsertCmd::Cancel ------- . \n ");
  RequestDelayedDestruction();
  return 0;
}

KOREditLinksCmd::KOREditLinksCmd() : KORCommand("KOREditLinksCmd", 0) {}

void KOREditLinksCmd::DisplayError() { KORShowOleErrorBox("ErrorInEditLinksPopup"); }

KORStatusChangeRC KOREditLinksCmd::Activate(KORCommand*, KORNotification*)
{
  if (_activated)
    return 0;
  _activated = true;
  KOROleInterface<KORIOleInsertion> insertion{KORCurrentOleInsertion()};
  std::unique_ptr<KORListValKORISpecObject_var> objects(insertion ? insertion->GetEmbeddedObjects() : nullptr);
  if (!objects)
  {
    DisplayError();
    KOROleTraceLine("\n NO OLE LINKS !!!\n");
    return 0;
  }
  if (objects->Size() == 0)
  {
    DisplayError();
    return 0;
  }
  KOROleUILinkContainer* container = KOROleUILinkContainer::GetIOleUILinkContainer();
  for (const KORISpecObject_var& object : *objects)
    container->Add(object);
  OLEUIEDITLINKSW block{};
  block.cbStruct = 40;
  block.hWndOwner = KOROleMainWindow();
  block.lpOleUILinkContainer = container;
  const int result = static_cast<int>(OleUIEditLinksW(&block));
  if (result < 0)
    KOROleTraceLine("\n!!!!!!!!!!! FAILED TO Edit Links  !!!!!!!!!! \n");
  // The owner's reference: the container ends here unless the dialog still holds one.
  container->Release();
  return 0;
}

KOREditObjectCmd::KOREditObjectCmd() : KORCommand("KOREditObjectCmd", 0) { KOROpenOleLinkTrace(); }

KORStatusChangeRC KOREditObjectCmd::Activate(KORCommand*, KORNotification*)
{
  if (_activated)
    return 0;
  _activated = true;
  KORFrmEditor* editor = KORFrmEditor::GetCurrentEditor();
  if (!editor)
    return 0;
  const KORListValKORBaseUnknown_var& selection = editor->GetSelection();
  if (selection.Size() != 1)
  {
    KOROleTraceLine("\n!!!!!!!!!!! More Than One Object Selected  !!!!!!!!!! \n");
    return 0;
  }
  KORISpecObject_var feature(selection[1]);
  if (feature)
    KOROleInsertionManager::UIConvertion(feature, 0);
  return 0;
}

void KOROleInsertionManager::UIConvertion(const KORISpecObject_var&, unsigned char) {}

void KOROleInsertionManager::Update(KORListValKORISpecObject_var* iObjects, unsigned char iAutomaticOnly)
{
  KOROpenOleLinkTrace();
  KOROleTraceLine("\n>\t-- KOROleInsertionManager::Update called --  <\n");
  KOROleUILinkContainer* container = KOROleUILinkContainer::GetIOleUILinkContainer();
  container->RemoveAll();
  if (!iObjects || iObjects->Size() == 0)
  {
    // Nothing to update: the container made for it ends at once rather than with the process.
    container->Release();
    return;
  }
  int count = 0;
  for (const KORISpecObject_var& object : *iObjects)
  {
    if (iAutomaticOnly != 1)
    {
      container->Add(object);
      continue;
    }
    KOROleInterface<KORIOleInsertedObject> inserted{KOROleInsertedObjectOf(object)};
    IUnknown* oleObject = inserted ? inserted->GetOleObject() : nullptr;
    if (!oleObject)
      continue;
    IOleLink* link = nullptr;
    DWORD option = 0;
    if (SUCCEEDED(oleObject->QueryInterface(IID_IOleLink, reinterpret_cast<void**>(&link))) && link)
    {
      if (SUCCEEDED(link->GetUpdateOptions(&option)) && option == OLEUPDATE_ALWAYS)
      {
        container->Add(object);
        ++count;
      }
      link->Release();
    }
    oleObject->Release();
  }
  wchar_t caption[] = L"UPDATE";
  OleUIUpdateLinksW(container, KOROleMainWindow(), caption, count);
  container->Release();
}

extern "C" KORCommand* fctCreateKOREditLinksCmd() { return new KOREditLinksCmd; }
extern "C" KORCommand* fctCreateKOREditObjectCmd() { return new KOREditObjectCmd; }
extern "C" KORCommand* fctCreateKORInsertCmd() { return new KORInsertCmd; }
