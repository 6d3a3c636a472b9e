#ifndef KORCSGBinaryOperation_h
#define KORCSGBinaryOperation_h

#include "KORCSGExpression.h"
#include "KORClassMacros.h"
#include "KORISpecObject.h"

class KORCSGSolid;

// Base of the nodes that combine two sub-trees (union, intersection, subtraction, split, sewing and
// the trimmed union and subtraction): the two operands (not owned: the solid owns every node), the
// legacy operator code and the operation's history reference.
class KORCSGBinaryOperation : public KORCSGExpression
{
  KORDeclareClass

public:
  explicit KORCSGBinaryOperation(KORCSGSolid* iSolid);
  ~KORCSGBinaryOperation() override;

  // The node of a legacy operator code (iData: the trim element of codes 21 and 22); any other code is
  // recorded on the solid (kind 2) and raises "Impossible".
  static KORCSGBinaryOperation* CreateBinaryOp(int iCode, KORCSGSolid* iSolid, int iData);

  void SetLeftOperand(KORCSGExpression* iOperand) { _left = iOperand; }
  KORCSGExpression* GetLeftOperand() const { return _left; }
  void SetRightOperand(KORCSGExpression* iOperand) { _right = iOperand; }
  KORCSGExpression* GetRightOperand() const { return _right; }
  void SetOperatorCode(int iCode) { _operatorCode = iCode; }
  int GetOperatorCode() const;
  // The complement (-1 - index) of the node's history entry; 0 until the tree building sets it.
  void SetOperationReference(int iReference) { _operationReference = iReference; }
  int GetOperationReference() const { return _operationReference; }

  KORListValKORBaseUnknown_var* GetChildren() override;
  int Migre(int iPolarity) override;
  KORCSGStatusTypeEnum Check(int iMode) override;
  int IsNecessaryToHaveARoot() const override { return 1; }
  int IsADatum() override;
  KORCSGExpression* FindByAddress(int iAddress) override;
  int Contains(KORCSGExpression* iNode) override;
  KORCSGExpression* FindCommonExpression(KORCSGExpression* iA, KORCSGExpression* iB) override;
  KORRawCollint GetListFC() override;
  void AppendOperands(std::vector<KORCSGExpression*>& ioOperands) const override;
  int AnswersOwnAddress() const override { return 0; }
  KORCSGExpression* GetDatumOperand() const override { return _left; }
  KORCSGExpression* CommonHere(KORCSGExpression* iA, KORCSGExpression* iB,
                               std::vector<KORCSGExpression*>& oOperands) override;

  // Boolean features of the operands' results; null when the right result has no father body.
  KORISpecObject_var CreateSubstractOperation(KORISpecObject_var iLeft, KORISpecObject_var iRight);
  KORISpecObject_var CreateIntersectOperation(KORISpecObject_var iLeft, KORISpecObject_var iRight);
  KORISpecObject_var CreateAssemblyOperation(KORISpecObject_var iLeft, KORISpecObject_var iRight);
  // A new empty-named body of the part, coloured as the solid.
  KORISpecObject_var CreateTool();

protected:
  // The left (else the right) operand, which the node's migration takes first with its own polarity,
  // when both operands are there.
  KORCSGExpression* FirstOfBoth(bool iLeft, int iPolarity, int& oPolarity) const;

private:
  KORCSGExpression* _left = nullptr;  // not owned
  KORCSGExpression* _right = nullptr; // not owned
  int _operatorCode = 0;
  int _operationReference = 0;
};

#endif
