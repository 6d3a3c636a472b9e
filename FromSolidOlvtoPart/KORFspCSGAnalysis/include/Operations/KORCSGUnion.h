#ifndef KORCSGUnion_h
#define KORCSGUnion_h

#include "KORCSGBinaryOperation.h"
#include "KORClassMacros.h"

// The union of two sub-trees. A right operand that is a single primitive is built into the current
// body with the node's polarity; any other is built into a new body assembled into the left one.
class KORCSGUnion : public KORCSGBinaryOperation
{
  KORDeclareClass

public:
  explicit KORCSGUnion(KORCSGSolid* iSolid);

  // "+".
  KORListValKORUnicodeString* GetIdentificators() override;
  // 1 when both operands migrated, else 0.
  int Migre(int iPolarity) override;
  KORCSGExpression* GetFirstMigrated(int iPolarity, int& oPolarity) override
  {
    return FirstOfBoth(true, iPolarity, oPolarity);
  }
};

#endif
