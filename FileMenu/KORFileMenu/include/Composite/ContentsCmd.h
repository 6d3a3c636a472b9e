#ifndef ContentsCmd_h
#define ContentsCmd_h

#include "KORCallbackManager.h"
#include "KORCommand.h"

class CompositePreviewOpenBox;
class KORDocument;

// Shows the storages of the active document's file and loads those the user selects into it, each
// time the load button is pressed, until OK. Without an active document, or when the file shows no
// storages, it ends at once.
class ContentsCmd : public KORCommand
{
public:
  ContentsCmd();
  ~ContentsCmd() override;

  KORStatusChangeRC Activate(KORCommand* iFromClient, KORNotification* iNotification) override;

  KORDocument* GetDocument() const { return _document; }
  CompositePreviewOpenBox* GetDialog() const { return _dialog; }
  int HasLoaded() const { return _loaded ? 1 : 0; }

private:
  void OKCompositeBox(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void ReloadContainers(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);

  KORDocument* _document = nullptr;
  CompositePreviewOpenBox* _dialog = nullptr;
  bool _loaded = false;
};

// The command's factories, under the names "AC0ITEMS" and "ContentsCmd".
extern "C" KORCommand* fctCreateAC0ITEMS();
extern "C" KORCommand* fctCreateContentsCmd();

#endif
