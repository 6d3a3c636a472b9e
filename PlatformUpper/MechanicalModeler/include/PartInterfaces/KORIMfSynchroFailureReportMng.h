#ifndef KORIMfSynchroFailureReportMng_h
#define KORIMfSynchroFailureReportMng_h

#include "KORInterfaceMacros.h"

class KORISpecObject;

extern const IID IID_KORIMfSynchroFailureReportMng;

// The synchronisation-failure report of a part: messages recorded against features, kept in order.
class KORIMfSynchroFailureReportMng : public KORBaseUnknown
{
  KORDeclareInterface(KORIMfSynchroFailureReportMng)

public:
  virtual int AddMessage(KORISpecObject* iFeature, const char* iMessage) = 0;
  virtual int GetMessageCount() const = 0;
  // The message at an index from 0 (null past the list) and the feature it was recorded against (not
  // referenced; null when none was given).
  virtual const char* GetMessageText(int iIndex) const = 0;
  virtual KORISpecObject* GetMessageFeature(int iIndex) const = 0;
};

KORDeclareHandler(KORIMfSynchroFailureReportMng, KORBaseUnknown);

#endif
