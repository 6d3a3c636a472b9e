#ifndef KORProcKeepEvent_h
#define KORProcKeepEvent_h

#include "KORProcTopEvent.h"

// A keep: the operand nodes go into the result scope as they are.
class KORProcKeepEvent : public KORProcTopEvent
{
public:
  // A null or empty list raises the internal error.
  explicit KORProcKeepEvent(KORListPtrKORBrpObject* iOperands);
  ~KORProcKeepEvent() override;

  void ApplyToNodes(KORReportData* iData) override;
  const char* ClassName() const override;
  void CreateLinkBetweenNodes(KORBrpObject* iNode, KORListPtrKORBrpObject* iOperands) override;
};

#endif
