#include "KORMkTopEvent.h"

#include "KORReportCommon.h"

KORMkTopEvent::KORMkTopEvent(TypeEventCst iType, KORReportCst* iConstraint,
                             const KORListValKORBaseUnknown_var& iOperands, KORBaseUnknown_var iResult)
    : KORTopEvent(iType, iConstraint), _operands(iOperands), _result(iResult)
{
}

KORMkTopEvent::~KORMkTopEvent() = default;

KORBaseUnknown_var KORMkTopEvent::GetTopoResult() const { return _result; }

int KORMkTopEvent::GetNbrTopoOperands() const { return _operands.Size(); }

KORBaseUnknown_var KORMkTopEvent::GetTopoOperand(int iIndex) const
{
  if (iIndex < 1 || iIndex > _operands.Size())
    return nullptr;
  return _operands[iIndex];
}

void KORMkTopEvent::Dump() const
{
  std::ostream& out = KORReportOut();
  out << "KORMkTopEvent" << "(";
  switch (GetType())
  {
  case SUPPRESS:
    out << "Type = SUPPRESS";
    break;
  case GENER:
    out << "Type = GENER";
    break;
  case REPLACE:
    out << "Type = REPLACE";
    break;
  case REFERENCE:
    out << "Type = REFERENCE";
    break;
  default:
    out << "Type = " << static_cast<int>(GetType());
    break;
  }
  for (int i = 1; i <= _operands.Size(); ++i)
    out << ", Oper" << "[" << i << "]=" << KORReportTopoNumber(_operands[i]);
  out << ", Result = " << KORReportTopoNumber(_result);
  out << ") [" << static_cast<const void*>(this) << "]" << std::endl;
}
