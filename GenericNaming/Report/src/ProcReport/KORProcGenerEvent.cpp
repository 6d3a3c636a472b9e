#include "KORProcGenerEvent.h"

#include "KORReportCommon.h"
#include "KORReportGNAccess.h"

KORProcGenerEvent::KORProcGenerEvent(KORReportAppliElt* iElement, KORReportCst* iNameConstraint,
                                     KORListPtrKORBrpObject* iOperands, KORListValKORBaseUnknown_var* iCells)
    : KORProcTopEvent(iElement, iNameConstraint, iOperands, iCells)
{
  if (!iCells || !iElement)
    KORReportInternalFailure();
}

KORProcGenerEvent::~KORProcGenerEvent() = default;

const char* KORProcGenerEvent::ClassName() const { return "GenerEvent"; }

void KORProcGenerEvent::MarkOperands(KORListPtrKORBrpObject*) {}

void KORProcGenerEvent::CreateLinkBetweenNodes(KORBrpObject* iNode, KORListPtrKORBrpObject* iOperands)
{
  if (!iNode || !iOperands)
    KORReportInputFailure();
  KORReportGNAccess::CreateGenerLinkBetweenNodes(iNode, *iOperands);
}
