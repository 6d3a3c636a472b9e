#include "KORProcKeepEvent.h"

#include "KORReportCommon.h"
#include "KORReportData.h"

KORProcKeepEvent::KORProcKeepEvent(KORListPtrKORBrpObject* iOperands)
    : KORProcTopEvent(nullptr, nullptr, iOperands, nullptr)
{
  if (!iOperands || iOperands->Size() == 0)
    KORReportInternalFailure();
}

KORProcKeepEvent::~KORProcKeepEvent() = default;

const char* KORProcKeepEvent::ClassName() const { return "KeepEvent"; }

void KORProcKeepEvent::ApplyToNodes(KORReportData* iData)
{
  if (!_operands || !iData)
    KORReportInternalFailure();
  for (KORBrpObject* node : *_operands)
    iData->PutInResultScope(node, nullptr);
  MarkOperands(_operands);
}

void KORProcKeepEvent::CreateLinkBetweenNodes(KORBrpObject*, KORListPtrKORBrpObject*) {}
