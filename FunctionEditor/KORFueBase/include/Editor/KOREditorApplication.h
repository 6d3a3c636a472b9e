#ifndef KOREditorApplication_h
#define KOREditorApplication_h

#include "KORInteractiveApplication.h"

class KORXYWindowDocument;

typedef int XYPlotDocumentType;

// The function editor run on its own: one window document holding an editor document. It ends when
// that document announces its close.
class KOREditorApplication : public KORInteractiveApplication
{
public:
  KOREditorApplication(int (*iInit)(), int (*iExit)(), XYPlotDocumentType iType);
  ~KOREditorApplication() override;

  void BeginApplication() override;
  int EndApplication() override;
  virtual KORXYWindowDocument* GetEditorDocument();
  virtual const char* GetClassNameW();
  // The close notification's handler.
  virtual void Exit(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);

  static KORXYWindowDocument* sGetEditorToDestroy();
  // A window document going away is no longer the one to destroy.
  static void sForgetEditor(KORXYWindowDocument* iWindow);

private:
  static KORXYWindowDocument* sEditorToDestroy;
  KORXYWindowDocument* _window = nullptr;
  int (*_init)();
  int (*_exit)();
  XYPlotDocumentType _type;
  KORCallback _closeCallback = 0;
};

#endif
