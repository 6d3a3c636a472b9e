#include "KORFrFGeneralBlextConstraintMk2.h"

namespace
{
constexpr const char* FrFGeneralBlextConstraintName = "KORFrFGeneralBlextConstraint";
} // namespace

KORFrFGeneralBlextConstraintMk2::KORFrFGeneralBlextConstraintMk2(KORGeometry* iGeometry, KORLaw* iPhi,
                                                                 KORLaw* iTheta, KORLaw* iRadius, KORLaw* iDsDu,
                                                                 KORLaw* iD2sDu2, ContinuityMode iContinuity,
                                                                 long iCurveOrientation, long iSupportOrientation)
  : KORFrFShapeConstraintMk2(iGeometry, iPhi, iTheta, iRadius, iContinuity, iCurveOrientation, iSupportOrientation),
    _DsDuLaw(iDsDu), _D2sDu2Law(iD2sDu2)
{
}

KORFrFGeneralBlextConstraintMk2::~KORFrFGeneralBlextConstraintMk2()
{
  _DsDuLaw = _D2sDu2Law = nullptr;
}

const char* KORFrFGeneralBlextConstraintMk2::IsA() const
{
  return FrFGeneralBlextConstraintName;
}
