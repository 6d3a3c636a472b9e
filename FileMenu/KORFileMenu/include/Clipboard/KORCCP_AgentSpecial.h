#ifndef KORCCP_AgentSpecial_h
#define KORCCP_AgentSpecial_h

#include "KORCommand.h"
#include "KORListPtrKORFormat.h"

class KORBaseUnknown;
class KORCCP_PanSpecial;
class KORDialog;
class KORDialogAgent;
class KORFormat;
class KORMsgCatalog;
class KORPanelAcquisition;

// The choice of the format of a Paste Special: it keeps the formats that both the clipboard and the
// edited object know (for a plain paste and, when the clipboard carries link data, for a paste as
// link), shows them in its panel and hands back the format chosen. The panel's OK, Cancel and close
// value its acquisition agent; a line double-clicked is an OK.
class KORCCP_AgentSpecial : public KORCommand
{
public:
  // The panel is made hidden under the parent.
  explicit KORCCP_AgentSpecial(KORDialog* iParent);
  ~KORCCP_AgentSpecial() override;

  KORPanelAcquisition* GetDialogAgent() const { return _acquisition; }
  KORCCP_PanSpecial* GetPanel() const { return _panel; }
  // The panel's notifications; null without panel (and for help: this panel has no help button).
  KORNotification* GetOKNotification() const;
  KORNotification* GetCANCELNotification() const;
  KORNotification* GetHELPNotification() const { return nullptr; }
  KORNotification* GetCLOSENotification() const;

  // The catalog whose text for a format's name is shown in place of the format's own names; none when
  // the name is empty or no catalog has it.
  void SetExplanationFile(const char* iName);
  const KORMsgCatalog* GetExplanationCatalog() const { return _catalog; }

  // Keeps the candidates that the clipboard object carries and fills the panel: 1 when it was shown,
  // 0 (panel hidden) when nothing is left or nothing new was chosen.
  int SetData(const KORListPtrKORFormat& iPasteCandidates, const KORListPtrKORFormat& iLinkCandidates,
              KORBaseUnknown* iClipboardObject);
  // The format chosen, in oPaste or in oLink (link mode); 1 when one is chosen.
  int GetResult(KORFormat*& oPaste, KORFormat*& oLink) const;
  int GetLinkMode() const { return _linkMode; }

  int AnalyseNotification(KORCommand* iFrom, KORNotification* iNotification) override;

private:
  int UpgradeData(const KORListPtrKORFormat& iFormats);
  void SelectData();
  void ActionData();
  void ModifyLink();
  const KORListPtrKORFormat& ShownFormats() const { return _linkMode ? _linkFormats : _pasteFormats; }
  static int ContainsLinkData(KORBaseUnknown* iObject);
  static void FilterFormats(const KORListPtrKORFormat& iCandidates, KORBaseUnknown* iObject,
                            KORListPtrKORFormat& oFormats);

  KORDialog* _parent;
  KORCCP_PanSpecial* _panel = nullptr;
  KORPanelAcquisition* _acquisition = nullptr;
  std::string _explanationFile;
  KORMsgCatalog* _catalog = nullptr;
  KORListPtrKORFormat _pasteFormats;
  KORListPtrKORFormat _linkFormats;
  KORBaseUnknown* _clipboardObject = nullptr;
  KORFormat* _chosen = nullptr;
  int _linkMode = 0;
};

#endif
