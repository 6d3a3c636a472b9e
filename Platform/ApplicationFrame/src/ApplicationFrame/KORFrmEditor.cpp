#include "KORFrmEditor.h"

#include "KOR3DCompass.h"
#include "KORApplicationFrame.h"
#include "KORCSO.h"
#include "KORFrmEditorObject.h"
#include "KORFrmLayout.h"
#include "KORFrmWindow.h"
#include "KOROleDocument.h"
#include "KORRunningObjectTable.h"

const char* const KORFrmEditor::SELECTIONSET_ACTIVATED = "KORFrmEditor::SELECTIONSET_ACTIVATED";

KORFrmEditor::KORFrmEditor(KORDocument* iDocument) : _document(iDocument), _cso(std::make_unique<KORCSO>()) {}

KORBaseUnknown* KORFrmEditor::GetBaseObject()
{
  if (!_baseObject)
  {
    KORBaseUnknown* made = new KORFrmEditorObject();
    _baseObject = made;
    made->Release();
  }
  return _baseObject;
}

KORFrmEditor::~KORFrmEditor()
{
  SetCompass(nullptr);
  KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  if (frame && _rotCookie)
    frame->GetRunningObjectTable()->Revoke(_rotCookie);
}

KORFrmEditor* KORFrmEditor::GetCurrentEditor()
{
  KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  return frame ? frame->GetCurrentEditor() : nullptr;
}

void KORFrmEditor::SetOleDocument(int iEmbedded)
{
  if (!iEmbedded)
    _oleDocument.reset();
  else if (!_oleDocument)
    _oleDocument = std::make_unique<KOROleDocument>();
}

unsigned long KORFrmEditor::ROTRegister(const KORUnicodeString& iName)
{
  KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  if (!frame || iName.IsNull())
    return 0;
  KORRunningObjectTable* table = frame->GetRunningObjectTable();
  if (_rotCookie)
    table->Revoke(_rotCookie);
  _rotCookie = table->Register(iName.GetText(), this);
  return _rotCookie;
}

KORBaseUnknown* KORFrmEditor::GetEditedObject() const
{
  const int size = _activePath.GetSize();
  return size > 0 ? _activePath[size - 1] : nullptr;
}

KORFrmWindow* KORFrmEditor::CreateDefaultWindow(const KORUnicodeString& iBaseName)
{
  KORFrmLayout* layout = KORFrmLayout::GetCurrentLayout();
  if (!layout)
    return nullptr;
  return layout->CreateFrmWindow(this, iBaseName);
}

int KORFrmEditor::ActivateWindow()
{
  KORFrmLayout* layout = KORFrmLayout::GetCurrentLayout();
  if (!layout)
    return 0;
  const std::vector<KORFrmWindow*> windows = layout->GetWindowsOf(this);
  return windows.empty() ? 0 : layout->SetCurrentWindow(windows.front());
}

int KORFrmEditor::GetWindowCount() const
{
  KORFrmLayout* layout = KORFrmLayout::GetCurrentLayout();
  return layout ? static_cast<int>(layout->GetWindowsOf(this).size()) : 0;
}

void KORFrmEditor::SetWindowsBaseName(const KORUnicodeString& iName)
{
  KORFrmLayout* layout = KORFrmLayout::GetCurrentLayout();
  if (!layout)
    return;
  for (KORFrmWindow* window : layout->GetWindowsOf(this))
    window->SetBaseName(iName);
}

void KORFrmEditor::CloseWindows()
{
  if (KORFrmLayout* layout = KORFrmLayout::GetCurrentLayout())
    layout->DeleteWindowsOf(this);
}

void KORFrmEditor::AddToSelection(KORBaseUnknown* iObject)
{
  const KORBaseUnknown_var object(iObject);
  if (!object || _selection.Locate(object))
    return;
  _selection.Append(object);
  _cso->NotifyChange();
}

void KORFrmEditor::RemoveFromSelection(KORBaseUnknown* iObject)
{
  const KORBaseUnknown_var object(iObject);
  if (_selection.RemoveValue(object))
    _cso->NotifyChange();
}

void KORFrmEditor::EmptySelection()
{
  if (_selection.Size() == 0)
    return;
  _selection.RemoveAll();
  _cso->NotifyChange();
}

int KORFrmEditor::ReleaseWorkingObjects()
{
  EmptySelection();
  _highlight.Empty();
  const int released = _heldWorkingObjects;
  _heldWorkingObjects = 0;
  return released;
}

void KORFrmEditor::SetCompass(KOR3DCompass* iCompass)
{
  if (iCompass == _compass)
    return;
  if (iCompass)
    iCompass->AddRef();
  KOR3DCompass* former = _compass;
  _compass = iCompass;
  if (!former)
    return;
  former->Destroyed();
  former->Release();
}

void KORFrmEditor::SetCurrentLocalAxisSystem(const KORMathAxis& iAxis)
{
  _localAxis = iAxis;
  if (KORFrmLayout* layout = KORFrmLayout::GetCurrentLayout())
    layout->GetCallbackManager()->DispatchCallbacks(CURRENTLOCALAXISSYSTEM_CHANGED(), nullptr, this);
}
