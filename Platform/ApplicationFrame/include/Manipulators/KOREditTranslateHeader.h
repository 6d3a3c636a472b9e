#ifndef KOREditTranslateHeader_h
#define KOREditTranslateHeader_h

#include "KORCommandHeader.h"
#include "KOREventSubscriber.h"
#include "KORListPtrKORBaseUnknown.h"

// The header of the 2D move command ("EditTranslation"): the agents its select command made (each
// referenced while listed), the index (from 1) of the selected one, and that select command (not
// owned). A publisher of its own events.
class KOREditTranslateHeader : public KORCommandHeader, public KOREventSubscriber
{
public:
  KOREditTranslateHeader();
  ~KOREditTranslateHeader() override;

  // Appends the agent (null adds nothing).
  void AddAgent(KORBaseUnknown* iAgent);
  KORListPtrKORBaseUnknown* GetAgentList() { return &_agents; }
  void SetSelectedAgentIndex(int iIndex) { _selectedIndex = iIndex; }
  int GetSelectedAgentIndex() const { return _selectedIndex; }
  void SetSelectCommand(KORCommand* iCommand) { _selectCommand = iCommand; }
  KORCommand* GetSelectCommand() const { return _selectCommand; }

private:
  KORListPtrKORBaseUnknown _agents;
  int _selectedIndex = 1;
  KORCommand* _selectCommand = nullptr;
};

#endif
