#ifndef KORCSGUnaryOperation_h
#define KORCSGUnaryOperation_h

#include "KORCSGExpression.h"
#include "KORClassMacros.h"
#include "KORISpecObject.h"
#include "KORListValKORUnicodeString.h"

#include <memory>
#include <vector>

class KORCSGPath;
class KORCSGSolid;
struct KORCSGUnaryChainIndex;

// A node of an operation on one operand (fillet, chamfer, draft, shell, thickness, transformation,
// until): the operand, the face paths the operation refers to (owned), and its own positioning with
// its composition with the parents'. The operand is not owned: the solid owns every node.
class KORCSGUnaryOperation : public KORCSGExpression
{
  KORDeclareClass

public:
  KORCSGUnaryOperation(int iAddress, KORCSGSolid* iSolid);
  ~KORCSGUnaryOperation() override;

  // The node of a legacy operation code; the kinds not converted yet record the code (kind 1) on the
  // solid and raise "Impossible".
  static KORCSGUnaryOperation* CreateUnaryOp(int iCode, int iSolidElement, int iOperationElement,
                                             KORCSGSolid* iSolid);

  KORCSGExpression* GetOperand() const { return _operand; }
  // A null node leaves the operand as it was.
  void SetOperand(KORCSGExpression* iOperand);
  void SetAddressOlv(int iAddress) override;

  KORListValKORBaseUnknown_var* GetChildren() override;
  int Migre(int iPolarity) override;
  KORCSGStatusTypeEnum Check(int iMode) override;
  int IsNecessaryToHaveARoot() const override { return 1; }
  int IsADatum() override;
  KORCSGExpression* GetDatumOperand() const override { return _operand; }
  KORCSGExpression* FindByAddress(int iAddress) override;
  int Contains(KORCSGExpression* iNode) override;
  KORCSGExpression* FindCommonExpression(KORCSGExpression* iA, KORCSGExpression* iB) override;
  KORCSGExpression* GetLocalRoot(KORCSGExpression* iA, KORCSGExpression* iB) { return FindCommonExpression(iA, iB); }
  // The operand's list, then the node's own address when it is active.
  KORRawCollint GetListFC() override;
  void AppendOperands(std::vector<KORCSGExpression*>& ioOperands) const override;
  KORCSGExpression* CommonHere(KORCSGExpression* iA, KORCSGExpression* iB,
                               std::vector<KORCSGExpression*>& oOperands) override;
  // The operand, migrated first with the node's polarity.
  KORCSGExpression* GetFirstMigrated(int iPolarity, int& oPolarity) override;

  // What each kind makes of the node.
  virtual int MigrePrimitive(int iPolarity) = 0;
  virtual KORISpecObject_var MigrePath(int iElement, KORCSGExpression* iOperand, int iOrientation);
  virtual KORISpecObject_var MigreFond(int iElement, KORCSGExpression* iSupport, int iUnused);
  virtual KORUnicodeString BuildEtiquette(int iItysur, int iNumsur) = 0;
  virtual KORListValKORUnicodeString BuildEtiquetteUnary(int iItysur, int iNumsur);
  virtual KORCSGStatusTypeEnum CheckOp();
  virtual int IsAPath(int iElement);
  virtual int PathOnlyAppuis(int iPath);
  virtual int PathMultipleRedge(int iPath);
  virtual int Unresolved();

  // Takes a face path into the node; null only makes the list.
  void AddPath(KORCSGPath* iPath);
  KORCSGPath* FindPath(int iAddress) const;
  int GetNbPath() const { return _paths ? static_cast<int>(_paths->size()) : 0; }
  int IsOriented();
  int CalculOrientation(int iReference);
  int IsType36Element(int iElement);
  int NbRealRedge(int iElement) { return PathOnlyAppuis(iElement); }
  int MultipleRedge(int iElement) { return PathMultipleRedge(iElement); }

  int GetNbOwnTra() const { return _ownTraCount; }
  const double* GetOwnTra() const { return _ownTra; }
  int HasPositioning() const { return _positioningFlag; }
  const double* GetPositioning() const { return _positioning; }

private:
  // The address index of the chain of unary nodes from this one down to its first operand of another
  // kind, made on first use and kept while no unary node of the solid changes; null for a node
  // without solid or on a chain across solids.
  KORCSGUnaryChainIndex* ChainIndex();

  KORCSGExpression* _operand = nullptr; // not owned
  // Shared by the nodes of the chain; this node's place in it, from 1 at the lowest.
  std::shared_ptr<KORCSGUnaryChainIndex> _chain;
  int _chainDepth = 0;
  std::vector<KORCSGPath*>* _paths = nullptr;
  int _ownTraCount = 0;
  double* _ownTra = nullptr;
  int _positioningFlag = 0;
  double* _positioning = nullptr;
};

#endif
