#include "KORProcCoveringEvent.h"

#include "KORReportCommon.h"
#include "KORReportNoteProcCst.h"

KORProcCoveringEvent::KORProcCoveringEvent(KORReportAppliElt* iElement, KORListPtrKORBrpObject* iOperands,
                                           KORListValKORBaseUnknown_var* iCells)
    : KORProcReplaceEvent(iElement, nullptr, iOperands, iCells)
{
  if (!iElement)
    KORReportInputFailure();
  _constraint = new KORReportNoteProcCst("C");
}

KORProcCoveringEvent::~KORProcCoveringEvent() = default;
