#ifndef KORProcCoveringEvent_h
#define KORProcCoveringEvent_h

#include "KORProcReplaceEvent.h"

// A modification that covers its operands: a replace event whose node is annotated "C". It answers the
// replace event's class name.
class KORProcCoveringEvent : public KORProcReplaceEvent
{
public:
  // A null element raises an error.
  KORProcCoveringEvent(KORReportAppliElt* iElement, KORListPtrKORBrpObject* iOperands,
                       KORListValKORBaseUnknown_var* iCells);
  ~KORProcCoveringEvent() override;
};

#endif
