#include "KORProcLinks.h"

#include "KORBrpLocation.h"
#include "KORBrpObject.h"
#include "KORReportCommon.h"

KORBrpObject* KORProcSingleOperand(KORBrpObject* iNode, KORListPtrKORBrpObject* iOperands)
{
  if (!iNode || !iOperands || iOperands->Size() != 1 || !(*iOperands)[1])
    KORReportInputFailure();
  return (*iOperands)[1];
}

void KORProcNameByLabel(KORBrpObject* iNode, KORBrpObject* iOperand)
{
  KORBrpLocation* label = iOperand->GetLocation();
  if (!label)
    KORReportInternalFailure();
  const _SEQUENCE_octet octets = label->GetSequence();
  label->Erase();
  iNode->SetModificationNode(0);
  iNode->SetName(octets);
}
