#ifndef KORProcGenerEvent_h
#define KORProcGenerEvent_h

#include "KORProcTopEvent.h"

// A creation: the new node is a creation node fathered by the operand nodes, named by the constraint.
// It marks nothing, so that the operands of a creation stay available to the copy residue.
class KORProcGenerEvent : public KORProcTopEvent
{
public:
  // Null cells or a null element raise the internal error; the constraint may be null.
  KORProcGenerEvent(KORReportAppliElt* iElement, KORReportCst* iNameConstraint, KORListPtrKORBrpObject* iOperands,
                    KORListValKORBaseUnknown_var* iCells);
  ~KORProcGenerEvent() override;

  const char* ClassName() const override;
  void MarkOperands(KORListPtrKORBrpObject* iOperands) override;
  void CreateLinkBetweenNodes(KORBrpObject* iNode, KORListPtrKORBrpObject* iOperands) override;
};

#endif
