#ifndef KORProcCopyWithLinkEvent_h
#define KORProcCopyWithLinkEvent_h

#include "KORProcTopEvent.h"

// A copy into another graph linked by a bridge: the new node is named by the bridge key of the
// operand node, or by the operand node's label when there is no bridge.
class KORProcCopyWithLinkEvent : public KORProcTopEvent
{
public:
  // Null cells or a null element raise the internal error.
  KORProcCopyWithLinkEvent(KORReportAppliElt* iElement, KORListPtrKORBrpObject* iOperands, KORListValKORBaseUnknown_var* iCells);
  ~KORProcCopyWithLinkEvent() override;


  const char* ClassName() const override;
  void CreateLinkBetweenNodes(KORBrpObject* iNode, KORListPtrKORBrpObject* iOperands) override;
};

#endif
