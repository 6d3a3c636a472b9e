#ifndef KORCkeParm_h
#define KORCkeParm_h

#include "KORClassMacros.h"
#include "KOREventSubscriber.h"

#include <string>

class KORDialog;

// The volatile parameter behind KORICkeParm, KORIParmAsStored, KORIParmEvents and KORICkeParamFrame
// (see those interfaces). It publishes its own change event.
class KORCkeParm : public KORBaseUnknown, public KOREventSubscriber
{
  KORDeclareClass

public:
  KORCkeParm(const char* iMagnitude, const char* iName);

  // KORICkeParm.
  const char* GetParmName() { return _name.c_str(); }
  const char* GetMagnitude() { return _magnitude.c_str(); }
  void Valuate(double iSIValue);
  double Value() { return _siValue; }
  void SetUserAccess(int iMode) { _access = iMode; }
  int GetUserAccess() { return _access; }
  // KORIParmAsStored.
  void SetStoredValue(double iValue);
  double GetStoredValue();
  // KORIParmEvents.
  KORCallbackEvent GetChangeValueEvent() { return "KORCkeParmChangeValue"; }
  KOREventSubscriber* GetEventPublisher() { return this; }
  void SetEvents(int iMode) { _events = iMode; }
  int GetEvents() { return _events; }
  // KORICkeParamFrame.
  KORDialog* GetInPanelEdition(KOREventSubscriber* iPublisher, KORDialog* iParent, int iOptions, const char* iName);

  // A user's typed value in model units: refused (false, nothing changes) while the access mode is 1.
  bool TypeStoredValue(double iValue);

private:
  ~KORCkeParm() override = default;
  // The SI value per stored unit.
  double StoredUnit() const;
  void Change(double iSIValue, bool iByUser);

  std::string _magnitude;
  std::string _name;
  double _siValue = 0.;
  int _access = 3;
  int _events = 1;
};

#endif
