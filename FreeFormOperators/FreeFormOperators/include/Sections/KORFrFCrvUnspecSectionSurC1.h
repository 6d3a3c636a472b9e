#ifndef KORFrFCrvUnspecSectionSurC1_h
#define KORFrFCrvUnspecSectionSurC1_h

#include "KORFrFUnspecSectionMk2.h"

class KORMathPoint;
class KORMathVector;
class KORPCurve;

// The profile rides on the moving frame and turns about the frame's third direction so that its first
// axis stays tangent to the support of functional guide 0 (a curve on a surface).
class KORFrFCrvUnspecSectionSurC1 : public KORFrFUnspecSectionMk2
{
public:
  // The profile's local frame: origin iP, axes iU, iV and their normal.
  KORFrFCrvUnspecSectionSurC1(KORFrFSetOfGuides* iGuides, KORFrFMovingFrame* iFrame,
                              KORFrFShapeConstraint** iConstraints, long iNbConstraints, KORFrFSection* iPrevious,
                              KORFrFProfile* iProfile, const KORMathPoint& iP, const KORMathVector& iU,
                              const KORMathVector& iV, unsigned char iOwner);
  ~KORFrFCrvUnspecSectionSurC1() override;

  unsigned char GetTransformation(double iT, KORMathTransformation& oTransformation) override;
  KORMathTransformation* GetTransformation(double iT) override;

private:
  KORPCurve* _SupportCurve = nullptr;
  std::unique_ptr<KORMathTransformation> _ProfileTransfo;
};

#endif
