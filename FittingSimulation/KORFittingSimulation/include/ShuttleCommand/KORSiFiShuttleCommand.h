#ifndef KORSiFiShuttleCommand_h
#define KORSiFiShuttleCommand_h

#include "KORStateCommand.h"

class KORDialogAgent;
class KORFeatureDocument;
class KORISiShuttle;
class KORSiFiShuttleDialog;

// Creates a shuttle, or edits the one a caller stored in _Argument, in the modeless edition dialog.
// OK keeps everything; Cancel or the close box puts every moved object back and gives the document
// and its undo record back as they were before the command.
class KORSiFiShuttleCommand : public KORStateCommand
{
public:
  explicit KORSiFiShuttleCommand(int iArgument = 0);
  ~KORSiFiShuttleCommand() override;

  // The shuttle the next command edits: an owned reference, taken (and cleared) by that command.
  static KORISiShuttle* _Argument;

  // The command mode: ensures the shuttle container of the current document and locks the editor's
  // undo engine; 3 for a non-zero argument, else the simulation host's mode.
  static int ShuttleCommandInit(int iArgument);

  void BuildGraph() override;
  // A new shuttle in the current document's container; one reference, null without editor or document.
  KORISiShuttle* CreateShuttle();
  bool a_OK(void* iData);
  KORStatusChangeRC Cancel(KORCommand* iFromClient, KORNotification* iNotification) override;
  KORISiShuttle* GetCreatedShuttle() const { return _shuttle; }
  KORSiFiShuttleDialog* GetDialog() const { return _dialog; }
  int IsValidated() const { return _validated ? 1 : 0; }

private:
  void OpenOwnStep();
  // Closes the command's own undo step; when iUndo, undoes it and leaves nothing to redo.
  void CloseOwnStep(bool iUndo);

  KORSiFiShuttleDialog* _dialog = nullptr;
  KORISiShuttle* _shuttle = nullptr;
  unsigned char _validated = 0;
  KORDialogAgent* _okAgent = nullptr;
  KORDialogAgent* _cancelAgent = nullptr;
  bool _cancelled = false;
  // The document whose undo step the command opened (held while it is open), and its step count then.
  KORFeatureDocument* _stepDocument = nullptr;
  int _stepsBefore = 0;
};

#endif
