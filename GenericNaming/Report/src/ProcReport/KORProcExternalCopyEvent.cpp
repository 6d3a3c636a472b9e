#include "KORProcExternalCopyEvent.h"

#include "KORProcLinks.h"
#include "KORReportCommon.h"

KORProcExternalCopyEvent::KORProcExternalCopyEvent(KORReportAppliElt* iElement, KORListPtrKORBrpObject* iOperands,
                                                   KORListValKORBaseUnknown_var* iCells)
    : KORProcTopEvent(iElement, nullptr, iOperands, iCells)
{
  if (!iCells || !iElement)
    KORReportInternalFailure();
}

KORProcExternalCopyEvent::~KORProcExternalCopyEvent() = default;

const char* KORProcExternalCopyEvent::ClassName() const { return "ExternalCopyEvent"; }

void KORProcExternalCopyEvent::CreateLinkBetweenNodes(KORBrpObject* iNode, KORListPtrKORBrpObject* iOperands)
{
  KORProcNameByLabel(iNode, KORProcSingleOperand(iNode, iOperands));
}
