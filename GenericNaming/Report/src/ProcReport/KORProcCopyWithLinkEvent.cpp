#include "KORProcCopyWithLinkEvent.h"

#include "KORBrpBridge.h"
#include "KORBrpGraph.h"
#include "KORBrpObject.h"
#include "KORBrpOctetEncoders.h"
#include "KORBrpScope.h"
#include "KORProcLinks.h"
#include "KORReportCommon.h"

KORProcCopyWithLinkEvent::KORProcCopyWithLinkEvent(KORReportAppliElt* iElement, KORListPtrKORBrpObject* iOperands,
                                                   KORListValKORBaseUnknown_var* iCells)
    : KORProcTopEvent(iElement, nullptr, iOperands, iCells)
{
  if (!iCells || !iElement)
    KORReportInternalFailure();
}

KORProcCopyWithLinkEvent::~KORProcCopyWithLinkEvent() = default;

const char* KORProcCopyWithLinkEvent::ClassName() const { return "CopyWithLinkEvent"; }

void KORProcCopyWithLinkEvent::CreateLinkBetweenNodes(KORBrpObject* iNode, KORListPtrKORBrpObject* iOperands)
{
  KORBrpObject* operand = KORProcSingleOperand(iNode, iOperands);
  KORBrpScope* scope = iNode->GetCreatingScope();
  KORBrpGraph* graph = scope ? scope->GetGraph() : nullptr;
  KORBrpBridge* bridge = graph ? graph->GetBridge(scope) : nullptr;
  if (!bridge)
  {
    KORProcNameByLabel(iNode, operand);
    return;
  }
  const unsigned long key = bridge->GetKey(operand->GetBrpEle());
  iNode->SetModificationNode(0);
  iNode->SetName(KORBrpWrite(static_cast<long>(key)));
}
