#ifndef KORProcTopEvent_h
#define KORProcTopEvent_h

#include "KORListValKORBaseUnknown_var.h"
#include "KORProcEvent.h"

class KORReportAppliElt;
class KORReportCst;

// A procedural event made from a topological event: it may carry a constraint (owned), which names or
// annotates the result node.
class KORProcTopEvent : public KORProcEvent
{
public:
  ~KORProcTopEvent() override;

  void ApplyToNodes(KORReportData* iData) override;

  virtual KORReportCst* GetReportCst() const;
  // Cells of an operand node that the operation left untouched: only the replace events take them.
  virtual void AddResultTopos(KORListValKORBaseUnknown_var* iCells, KORReportAppliElt* iResult);
  // Marks the operand nodes as consumed; without result also their nodes of the same cells.
  virtual void MarkOperands(KORListPtrKORBrpObject* iOperands);
  virtual void CreateLinkBetweenNodes(KORBrpObject* iNode, KORListPtrKORBrpObject* iOperands) = 0;

protected:
  // With cells, the result atom is made of the element's geometry and the cells (the caller keeps its
  // list).
  KORProcTopEvent(KORReportAppliElt* iElement, KORReportCst* iConstraint, KORListPtrKORBrpObject* iOperands,
                  KORListValKORBaseUnknown_var* iCells);

  KORReportCst* _constraint;
};

#endif
