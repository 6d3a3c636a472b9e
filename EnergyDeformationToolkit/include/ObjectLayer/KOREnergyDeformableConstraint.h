#ifndef KOREnergyDeformableConstraint_h
#define KOREnergyDeformableConstraint_h

#include "KOREnergyDeformableComponent.h"

// A constraint with the behaviour bits it passes to the kernel: 8 position, 32 first tangent, 128 second
// derivative, 2048 second tangent of a surface point, 0x20000000 surface normal.
class KOREnergyDeformableConstraint : public KOREnergyDeformableComponent
{
public:
  // Switches the kernel constraint on or off; the first activation makes it.
  void SetActivity(int activity) override;

  void ConstrainSecondDerivative();
  void ReleasePosition();
  void ReleaseSecondDerivative();
  int IsPositionConstrained() const;
  int IsSecondDerivativeConstrained() const;

protected:
  KOREnergyDeformableConstraint(KOREnergyDeformableModel* model, DS_dmod* dmod);

  void ConstrainPosition();
  void ConstrainBehaviorBit(int bit);
  void ReleaseBehaviorBit(int bit);
  int IsBehaviorBitConstrained(int bit) const;
  int GetBehavior() const { return _behavior; }
  void NotifyOfBehavior();

private:
  int _behavior = 0;
};

#endif
