#ifndef KORNewFromCommand_h
#define KORNewFromCommand_h

#include "KORStateCommand.h"

class KORFMNewFromBox;
class KORPanelAcquisition;

// The New From command: the user picks files in its dialog and a new document is made from each,
// shown in its editor; the command ends with the dialog's OK or Cancel.
class KORNewFromCommand : public KORStateCommand
{
public:
  KORNewFromCommand();
  ~KORNewFromCommand() override;

  void BuildGraph() override;
  KORStatusChangeRC Activate(KORCommand* iFromClient, KORNotification* iNotification) override;
  KORStatusChangeRC Desactivate(KORCommand* iFromClient, KORNotification* iNotification) override;
  KORStatusChangeRC Cancel(KORCommand* iFromClient, KORNotification* iNotification) override;

  // Makes the documents from the files chosen; false when the host could make none or not all.
  bool OpenNewFrom(void* iData);

  KORFMNewFromBox* GetDialog() const { return _dialog; }

private:
  KORFMNewFromBox* _dialog = nullptr;
  KORPanelAcquisition* _agent = nullptr;
};

// The factory the command framework calls for "KORNewFromCommand".
extern "C" KORCommand* fctCreateKORNewFromCommand();

#endif
