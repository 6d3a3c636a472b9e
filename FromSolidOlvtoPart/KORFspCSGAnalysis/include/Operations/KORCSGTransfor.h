#ifndef KORCSGTransfor_h
#define KORCSGTransfor_h

#include "KORCSGUnaryOperation.h"

#include <exception>
#include <memory>

// One constraint of a transformation: a reference element (types 1 and 2) or a matrix with a
// repetition count (type 3; a pattern has count + 1 instances).
struct KORCSGTransforConstraint
{
  int type = 0;
  int reference = 0;
  int count = 0;
  double* matrix = nullptr; // 12 coefficients (3 x 3 by columns, then translation), owned; null unless type 3
};

// A legacy transformation (operation code 30): moves, mirrors, scales or repeats its operand. Mode 1
// replaces the operand by the transformed shape; other modes add copies of it as a pattern.
class KORCSGTransfor : public KORCSGUnaryOperation
{
  KORDeclareClass

public:
  // Reads the constraints of the operation's data block; a missing or malformed block raises
  // "Impossible".
  KORCSGTransfor(int iAddress, KORCSGSolid* iSolid);
  ~KORCSGTransfor() override;
  KORCSGTransfor(const KORCSGTransfor&) = delete;
  KORCSGTransfor& operator=(const KORCSGTransfor&) = delete;

  int Migre(int iPolarity) override;
  // The operand is migrated after the node has prepared its body: between the halves of its Migre.
  KORCSGExpression* GetFirstMigrated(int, int& oPolarity) override
  {
    oPolarity = 0;
    return nullptr;
  }
  int SplitsMigre() const override { return 1; }
  KORCSGExpression* StartMigre(int iPolarity, int& oPolarity) override;
  int FinishMigre(int iOperand, std::exception_ptr iFailure) override;
  int MigrePrimitive(int iPolarity) override;
  // Duplicate mode: a circular or rectangular pattern of the body the operand went into.
  virtual int MigrePrimitive(const KORISpecObject_var& iFeature, int iPolarity);
  KORUnicodeString BuildEtiquette(int iItysur, int iNumsur) override;
  KORCSGStatusTypeEnum CheckOp() override;

  int GetMode() const { return _mode; }
  int GetNbConstraint() const { return _nbConstraint; }
  int GetNbReferenced() const { return _nbReferenced; }
  int HasReferenceConstraint() const { return _hasReference; }
  const KORCSGTransforConstraint* GetConstraint(int iIndex) const;

private:
  struct MigreRun;
  void FailMigre(MigreRun& ioRun);
  void FinishPattern(MigreRun& ioRun);
  void ReadConstraints();
  void FreeConstraints();
  KORISpecObject_var MakeMatrixFeature(const KORCSGTransforConstraint& iConstraint);

  const unsigned char* _reading = nullptr; // into the legacy block while the constructor reads
  int _mode = 0;
  int _nbConstraint = 0;
  int _nbReferenced = 0;
  int _hasReference = 0;
  KORCSGTransforConstraint* _constraints = nullptr;
  std::unique_ptr<MigreRun> _run; // between the halves of the migration
};

#endif
