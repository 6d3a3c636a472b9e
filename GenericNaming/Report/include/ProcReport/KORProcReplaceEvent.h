#ifndef KORProcReplaceEvent_h
#define KORProcReplaceEvent_h

#include "KORProcTopEvent.h"

// A modification: the new node replaces the operand nodes. Without result it is a suppression. A
// covering mark ("C" or "&C") of an operand goes on as "&C".
class KORProcReplaceEvent : public KORProcTopEvent
{
public:
  // With cells the element is required (internal error); without, the event has no result.
  KORProcReplaceEvent(KORReportAppliElt* iElement, KORReportCst* iConstraint, KORListPtrKORBrpObject* iOperands,
                      KORListValKORBaseUnknown_var* iCells);
  ~KORProcReplaceEvent() override;

  const char* ClassName() const override;
  void AddResultTopos(KORListValKORBaseUnknown_var* iCells, KORReportAppliElt* iResult) override;
  void CreateLinkBetweenNodes(KORBrpObject* iNode, KORListPtrKORBrpObject* iOperands) override;
};

#endif
