#ifndef KORFrFGeneralBlextConstraintMk2_h
#define KORFrFGeneralBlextConstraintMk2_h

#include "KORFrFShapeConstraintMk2.h"

// A blend, extrapolation or match constraint: the common data and two tension laws (borrowed).
class KORFrFGeneralBlextConstraintMk2 : public KORFrFShapeConstraintMk2
{
public:
  KORFrFGeneralBlextConstraintMk2(KORGeometry* iGeometry, KORLaw* iPhi, KORLaw* iTheta, KORLaw* iRadius,
                                  KORLaw* iDsDu, KORLaw* iD2sDu2, ContinuityMode iContinuity,
                                  long iCurveOrientation, long iSupportOrientation);
  ~KORFrFGeneralBlextConstraintMk2() override;

  const char* IsA() const override;

  const KORLaw* GetTensionLawDsDu() const { return _DsDuLaw; }
  const KORLaw* GetTensionLawD2sDu2() const { return _D2sDu2Law; }
  void SetTensionLawDsDu(KORLaw* iLaw) { _DsDuLaw = iLaw; }
  void SetTensionLawD2sDu2(KORLaw* iLaw) { _D2sDu2Law = iLaw; }

private:
  KORLaw* _DsDuLaw = nullptr;
  KORLaw* _D2sDu2Law = nullptr;
};

#endif
