#include "KORXYWindowDocument.h"

#include "KOREditorApplication.h"
#include "KOREditorDocument.h"
#include "KORFETraces.h"
#include "KORTrace.h"
#include "KORXYPlotDocument.h"

namespace
{
void Debug(const char* iText)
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
  Debug("---GetFECloseNotification()---");
  return _plot->GetFECloseNotification();
}

void KORXYWindowDocument::DestroyXYPlot()
{
  Debug("---DestroyXYPlot()---");
  _plot->DestroyXYPlot();
}

void KORXYWindowDocument::Reframe()
{
  Debug("---Reframe()---");
  _plot->Reframe();
}
