#ifndef KORCSGSplit_h
#define KORCSGSplit_h

#include "KORCSGBinaryOperation.h"
#include "KORClassMacros.h"
#include "KORUnicodeString.h"

// A solid cut by a surface or a half-space plane, one side kept. The left operand is the cutting
// element (a datum), the right operand the solid being cut. The node keeps the label that face
// designations give the faces the split makes.
class KORCSGSplit : public KORCSGBinaryOperation
{
  KORDeclareClass

public:
  explicit KORCSGSplit(KORCSGSolid* iSolid);

  // The side a split keeps, 0 the positive side, 1 the negative one: by a half-space plane (codes 4,
  // 104) the plane's own side; by a surface (8, 108 and 9, 109) from the determinants of the cutting
  // element's own transformation and of its positioning; 0 for any other code.
  static int SplitType(int iCode, int iPlaneSide, double iDetSurf, double iDetParents);

  // "/".
  KORListValKORUnicodeString* GetIdentificators() override;
  // The cut solid, then the cutting element, then the split feature: 1 when all three exist.
  int Migre(int iPolarity) override;
  KORCSGExpression* GetFirstMigrated(int iPolarity, int& oPolarity) override
  {
    return FirstOfBoth(false, iPolarity, oPolarity);
  }
  // The cut solid's answer.
  int IsADatum() override;
  KORCSGExpression* GetDatumOperand() const override { return GetRightOperand(); }
  // The split label of the node's result with the kept label; the face numbers are not used. A node
  // without a result raises "Impossible".
  virtual KORUnicodeString BuildEtiquette(int iItysur, int iNumsur);
  // Keeps a label that is not empty.
  virtual void SetEtiquette(const KORUnicodeString& iLabel);
  const KORUnicodeString& GetEtiquette() const { return _etiquette; }

private:
  KORUnicodeString _etiquette;
};

#endif
