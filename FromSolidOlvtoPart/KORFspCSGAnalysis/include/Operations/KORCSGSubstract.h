#ifndef KORCSGSubstract_h
#define KORCSGSubstract_h

#include "KORCSGBinaryOperation.h"
#include "KORClassMacros.h"

// The subtraction of a sub-tree from another. A right operand that is a single primitive is built
// into the current body with the opposite polarity (a pad becomes a pocket); any other is built into
// a new body removed from the left one.
class KORCSGSubstract : public KORCSGBinaryOperation
{
  KORDeclareClass

public:
  explicit KORCSGSubstract(KORCSGSolid* iSolid);

  // "-".
  KORListValKORUnicodeString* GetIdentificators() override;
  // 1 when both operands migrated, else 0.
  int Migre(int iPolarity) override;
  KORCSGExpression* GetFirstMigrated(int iPolarity, int& oPolarity) override
  {
    return FirstOfBoth(true, iPolarity, oPolarity);
  }
};

#endif
