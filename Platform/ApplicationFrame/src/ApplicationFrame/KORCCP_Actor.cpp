#include "KORCCP_Actor.h"

#include "KORCLE.h"
#include "KORFrmEditor.h"
#include "KORGetObjectClipboard.h"
#include "KORListPtrKORFormat.h"
#include "KORSession.h"

KORCCP_Actor::KORCCP_Actor(int iClipboardType, KORFrmEditor* iEditor)
  : _clipboardType(iClipboardType), _givenEditor(iEditor)
{
}

KORCCP_Actor::~KORCCP_Actor() = default;

int KORCCP_Actor::Initialization()
{
  _editor = _givenEditor ? _givenEditor : KORFrmEditor::GetCurrentEditor();
  _edited = nullptr;
  if (!_editor)
    return 0;
  _edited = _editor->GetEditedObject();
  return 1;
}

int KORCCP_Actor::ReadCSO(int iMode)
{
  _readMode = iMode;
  _cso.RemoveAll();
  if (!_editor)
    return 0;
  _cso = _editor->GetSelection();
  return _cso.Size() > 0 ? 1 : 0;
}

int KORCCP_Actor::AllOwned() const
{
  if (!_edited || _cso.Size() == 0)
    return 0;
  for (const KORBaseUnknown_var& object : _cso)
  {
    if (!_edited->IsOwnObject(object))
      return 0;
  }
  return 1;
}

int KORCCP_Actor::CanCopy() const
{
  if (!AllOwned())
    return 0;
  KORListPtrKORFormat formats;
  return _edited->ListExtractFormats(formats) > 0 ? 1 : 0;
}

int KORCCP_Actor::Copy()
{
  KORSession* session = KORSession::GetPtrSession();
  if (!session || !CanCopy())
    return 0;
  auto* element = new KORCLE;
  const int done = _edited->Extract(_cso, element);
  if (done)
    session->SetClipboard(element);
  element->Release();
  return done ? 1 : 0;
}

int KORCCP_Actor::CanCut() const { return AllOwned(); }

int KORCCP_Actor::Cut()
{
  if (!CanCut())
    return 0;
  return _edited->Remove(_cso) ? 1 : 0;
}

void KORCCP_Actor::UpgradeCSO()
{
  if (_editor && _edited)
  {
    for (const KORBaseUnknown_var& object : _cso)
    {
      if (!_edited->IsOwnObject(object))
        _editor->RemoveFromSelection(object);
    }
  }
  _cso.RemoveAll();
}

KORFormat* KORCCP_Actor::ChooseFormat(const KORListPtrKORFormat& iAccepted, KORCLE* iElement) const
{
  if (!iElement)
    return nullptr;
  if (_bestFormat)
    return iAccepted.Locate(_bestFormat) && iElement->HasFormat(_bestFormat) ? _bestFormat : nullptr;
  for (KORFormat* format : iAccepted)
  {
    if (iElement->HasFormat(format))
      return format;
  }
  return nullptr;
}

KORFormat* KORCCP_Actor::PasteFormat(KORCLE* iElement) const
{
  if (!_edited)
    return nullptr;
  KORListPtrKORFormat accepted;
  _edited->ListPasteFormats(accepted);
  return ChooseFormat(accepted, iElement);
}

KORFormat* KORCCP_Actor::LinkFormat(KORCLE* iElement) const
{
  if (!_edited)
    return nullptr;
  KORListPtrKORFormat accepted;
  _edited->ListLinkFormats(accepted);
  return ChooseFormat(accepted, iElement);
}

int KORCCP_Actor::CanPaste() const
{
  KORCLE* element = KORCLE::Cast(KORGetObjectClipboard());
  if (PasteFormat(element))
    return 1;
  // A paste in a chosen format may still be a paste as link.
  return _ccpType == 12 && LinkFormat(element) ? 1 : 0;
}

int KORCCP_Actor::CanLink() const { return LinkFormat(KORCLE::Cast(KORGetObjectClipboard())) ? 1 : 0; }

int KORCCP_Actor::PasteIn(KORFormat* iFormat, KORCLE* iElement, const KORListValKORBaseUnknown_var& iTargets)
{
  _pasted.RemoveAll();
  if (!iFormat)
    return 0;
  // The element stays alive through the paste even if the paste copies onto the clipboard.
  const KORBaseUnknown_var keep(iElement);
  return _edited->Paste(iElement, iFormat, iTargets, _pasted) ? 1 : 0;
}

int KORCCP_Actor::Paste(const KORListValKORBaseUnknown_var& iTargets)
{
  KORCLE* element = KORCLE::Cast(KORGetObjectClipboard());
  return PasteIn(PasteFormat(element), element, iTargets);
}

int KORCCP_Actor::Link(const KORListValKORBaseUnknown_var& iTargets)
{
  KORCLE* element = KORCLE::Cast(KORGetObjectClipboard());
  return PasteIn(LinkFormat(element), element, iTargets);
}
