#ifndef KORReportData_h
#define KORReportData_h

#include "KORBaseUnknown_var.h"
#include "KORBrpLists.h"

class KORBrpGraph;
class KORBrpObject;
class KORBrpScope;
class KORReportAppliElt;
class KORString;
class KORTopReportAtom;

// The working data of a procedural report: the graph, the result scopes, the distinct operand scopes
// (marked while the report works) and the no-copy count.
class KORReportData
{
public:
  explicit KORReportData(KORBrpGraph* iGraph);
  KORReportData(const KORReportData&) = delete;
  KORReportData& operator=(const KORReportData&) = delete;
  ~KORReportData();

  void SetOperands(KORReportAppliElt** iOperands, int iCount);
  void SetGraph(KORBrpGraph* iGraph);
  KORBrpGraph* GetGraph() const { return _graph; }

  int GetOperandsNumber() const { return _operandScopes.Size(); }
  // iIndex from 1; null outside.
  KORBrpScope* GetOperandScope(int iIndex) const { return _operandScopes[iIndex]; }
  // A new list of the operand scopes' nodes of the cell, scope by scope; null for a null cell.
  KORListPtrKORBrpObject* GetOperandNodes(const KORBaseUnknown_var& iCell) const;
  int GetNbOperandNodes() const;
  // The first external name an operand element gives the cell (new), or null.
  KORString* GetExternalName(const KORBaseUnknown_var& iCell) const;

  void SetResultScopes(KORReportAppliElt* iResult, KORBrpGraph* iGraph);
  KORBrpScope* GetResultScope() const { return _resultScope; }
  KORBrpScope* GetOldResultScope() const { return _oldResultScope; }
  void DeleteOldResultScope();
  void PutInResultScope(KORBrpObject* iNode, KORBrpScope* iScope);
  KORBrpObject* CreateResultNode(KORTopReportAtom* iAtom);

  void NoCopyOperand(KORReportAppliElt* iElement);
  int GetNoCopyOperandsNumber() const { return _noCopyCount; }
  // Carries the unmarked nodes of the unmarked operand scopes into the result scope; their count.
  int CopyOperand();
  void UnMarkOperands();
  KORBrpScope* CreateLeaveScope(KORReportAppliElt* iResult);
  void TransferOperandToBridge();
  int HasDatumOperand() const;

  void DumpGraph() const;
  void DumpResultScope() const;

private:
  KORBrpGraph* _graph;
  KORBrpScope* _resultScope = nullptr;
  KORBrpScope* _oldResultScope = nullptr;
  KORListPtrKORBrpScope _operandScopes;
  KORReportAppliElt** _operands = nullptr;
  int _operandCount = 0;
  int _noCopyCount = 0;
};

#endif
