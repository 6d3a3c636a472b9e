#ifndef KORCSGExpression_h
#define KORCSGExpression_h

#include "KORCSGUnknown.h"
#include "KORClassMacros.h"
#include "KORISpecObject.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORListValKORUnicodeString.h"
#include "KORRawCollint.h"
#include "KORUnicodeString.h"

#include <exception>
#include <vector>

class KORCSGSolid;

// Check status of a node: 0 the node and its sub-tree can be migrated, 1 something under it cannot,
// 2 the node itself cannot.
typedef int KORCSGStatusTypeEnum;

// A node of the tree read from a legacy solid's history: a primitive, a unary or a binary operation.
// It keeps its check status and its cached list of active primitives, and gives the kinds their
// identifier, their legacy positioning, and the plane and datum features of legacy elements. Nodes
// are made by the tree building and owned by the solid.
class KORCSGExpression : public KORCSGUnknown
{
  KORDeclareClass

public:
  KORCSGExpression() = default;
  ~KORCSGExpression() override;

  // The legacy identifier of the node's element, one string (new list, freed by the caller): "null"
  // for address 0, the name block (at most 70 characters, trailing blanks dropped) or the CSG
  // identifier, "UnknownElement" when that is empty.
  virtual KORListValKORUnicodeString* GetIdentificators();
  // The node's children (new list, freed by the caller), null for none.
  virtual KORListValKORBaseUnknown_var* GetChildren() = 0;
  virtual void GetTextStatus(KORUnicodeString& oText);
  // oStatus the check status, oSecond 0.
  virtual void GetStatus(int& oStatus, int& oSecond);
  // Migrates the sub-tree into features; non-zero on success. Polarity 1 at the root.
  virtual int Migre(int iPolarity) = 0;
  // Checks the sub-tree and stores the status.
  virtual KORCSGStatusTypeEnum Check(int iMode) = 0;
  // The plane feature of a legacy plane (4 numbers of an equation when iFromParameters, else the 9
  // numbers of a frame), placed by the 12 coefficients when iTransform is set.
  virtual KORISpecObject_var CreatePlanSpec(double* iData, int iFromParameters, double* iTransformation,
                                            int iTransform);
  virtual int IsNecessaryToHaveARoot() const;
  virtual int IsADatum();
  // 1 when the node is neither a datum nor a macro primitive.
  virtual int SupportOperation();
  virtual int IsAMacroPrim();
  virtual KORCSGExpression* FindByAddress(int iAddress) = 0;
  // Whichever of the two contains the other (the receiver is not used); null when neither does; two
  // null nodes raise "Impossible".
  virtual KORCSGExpression* Inclusion(KORCSGExpression* iA, KORCSGExpression* iB);
  virtual int Contains(KORCSGExpression* iNode) = 0;
  virtual KORCSGExpression* FindCommonExpression(KORCSGExpression* iA, KORCSGExpression* iB) = 0;
  // The node's own positioning (block 2) and the inverse of its parent's (block 34): a new array of
  // 12 coefficients (freed by the caller with delete[]) with oIsMoving 0 for the identity, 1 else;
  // null with oIsMoving 0 without block. A block shorter than 12 values, or one holding a value that
  // is not finite or a singular parent's, raises "Impossible".
  virtual double* GetTra(int& oIsMoving);
  virtual double* GetTraParent(int& oIsMoving);
  // The active primitives under the node, computed once.
  virtual KORRawCollint GetListFC() = 0;
  virtual KORRawCollint GetListFCSave();
  virtual int IsListFCSave();
  virtual void PutListFC(KORRawCollint iList);

  // The walks of the tree. A history is as deep as the solid's construction, far deeper than a stack
  // allows: no walk recurses once per node. A node reaches its operands through the walks below.
  // The operands under the node, in the order they are checked (none for a leaf).
  virtual void AppendOperands(std::vector<KORCSGExpression*>& ioOperands) const;
  // The operand whose migration comes first in the node's own, before the node changes anything, and
  // the polarity it is given; null when there is none.
  virtual KORCSGExpression* GetFirstMigrated(int iPolarity, int& oPolarity);
  // The check of a sub-tree, every node checked once after its operands.
  static KORCSGStatusTypeEnum CheckTree(KORCSGExpression& ioNode, int iMode);
  // The check of an operand inside its user's Check: the one the walk made, else a walk of its own.
  static KORCSGStatusTypeEnum CheckOperand(KORCSGExpression& ioOperand, int iMode);
  // The migration of a sub-tree: the chain of first-migrated operands is migrated from its lowest node
  // up, each result kept for its user, then the node itself.
  static int MigreTree(KORCSGExpression& ioNode, int iPolarity);
  // The migration of an operand inside its user's Migre: the one the walk made (its error thrown
  // again), else a walk of its own.
  static int MigreOperand(KORCSGExpression& ioOperand, int iPolarity);
  // A node that changes something before its operand is migrated (a body made current) has its Migre
  // in two halves, so that the walk migrates the operand between them without recursion. StartMigre
  // does what comes first and names the operand to migrate then, with its polarity (null: nothing to
  // migrate below, the node's migration failed before); FinishMigre is given the operand's answer or
  // failure and ends the node's migration. Only such nodes answer SplitsMigre with 1.
  virtual int SplitsMigre() const;
  virtual KORCSGExpression* StartMigre(int iPolarity, int& oPolarity);
  virtual int FinishMigre(int iOperand, std::exception_ptr iFailure);
  // The Migre of a split node: its halves, the operand's sub-tree migrated by the walk between them.
  static int MigreSplit(KORCSGExpression& ioNode, int iPolarity);
  // Saves the primitive lists of the nodes under this one, each after its operands'.
  void SaveListsBelow();
  // The searches of a sub-tree that the kinds with operands answer with: the first node, operands
  // before their user, whose address is iAddress; whether iNode lies in the sub-tree; the first node,
  // users before their operands, that answers for both nodes.
  static KORCSGExpression* FindInSubTree(KORCSGExpression& iTop, int iAddress);
  static int SubTreeContains(KORCSGExpression& iTop, KORCSGExpression* iNode);
  static KORCSGExpression* FindCommonInSubTree(KORCSGExpression& iTop, KORCSGExpression* iA, KORCSGExpression* iB);
  // What a node with operands answers itself in those searches, without looking below its operands:
  // whether its own address counts, and the common node it is (null: look in its operands; the
  // operands to look in are appended, none to stop).
  virtual int AnswersOwnAddress() const;
  // The operand whose IsADatum answers for the node (null: the node answers itself), and that answer
  // followed down such operands.
  virtual KORCSGExpression* GetDatumOperand() const;
  static int DatumAnswer(KORCSGExpression& iNode);
  virtual KORCSGExpression* CommonHere(KORCSGExpression* iA, KORCSGExpression* iB,
                                       std::vector<KORCSGExpression*>& oOperands);

  void SetSolid(KORCSGSolid* iSolid) { SetSolidOlv(iSolid); }
  void SetAMacroPrim() { _macroPrim = 1; }
  KORCSGStatusTypeEnum GetExpressionStatus() const { return _status; }
  // The status always; the text only when it is not empty.
  void SetStatus(KORCSGStatusTypeEnum iStatus, const KORUnicodeString& iText);
  // The first identificator.
  KORUnicodeString GetId();
  // Pastes a legacy element as a datum feature of the part; null on any failure.
  KORISpecObject_var CreateDatum(int iElement);
  // The same, then moved by the 12 coefficients when iTransform is set; the current tool is kept.
  KORISpecObject_var CreateDatum(int iElement, int iTransform, const double* iTransformation);

private:
  friend class KORCSGMigrationWalk;
  // A check or a migration made ahead by a walk, kept for the node's user.
  struct WalkResult
  {
    bool checked = false;
    int checkMode = 0;
    KORCSGStatusTypeEnum checkStatus = 0;
    bool migrated = false;
    int polarity = 0;
    int migration = 0;
    std::exception_ptr failure;
  };
  WalkResult _walk;

  KORCSGStatusTypeEnum _status = 0;
  KORUnicodeString _textStatus;
  KORRawCollint _listFC;
  int _listSaved = 0;
  int _macroPrim = 0;
};

#endif
