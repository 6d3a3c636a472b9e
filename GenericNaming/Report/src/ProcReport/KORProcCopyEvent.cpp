#include "KORProcCopyEvent.h"

#include "KORBrpObject.h"
#include "KORReportAppliElt.h"
#include "KORReportCommon.h"
#include "KORReportData.h"
#include "KORTopReportAtom.h"

KORProcCopyEvent::KORProcCopyEvent(KORReportAppliElt* iElement, KORListPtrKORBrpObject* iOperands,
                                   KORListValKORBaseUnknown_var* iCells)
    : KORProcTopEvent(iElement, nullptr, iOperands, iCells)
{
  if (!iCells || !iElement)
    KORReportInternalFailure();
}

KORProcCopyEvent::~KORProcCopyEvent() = default;

const char* KORProcCopyEvent::ClassName() const { return "CopyEvent"; }

void KORProcCopyEvent::ApplyToNodes(KORReportData* iData)
{
  if (!_operands || !iData)
    KORReportInternalFailure();
  if (_result)
  {
    if (_result->GetTopoNbr() < 1)
      KORReportInternalFailure();
    // Checked before the node is made, so that a refused copy leaves the graph as it was.
    if (_operands->Size() != 1 || iData->GetOperandsNumber() != 1)
      KORReportInputFailure();
    KORBrpObject* node = iData->CreateResultNode(_result);
    if (!node)
      KORReportInternalFailure();
    KORBrpObject* source = (*_operands)[1];
    if (source->GetCreatingScope() == iData->GetOperandScope(1))
      CreateLinkBetweenNodes(node, _operands);
    else
      node->SetFather(source);
  }
  MarkOperands(_operands);
}

void KORProcCopyEvent::CreateLinkBetweenNodes(KORBrpObject* iNode, KORListPtrKORBrpObject* iOperands)
{
  if (!iNode || !iOperands || iOperands->Size() < 1 || !(*iOperands)[1])
    KORReportInputFailure();
  KORBrpObject* source = (*iOperands)[1];
  if (source->HasName())
    iNode->SetName(source->GetName());
  if (source->HasAnnotation())
    iNode->SetAnnotation(source->GetAnnotation());
  if (!source->IsAModification())
    iNode->SetModificationNode(0);
  KORListPtrKORBrpObject fathers(source->GetNbParents());
  for (int i = 1; i <= source->GetNbParents(); ++i)
    fathers.Append(source->GetParent(i));
  iNode->SetFather(fathers);
}
