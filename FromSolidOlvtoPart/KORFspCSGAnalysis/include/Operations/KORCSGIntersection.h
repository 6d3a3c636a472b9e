#ifndef KORCSGIntersection_h
#define KORCSGIntersection_h

#include "KORCSGBinaryOperation.h"
#include "KORClassMacros.h"

// The intersection of two sub-trees: the right operand is built into a new body (a macro primitive
// into the current one) that the left operand's body is intersected with.
class KORCSGIntersection : public KORCSGBinaryOperation
{
  KORDeclareClass

public:
  explicit KORCSGIntersection(KORCSGSolid* iSolid);

  // "&".
  KORListValKORUnicodeString* GetIdentificators() override;
  // 1 when both operands and the intersection were migrated, else 0.
  int Migre(int iPolarity) override;
  KORCSGExpression* GetFirstMigrated(int iPolarity, int& oPolarity) override
  {
    return FirstOfBoth(true, iPolarity, oPolarity);
  }
};

#endif
