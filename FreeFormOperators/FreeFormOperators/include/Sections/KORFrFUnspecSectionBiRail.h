#ifndef KORFrFUnspecSectionBiRail_h
#define KORFrFUnspecSectionBiRail_h

#include "KORFrFUnspecSectionMk2.h"

class KORMathPoint;
class KORMathVector;

// The profile's chord P1P2 is laid along the segment joining the coupled points of the two rails and
// scaled by its length; D is the normal of the profile's plane.
class KORFrFUnspecSectionBiRail : public KORFrFUnspecSectionMk2
{
public:
  KORFrFUnspecSectionBiRail(KORFrFCoupling* iCoupling, KORFrFSetOfGuides* iGuides, KORFrFMovingFrame* iFrame,
                            KORFrFShapeConstraint** iConstraints, long iNbConstraints, KORFrFSection* iPrevious,
                            KORFrFProfile* iProfile, const KORMathPoint& iP1, const KORMathPoint& iP2,
                            const KORMathVector& iD, unsigned char iOwner);
  ~KORFrFUnspecSectionBiRail() override;

  unsigned char GetTransformation(double iT, KORMathTransformation& oTransformation) override;
  KORMathTransformation* GetTransformation(double iT) override;

private:
  KORCurve* _Rail1 = nullptr;
  KORCurve* _Rail2 = nullptr;
  std::unique_ptr<KORMathTransformation> _ProfileTransfo;
};

#endif
