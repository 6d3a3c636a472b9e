#ifndef KORFrmEditorUIActivity_h
#define KORFrmEditorUIActivity_h

#include "KORClassMacros.h"
#include "KOREventSubscriber.h"

// An editor's publisher of its UI-active object's changes, served as KORIUIActiveObjectEvents on
// "KORFrmEditor". The editor's owner sends the event once it has changed the editor's active path.
class KORFrmEditorUIActivity : public KORBaseUnknown, public KOREventSubscriber
{
  KORDeclareClass

public:
  KORFrmEditorUIActivity() = default;
  KOREventSubscriber* GetUIActiveObjectPublisher() { return this; }
  // Sends KORUIActiveObjectChangeCompleted; answers how many callbacks ran.
  int SendChangeCompleted();

private:
  ~KORFrmEditorUIActivity() override = default;
};

#endif
