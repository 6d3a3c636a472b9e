#include "KORProcEvent.h"

#include "KORBrpObject.h"
#include "KORReportCommon.h"
#include "KORReportTopoAccess.h"
#include "KORTopReportAtom.h"

namespace
{
// The key of an event: the first cell of its result; null without result.
KORBaseUnknown_var ResultKey(const KORTopReportAtom* iResult)
{
  if (!iResult || iResult->GetTopoNbr() == 0)
    return nullptr;
  return (*iResult->GetTopoElts())[1];
}
} // namespace

KORProcEvent::KORProcEvent(KORListPtrKORBrpObject* iOperands) : _operands(iOperands) {}

KORProcEvent::~KORProcEvent()
{
  delete _operands;
  delete _result;
}

KORReportAtom* KORProcEvent::GetResult() const { return _result; }

KORListPtrKORBrpObject* KORProcEvent::GetOperands() const { return _operands; }

void KORProcEvent::AddOperand(KORBrpObject* iNode)
{
  if (!iNode)
    return;
  if (!_operands)
    _operands = new KORListPtrKORBrpObject;
  if (!_operands->Locate(iNode))
    _operands->Append(iNode);
}

const char* KORProcEvent::IsA() const { return ClassName(); }

int KORProcEvent::LaterResult(const KORProcEvent* iOther) const
{
  if (!iOther)
    KORReportInternalFailure();
  KORBaseUnknown_var mine = ResultKey(_result);
  KORBaseUnknown_var other = ResultKey(iOther->_result);
  if (!mine || !other)
    return mine ? 1 : (other ? -1 : 0);
  if (mine.GetPointer() == other.GetPointer())
    return 0;
  // By persistent tag, so that the events and what they write come in the same order at every run;
  // distinct cells of equal tags (of two factories) by identity.
  const int byTag = KORReportTopoAccess::CompareTopo(&mine, &other);
  if (byTag != 0)
    return byTag;
  return mine.GetPointer() < other.GetPointer() ? -1 : 1;
}
