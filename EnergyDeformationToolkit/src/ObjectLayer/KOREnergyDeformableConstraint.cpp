#include "KOREnergyDeformableConstraint.h"

#include "DMCstrnInterface.h"
#include "DMShapeSettingsInterface.h"

namespace
{
constexpr int kConstraintPositionBit = 8;
constexpr int kConstraintSecondDerivativeBit = 128;
} // namespace

KOREnergyDeformableConstraint::KOREnergyDeformableConstraint(KOREnergyDeformableModel* model, DS_dmod* dmod)
  : KOREnergyDeformableComponent(model, dmod)
{
}

void KOREnergyDeformableConstraint::SetActivity(int activity)
{
  SwitchKernelState(activity);
}

void KOREnergyDeformableConstraint::ConstrainSecondDerivative()
{
  ConstrainBehaviorBit(kConstraintSecondDerivativeBit);
}

void KOREnergyDeformableConstraint::ReleasePosition()
{
  ReleaseBehaviorBit(kConstraintPositionBit);
}

void KOREnergyDeformableConstraint::ReleaseSecondDerivative()
{
  ReleaseBehaviorBit(kConstraintSecondDerivativeBit);
}

int KOREnergyDeformableConstraint::IsPositionConstrained() const
{
  return IsBehaviorBitConstrained(kConstraintPositionBit);
}

int KOREnergyDeformableConstraint::IsSecondDerivativeConstrained() const
{
  return IsBehaviorBitConstrained(kConstraintSecondDerivativeBit);
}

void KOREnergyDeformableConstraint::ConstrainPosition()
{
  ConstrainBehaviorBit(kConstraintPositionBit);
}

void KOREnergyDeformableConstraint::ConstrainBehaviorBit(int bit)
{
  if ((_behavior & bit) == bit)
    return;
  _behavior |= bit;
  NotifyOfBehavior();
}

void KOREnergyDeformableConstraint::ReleaseBehaviorBit(int bit)
{
  if ((_behavior & bit) == 0)
    return;
  _behavior &= ~bit;
  NotifyOfBehavior();
}

int KOREnergyDeformableConstraint::IsBehaviorBitConstrained(int bit) const
{
  return (_behavior & bit) != 0 ? 1 : 0;
}

void KOREnergyDeformableConstraint::NotifyOfBehavior()
{
  if (GetTag() < 0)
    return;
  int rtn_err = 0;
  DM_set_cstrn_behavior(rtn_err, GetDS_dmod(), GetTag(), _behavior);
}
