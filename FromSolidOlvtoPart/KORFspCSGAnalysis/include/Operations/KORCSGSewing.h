#ifndef KORCSGSewing_h
#define KORCSGSewing_h

#include "KORCSGBinaryOperation.h"
#include "KORClassMacros.h"

// A surface sewn onto a solid: the solid (right operand) is cut by the surface (left operand, a
// primitive) and the material on one side remains.
class KORCSGSewing : public KORCSGBinaryOperation
{
  KORDeclareClass

public:
  explicit KORCSGSewing(KORCSGSolid* iSolid);

  // The side kept, 0 the positive side, 1 the negative one: 1 when the parents keep the orientation
  // and the surface's own transformation keeps it (code 18) or reverses it (code 19).
  static int SewingSide(int iCode, double iDetSurf, double iDetParents);

  // "%".
  KORListValKORUnicodeString* GetIdentificators() override;
  // The solid, then the surface, then the sewing feature: 1 when all three exist.
  int Migre(int iPolarity) override;
  KORCSGExpression* GetFirstMigrated(int iPolarity, int& oPolarity) override
  {
    return FirstOfBoth(false, iPolarity, oPolarity);
  }
};

#endif
