#ifndef KORCommandSelector_h
#define KORCommandSelector_h

#include "KORBaseUnknown_var.h"
#include "KORCommand.h"

#include <memory>

class KORPathElement;
class KORSO;

// The command that has the focus while no other command runs, one per loop. A command ending with
// objects ready sends it KORActivate (one object) or KORMultiSel (several); it then asks the sender
// for them at once (SendCommandSpecificObject with "KORPathElement": a path for one, a KORSO for
// several) and keeps what it got until the next such notification, for the command started next.
class KORCommandSelector : public KORCommand
{
public:
  KORCommandSelector();
  ~KORCommandSelector() override;

  // The current loop's selector; the requester and the flag are kept by the host, not here.
  static KORCommandSelector* GetCommandSelectorInstance(KORCommand* iRequester = nullptr, int iFlag = 0);

  int AnalyseNotification(KORCommand* iFrom, KORNotification* iNotification) override;

  // What the last KORActivate or KORMultiSel brought (null when it brought nothing of that kind).
  const KORPathElement* GetPath() const;
  const KORSO* GetObjects() const { return _objects.get(); }
  // How many such notifications were taken.
  int GetTakenCount() const { return _taken; }

private:
  // The path answered, its reference taken over.
  KORBaseUnknown_var _path;
  std::unique_ptr<KORSO> _objects;
  int _taken = 0;
};

#endif
