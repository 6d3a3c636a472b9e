#ifndef KORMkTopEvent_h
#define KORMkTopEvent_h

#include "KORBaseUnknown_var.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORTopEvent.h"

// A topological event of the modeler journal: the operand cells (its own copy of the list) gave the
// result cell (null for a deletion or a keep).
class KORMkTopEvent : public KORTopEvent
{
public:
  KORMkTopEvent(TypeEventCst iType, KORReportCst* iConstraint, const KORListValKORBaseUnknown_var& iOperands,
                KORBaseUnknown_var iResult);
  ~KORMkTopEvent() override;

  virtual KORBaseUnknown_var GetTopoResult() const;
  virtual int GetNbrTopoOperands() const;
  // iIndex from 1; null outside the operands.
  virtual KORBaseUnknown_var GetTopoOperand(int iIndex) const;
  virtual void Dump() const;

private:
  KORListValKORBaseUnknown_var _operands;
  KORBaseUnknown_var _result;
};

#endif
