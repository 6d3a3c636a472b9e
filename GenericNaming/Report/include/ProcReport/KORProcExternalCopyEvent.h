#ifndef KORProcExternalCopyEvent_h
#define KORProcExternalCopyEvent_h

#include "KORProcTopEvent.h"

// A copy into another graph: the new node is named by the operand node's label.
class KORProcExternalCopyEvent : public KORProcTopEvent
{
public:
  // Null cells or a null element raise the internal error.
  KORProcExternalCopyEvent(KORReportAppliElt* iElement, KORListPtrKORBrpObject* iOperands, KORListValKORBaseUnknown_var* iCells);
  ~KORProcExternalCopyEvent() override;


  const char* ClassName() const override;
  void CreateLinkBetweenNodes(KORBrpObject* iNode, KORListPtrKORBrpObject* iOperands) override;
};

#endif
