#include "KORProcReplaceEvent.h"

#include "KORBrpObject.h"
#include "KORReportAppliElt.h"
#include "KORReportCommon.h"
#include "KORReportGNAccess.h"
#include "KORReportNoteProcCst.h"
#include "KORTopReportAtom.h"

namespace
{
bool IsCovered(KORReportGNAccess::NodeType iType)
{
  return iType == static_cast<KORReportGNAccess::NodeType>(2) || iType == static_cast<KORReportGNAccess::NodeType>(3);
}
} // namespace

KORProcReplaceEvent::KORProcReplaceEvent(KORReportAppliElt* iElement, KORReportCst* iConstraint,
                                         KORListPtrKORBrpObject* iOperands, KORListValKORBaseUnknown_var* iCells)
    : KORProcTopEvent(iElement, iConstraint, iOperands, iCells)
{
}

KORProcReplaceEvent::~KORProcReplaceEvent() = default;

const char* KORProcReplaceEvent::ClassName() const { return "ReplaceEvent"; }

void KORProcReplaceEvent::AddResultTopos(KORListValKORBaseUnknown_var* iCells, KORReportAppliElt* iResult)
{
  if (!iCells || iCells->Size() == 0)
    return;
  if (!iResult)
    KORReportInternalFailure();
  if (_result)
    _result->AddTopos(iResult->GetGeometry(), iCells);
  else
    _result = KORTopReportAtom::CreateTopReportAtom(iResult->GetGeometry(), iCells);
}

void KORProcReplaceEvent::CreateLinkBetweenNodes(KORBrpObject* iNode, KORListPtrKORBrpObject* iOperands)
{
  if (!iNode || !iOperands)
    KORReportInputFailure();
  KORReportGNAccess::CreateReplaceLinkBetweenNodes(iNode, *iOperands);
  if (IsCovered(KORReportGNAccess::GetNodeType(iNode)))
    return;
  // A covering mark of an operand goes on through the replacement.
  for (int i = iOperands->Size(); i >= 1; --i)
  {
    KORBrpObject* operand = (*iOperands)[i];
    if (operand && IsCovered(KORReportGNAccess::GetNodeType(operand)))
    {
      KORReportNoteProcCst("&C").ApplyToNode(iNode);
      return;
    }
  }
}
