#ifndef KORFrFSegmentProfileMk2_h
#define KORFrFSegmentProfileMk2_h

#include "KORFrFImplicitProfileMk2.h"

class KORFrFMovingFrameMk2;

// A straight section: between two guide points (case 1), from a guide point at an angle (2), centred on
// the middle guide (3), or at an angle to a reference normal (4), stretched by two length laws. The
// angle law is in degrees.
class KORFrFSegmentProfileMk2 : public KORFrFImplicitProfileMk2
{
public:
  KORFrFSegmentProfileMk2(KORGeoFactory* iFactory, KORFrFSetOfGuides* iGuides, KORFrFMovingFrame* iFrame,
                          KORFrFCoupling* iCoupling, KORFrFShapeConstraint** iConstraints, long iNbConstraints);
  // The references, the case, the laws and the functional-guide count, without reference element.
  explicit KORFrFSegmentProfileMk2(const KORFrFSegmentProfileMk2* iSource);
  ~KORFrFSegmentProfileMk2() override = default;

  unsigned char Eval(double iW, KORMathTransformation* iTransformation, long iType, void* oValues) override;
  long GetNumberOfPoints() const override { return 2; }

protected:
  void CalculateCaseNumber() override;
  void InitLaws() override;

private:
  // The first point and its tangent at w: 0 when the coupling cannot give them.
  unsigned char FirstPoint(double iW, KORFrFCCvParam& oParam, KORMathPoint& oP0, KORMathVector& oT0);
  // Coupled curve iIndex at w: 0 when the coupling cannot give it.
  unsigned char CoupledPointOf(double iW, long iIndex, KORFrFCCvParam& oParam, KORMathPoint& oPoint) const;
  unsigned char ReferenceDirection(double iW, const KORMathPoint& iP0, const KORFrFCCvParam& iParam0,
                                   const KORMathVector& iNormal, KORMathVector& oDirection) const;
  unsigned char WriteSection(const KORMathPoint& iP0, const KORMathPoint& iP1, long iType, void* oValues) const;
  bool FirstGuideIsOnSupports() const;

  const KORLaw* _AngleLaw = nullptr;
  const KORLaw* _LengthLaw1 = nullptr;
  const KORLaw* _LengthLaw2 = nullptr;
  long _NbFunctionalGuides = 0;
  KORFrFRefElement* _ReferenceElement = nullptr;
  // The frame as the common frame class when it is one, to follow its own guide parameter.
  KORFrFMovingFrameMk2* _FrameMk2 = nullptr;
};

#endif
