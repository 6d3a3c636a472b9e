#ifndef KORProcCopyEvent_h
#define KORProcCopyEvent_h

#include "KORProcTopEvent.h"

// A copy of a node of the copied feature: same name, annotation and parents; a node of an earlier
// feature becomes the new node's father.
class KORProcCopyEvent : public KORProcTopEvent
{
public:
  // Null cells or a null element raise the internal error.
  KORProcCopyEvent(KORReportAppliElt* iElement, KORListPtrKORBrpObject* iOperands, KORListValKORBaseUnknown_var* iCells);
  ~KORProcCopyEvent() override;

  void ApplyToNodes(KORReportData* iData) override;
  const char* ClassName() const override;
  void CreateLinkBetweenNodes(KORBrpObject* iNode, KORListPtrKORBrpObject* iOperands) override;
};

#endif
