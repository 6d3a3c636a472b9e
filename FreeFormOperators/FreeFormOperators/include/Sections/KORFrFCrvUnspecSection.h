#ifndef KORFrFCrvUnspecSection_h
#define KORFrFCrvUnspecSection_h

#include "KORFrFUnspecSectionMk2.h"

#include <array>

// The profile rides on the moving frame: its own axis is carried onto the frame's axis at t, whose
// origin moves to the coupled point of middle guide 0 when the coupling works on composite curves.
class KORFrFCrvUnspecSection : public KORFrFUnspecSectionMk2
{
public:
  KORFrFCrvUnspecSection(KORFrFCoupling* iCoupling, KORFrFSetOfGuides* iGuides, KORFrFMovingFrame* iFrame,
                         KORFrFShapeConstraint** iConstraints, long iNbConstraints, KORFrFSection* iPrevious,
                         KORFrFProfile* iProfile, unsigned char iOwner);
  ~KORFrFCrvUnspecSection() override;

  unsigned char GetTransformation(double iT, KORMathTransformation& oTransformation) override;
  KORMathTransformation* GetTransformation(double iT) override;

  // Makes and keeps the curvilinear coupling of two composite curves (the coupling reads the section's
  // copy of the pair), removed with the section.
  void CoupleCurvilinear(KORFrFCompositeCurve* iFirst, KORFrFCompositeCurve* iSecond);

private:
  KORFrFCompositeCurve* _Guide = nullptr;
  std::unique_ptr<KORMathTransformation> _ProfileTransfo;
  std::array<KORFrFCompositeCurve*, 2> _CoupledCurves{};
};

#endif
