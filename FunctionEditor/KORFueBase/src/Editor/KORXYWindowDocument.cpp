#include "KORXYWindowDocument.h"

#include "KOREditorApplication.h"
#include "KOREditorDocument.h"
#include "KORFETraces.h"
#include "KORTrace.h"
#include "KORXYPlotDocument.h"

namespace
{
void WindowDebug(const char* iText)
{
  if (KORFEDebugTrace)
    KORFEDebugTrace->TraPrint("%s\n", iText);
}
} // namespace

KORXYWindowDocument::KORXYWindowDocument(KORCommand* iFather, KORInteractiveApplication* iApplication,
                                         const KORString& iName, XYPlotDocumentType iType)
  : KORDlgDocument(iApplication, iName)
{
  if (iType)
    _plot = new KOREditorDocument(iFather, this, "KORXYPlotDocument");
  else
    _plot = new KORXYPlotDocument(iFather, this, "KORXYPlotDocument", 0);
  Attach4Sides(_plot);
  _plot->SetVisibility(2);
  SetVisibility(4);
}

KORXYWindowDocument::~KORXYWindowDocument() { KOREditorApplication::sForgetEditor(this); }

KORNotification* KORXYWindowDocument::GetFECloseNotification()
{
  WindowDebug("---GetFECloseNotification()---");
  return _plot->GetFECloseNotification();
}

void KORXYWindowDocument::DestroyXYPlot()
{
  WindowDebug("---DestroyXYPlot()---");
  _plot->DestroyXYPlot();
}

void KORXYWindowDocument::Reframe()
{
  WindowDebug("---Reframe()---");
  _plot->Reframe();
}
