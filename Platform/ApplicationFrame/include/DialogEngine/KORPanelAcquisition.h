#ifndef KORPanelAcquisition_h
#define KORPanelAcquisition_h

#include "KORDialogAgent.h"

// An agent valued by the notifications of one panel.
class KORPanelAcquisition : public KORDialogAgent
{
public:
  KORPanelAcquisition(const char* iName, KORCommand* iPanel) : KORDialogAgent(iName), _panel(iPanel) {}
  void AcceptOnEvent(KORNotification* iNotification) { AcceptOnNotify(_panel, iNotification); }
  KORCommand* GetPanel() const { return _panel; }

private:
  KORCommand* _panel;
};

#endif
