#ifndef KORSelGroupPanel_h
#define KORSelGroupPanel_h

#include "KORStateCommand.h"

class KORDialogAgent;
class KORPathElementAgent;
class KORSelGroupDialog;

// The state command "Selection Sets": shows the editor's selection-sets panel (made and recorded on
// first use) and runs while it is open, one state whose agents are the panel's buttons, its OK and
// close box, and the objects picked in the editor, which it adds to the editor's highlight. Ending, it
// hides the panel and hands it to the command selector; the panel stays recorded in the editor.
class KORSelGroupPanel : public KORStateCommand
{
public:
  KORSelGroupPanel();
  ~KORSelGroupPanel() override;
  KORSelGroupPanel(const KORSelGroupPanel&) = delete;
  KORSelGroupPanel& operator=(const KORSelGroupPanel&) = delete;

  void BuildGraph() override;

  KORSelGroupDialog* GetPanel() const { return _panel; }

private:
  bool HighlightPicks(void* iData);
  bool CreateSet(void* iData);
  bool DeleteSets(void* iData);
  bool AddToSets(void* iData);
  bool ReloadSets(void* iData);

  KORSelGroupDialog* _panel = nullptr;
  KORDialogAgent* _cancel = nullptr;
  KORDialogAgent* _setCreation = nullptr;
  KORDialogAgent* _setDeletion = nullptr;
  KORDialogAgent* _addToSet = nullptr;
  KORPathElementAgent* _selection = nullptr;
};

extern "C" KORCommand* fctCreateKORSelGroupPanel();

#endif
