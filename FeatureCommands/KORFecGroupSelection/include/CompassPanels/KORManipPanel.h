#ifndef KORManipPanel_h
#define KORManipPanel_h

#include "KORFrmDialog.h"
#include "KORICkeParm.h"

class KOR2DManipulatorAgent;
class KORBaseUnknown;
class KORDlgTabContainer;
class KORDlgTabPage;
class KORListPtrKORBaseUnknown;

// A panel that moves the 2D elements of the "EditTranslation" command by typed values: to an absolute
// position (first page), by a translation (second) or by a rotation about each agent's origin (third).
// Apply moves every manipulated agent; the absolute page follows the selected agent. It closes when the
// editor's selection changes. The page and the values carry over to the next panel of the process.
class KORManipPanel : public KORFrmDialog
{
public:
  KORManipPanel();
  ~KORManipPanel() override;

  int Cancel(KORCommand* iFromClient, KORNotification* iNotification) override;
  std::string GetResourceFilename(int iLevel) const override;

  void ApplyCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void CloseCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void UpdateAbsolutePosition(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void OnSelectEndActivate(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  // The agents of the "EditTranslation" header and the selected one (both null without the header;
  // the agent null for an empty list). The selected index is read from the header once per panel.
  void GetSelectedAgentList(KORListPtrKORBaseUnknown*& oList, KORBaseUnknown*& oSelected);

  KORDlgTabContainer* GetPages() const { return _containerPages; }

private:
  void TabSelectedCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void SubscribeToAgents();
  void Close();

  KORDlgTabContainer* _containerPages = nullptr;
  KORDlgTabPage* _absPage = nullptr;
  KORDlgTabPage* _transPage = nullptr;
  KORDlgTabPage* _rotPage = nullptr;
  KORICkeParm_var _XParm;
  KORICkeParm_var _YParm;
  KORICkeParm_var _DXParm;
  KORICkeParm_var _DYParm;
  KORICkeParm_var _AngleParm;
  int _indexToRead = 1;
  int _selectedIndex = 1;
  int _firstSelectEnd = 1;
  bool _closed = false;
};

extern "C" KORCommand* fctCreateKORManipPanel();

#endif
