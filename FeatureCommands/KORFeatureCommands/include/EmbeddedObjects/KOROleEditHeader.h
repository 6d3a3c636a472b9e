#ifndef KOROleEditHeader_h
#define KOROleEditHeader_h

#include "KORCommandHeader.h"

#include <string>

class KORCmdStarter;
class KORCmdStarterRep;
class KORDialog;

// The header behind the verb menu of embedded objects: it starts no command; its representations list
// the verbs of the one selected embedded object, and it stays available whatever is selected.
class KOROleEditHeader : public KORCommandHeader
{
public:
  explicit KOROleEditHeader(const char* iName);
  explicit KOROleEditHeader(const KOROleEditHeader* iOther);

  const char* GetFW() const { return "FeatureCommands"; }
  // Level 0: "KOROleEditHeader"; deeper levels are the base's, which has none.
  std::string GetResourceFile(int iLevel) const { return iLevel == 0 ? "KOROleEditHeader" : std::string(); }
  KOROleEditHeader* Clone() const { return new KOROleEditHeader(this); }
  KORCommand* StartCommand() { return nullptr; }
  int IsAvailable() const { return 1; }

  // A new verb menu (the caller destroys it through the destroy operations).
  KORCmdStarterRep* CreateRep(KORCmdStarter* iStarter, KORDialog* iDialog, int iFlag);
  KORCmdStarterRep* CreateMenuRep(KORCmdStarter* iStarter, KORDialog* iDialog) { return CreateRep(iStarter, iDialog, 1); }
  KORCmdStarterRep* CreateToolbarRep(KORCmdStarter* iStarter, KORDialog* iDialog)
  {
    return CreateRep(iStarter, iDialog, 1);
  }
  KORCmdStarterRep* CreateCtxMenuRep(KORCmdStarter* iStarter, KORDialog* iDialog)
  {
    return CreateRep(iStarter, iDialog, 0);
  }
  void DestroyMenuRep(KORCmdStarter* iStarter);
  void DestroyCtxMenuRep(KORCmdStarter* iStarter) { DestroyMenuRep(iStarter); }
  void DestroyToolbarRep(KORCmdStarter* iStarter);

  // The process's header "OleContainer", made on first request.
  static KOROleEditHeader* GetOleContainerHeader();
};

#endif
