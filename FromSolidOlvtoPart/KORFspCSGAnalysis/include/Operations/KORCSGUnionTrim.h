#ifndef KORCSGUnionTrim_h
#define KORCSGUnionTrim_h

#include "KORCSGBinaryOperation.h"
#include "KORCSGTrimDefinition.h"
#include "KORClassMacros.h"

// A trimmed union: the two operands combined, then chosen faces of the left operand (block codes ±1)
// and of the right one (±2) kept (codes 1, 2) or removed (-1, -2) by one trim feature of the part.
class KORCSGUnionTrim : public KORCSGBinaryOperation
{
  KORDeclareClass

public:
  // Reads the trim element (see KORCSGTrimDefinition::Read); raises "Impossible" when it cannot.
  KORCSGUnionTrim(KORCSGSolid* iSolid, int iTrimElement);

  // "+/".
  KORListValKORUnicodeString* GetIdentificators() override;
  // 1 when both operands migrated and the trim was made, else 0.
  int Migre(int iPolarity) override;
  KORCSGExpression* GetFirstMigrated(int iPolarity, int& oPolarity) override
  {
    return FirstOfBoth(true, iPolarity, oPolarity);
  }
  virtual void AddPath(KORCSGPath* iPath) { _trim.AddPath(iPath); }
  virtual KORCSGPath* FindPath(int iAddress) { return _trim.FindPath(iAddress); }

  const KORCSGTrimDefinition& GetTrim() const { return _trim; }

private:
  KORCSGTrimDefinition _trim;
};

#endif
