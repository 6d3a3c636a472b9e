#include "KOROleCommandServices.h"

#include "KORApplicationFrame.h"
#include "KORDlgWindow.h"
#include "KORDocument.h"
#include "KORFrmEditor.h"
#include "KORFrmNotify.h"
#include "KORGetEnv.h"
#include "KORIOleInsertedObject.h"
#include "KORIOleInsertion.h"
#include "KORMsgCatalog.h"
#include "KORTrace.h"

#include <memory>
#include <string>

namespace
{
std::unique_ptr<KORTrace>& KOROleLinkTraceHolder()
{
  static std::unique_ptr<KORTrace> trace;
  return trace;
}

std::string KOROleMessageText(const std::string& iKey)
{
  KORMsgCatalog catalog;
  if (FAILED(catalog.LoadMsgCatalog("KOROleMessage")) || !catalog.HasKey(iKey.c_str()))
    return std::string();
  return catalog.BuildMessage(iKey.c_str(), {});
}
} // namespace

KORTrace* KOROpenOleLinkTrace()
{
  std::unique_ptr<KORTrace>& trace = KOROleLinkTraceHolder();
  if (!trace)
  {
    const char* debug = KORGetEnv("OMLNKDebug");
    trace = std::make_unique<KORTrace>("OMLNKTrace", "Trace propres aux liens symboliques", debug ? 1 : 0, "STDOUT",
                                       50);
  }
  return trace.get();
}

void KOROleTraceLine(const char* iText)
{
  const KORTrace* trace = KOROleLinkTraceHolder().get();
  if (trace && trace->IsActive())
  {
    trace->traput(iText);
    std::fflush(stdout);
  }
}

HWND KOROleMainWindow()
{
  KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  return frame ? static_cast<HWND>(frame->GetMainWindow()) : nullptr;
}

KORIOleInsertion* KORCurrentOleInsertion()
{
  KORFrmEditor* editor = KORFrmEditor::GetCurrentEditor();
  KORDocument* document = editor ? editor->GetDocument() : nullptr;
  void* insertion = nullptr;
  if (!document || FAILED(document->QueryInterface(IID_KORIOleInsertion, &insertion)))
    return nullptr;
  return static_cast<KORIOleInsertion*>(insertion);
}

KORIOleInsertedObject* KOROleInsertedObjectOf(KORBaseUnknown* iFeature)
{
  void* inserted = nullptr;
  if (!iFeature || FAILED(iFeature->QueryInterface(IID_KORIOleInsertedObject, &inserted)))
    return nullptr;
  return static_cast<KORIOleInsertedObject*>(inserted);
}

void KORShowOleErrorBox(const char* iName)
{
  KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  if (!frame || !frame->GetMainWindow())
    return;
  auto* box = new KORFrmNotify(frame->GetMainWindow(), iName, 0x4000000);
  box->SetTitle(KOROleMessageText(std::string(iName) + ".Title"));
  box->SetText(KOROleMessageText(std::string(iName) + ".Text"));
  box->DisplayBlocked();
  box->RequestDelayedDestruction();
}
