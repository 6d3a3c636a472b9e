#include "KORFrmEditor.h"

#include "KORApplicationFrame.h"
#include "KOROleDocument.h"
#include "KORRunningObjectTable.h"

KORFrmEditor::KORFrmEditor(KORDocument* iDocument) : _document(iDocument) {}

KORFrmEditor::~KORFrmEditor()
{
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
