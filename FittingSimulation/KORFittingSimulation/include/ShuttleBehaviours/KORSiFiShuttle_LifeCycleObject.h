#ifndef KORSiFiShuttle_LifeCycleObject_h
#define KORSiFiShuttle_LifeCycleObject_h

#include "KORSpecObjectExt.h"

// Removing a shuttle (LifeCycleObject on "SHUTTLE"): a removal of the shuttle alone takes with it the
// product lists made only for it (temporary and not searchable), and tells the model it went.
class KORSiFiShuttle_LifeCycleObject : public KORSpecObjectExt
{
  KORDeclareClass

public:
  explicit KORSiFiShuttle_LifeCycleObject(KORBaseUnknown* iShuttle);
  ~KORSiFiShuttle_LifeCycleObject() override;

  void remove(int iForCloseContext) override;
};

#endif
