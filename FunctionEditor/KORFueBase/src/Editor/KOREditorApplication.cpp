#include "KOREditorApplication.h"

#include "KORApplicationFrame.h"
#include "KORFETraces.h"
#include "KORPrinterManager.h"
#include "KORTrace.h"
#include "KORXYPlotDocument.h"
#include "KORXYWindowDocument.h"

KORXYWindowDocument* KOREditorApplication::sEditorToDestroy = nullptr;

KOREditorApplication::KOREditorApplication(int (*iInit)(), int (*iExit)(), XYPlotDocumentType iType)
  : KORInteractiveApplication(nullptr, "FunctionEditor"), _init(iInit), _exit(iExit), _type(iType)
{
  if (KORFEDebugTrace)
    KORFEDebugTrace->TraPrint("Constructor of KOREditorApplication\n");
}

KOREditorApplication::~KOREditorApplication()
{
  if (KORFEDebugTrace)
    KORFEDebugTrace->TraPrint("Destructor of KOREditorApplication\n");
  // A window never handed to the loop goes with the application.
  KORXYWindowDocument* window = _window;
  _window = nullptr;
  if (window && !window->IsDestructionRequested())
    delete window;
}

void KOREditorApplication::BeginApplication()
{
  if (_window)
    return;
  if (KORApplicationFrame* frame = KORApplicationFrame::GetFrame())
    frame->SetBusyCursor();
  KORPrinterManager::Begin();
  _window = new KORXYWindowDocument(this, this, "FunctionEditorDocument", _type);
  sEditorToDestroy = _window;
  if (KORXYPlotDocument* plot = _window->GetEditor())
    _closeCallback = AddAnalyseNotificationCB(plot, plot->GetFECloseNotification(), &KOREditorApplication::Exit, nullptr);
  const int ier = _init ? _init() : 0;
  if (KORFERunTrace)
    KORFERunTrace->TraPrint(" ier = %d\n", ier);
  if (ier != 0)
  {
    Destroy();
    return;
  }
  _window->Reframe();
  _window->SetVisibility(2);
}

int KOREditorApplication::EndApplication()
{
  if (KORFEDebugTrace)
    KORFEDebugTrace->TraPrint("KOREditorApplication::EndApplication\n");
  KORPrinterManager::End();
  return 0;
}

KORXYWindowDocument* KOREditorApplication::GetEditorDocument()
{
  if (!_window && KORFERunTrace)
    KORFERunTrace->TraPrint("KOREditorApplication::GetEditorDocument : No EditorDocument defined ...\n");
  return _window;
}

const char* KOREditorApplication::GetClassNameW() { return "KOREditorApplication"; }

KORXYWindowDocument* KOREditorApplication::sGetEditorToDestroy() { return sEditorToDestroy; }

void KOREditorApplication::sForgetEditor(KORXYWindowDocument* iWindow)
{
  if (sEditorToDestroy == iWindow)
    sEditorToDestroy = nullptr;
}

void KOREditorApplication::Exit(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (KORFEDebugTrace)
    KORFEDebugTrace->TraPrint("KOREditorApplication::Exit : DestroyXYPlot and Destroy() the application \n");
  sEditorToDestroy = GetEditorDocument();
  if (_exit)
    _exit();
  _exit = nullptr;
  KORXYWindowDocument* window = _window;
  if (window)
  {
    if (KORXYPlotDocument* plot = window->GetEditor())
      RemoveCallback(plot, _closeCallback);
    _closeCallback = 0;
    sEditorToDestroy->DestroyXYPlot();
    // The plot goes after this event; its window with it.
    window->RequestDelayedDestruction();
    _window = nullptr;
  }
  Destroy();
}
