#ifndef KORCSGSubstractTrim_h
#define KORCSGSubstractTrim_h

#include "KORCSGBinaryOperation.h"
#include "KORCSGTrimDefinition.h"
#include "KORClassMacros.h"

// A trimmed subtraction: the right operand removed from the left one, then chosen faces of the
// subtraction kept (block codes 1, 2) or removed (-1, -2) by one trim feature of the part.
class KORCSGSubstractTrim : public KORCSGBinaryOperation
{
  KORDeclareClass

public:
  // Reads the trim element (see KORCSGTrimDefinition::Read); raises "Impossible" when it cannot.
  KORCSGSubstractTrim(KORCSGSolid* iSolid, int iTrimElement);

  // "-/".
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
