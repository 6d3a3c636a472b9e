#ifndef KOROleCmdEditObjectRep_h
#define KOROleCmdEditObjectRep_h

#include "KORCmdStarterRep.h"
#include "KOROleTypes.h"

#include <vector>

class KORDlgPushItem;

// The verb menu of an embedded object: one item per verb the object lists (a leading "&" dropped),
// and choosing an item runs the first verb of that name. It references the object while it holds it;
// its items go with it (those its dialog has not already deleted).
class KOROleCmdEditObjectRep : public KORCmdStarterRep
{
public:
  KOROleCmdEditObjectRep(KORCmdStarter* iStarter, KORDialog* iDialog, KORCommandHeader* iHeader,
                         IOleObject* iObject = nullptr);
  ~KOROleCmdEditObjectRep() override;

  // Keeps the object and adds an item per verb; called again, it adds a second set.
  void SetInsertedObject(IOleObject* iObject);
  void CB_PushItem(KORCallbackEvent, void* iItem, KORNotification*, KORCallbackData, KORCallback);

private:
  IOleObject* _object = nullptr;
  std::vector<KORDlgPushItem*> _items;
};

#endif
