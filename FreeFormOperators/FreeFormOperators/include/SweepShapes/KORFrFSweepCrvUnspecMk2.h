#ifndef KORFrFSweepCrvUnspecMk2_h
#define KORFrFSweepCrvUnspecMk2_h

#include "KORFrFSweepUnspecMk2.h"
#include "KORMathTransformation.h"

class KORCurve;
class KORFrFMovingFrameMk2;
class KORFrFSweepConstraintMk2;
class KORMathVector;

// The curve/unspecified sweep: the profile is placed in the moving frame, moved to the guide point,
// turned by the reference direction and by the angular law of the first constraint.
class KORFrFSweepCrvUnspecMk2 : public KORFrFSweepUnspecMk2
{
public:
  KORFrFSweepCrvUnspecMk2(KORFrFCoupling* iCoupling, KORFrFSetOfGuides* iGuides, KORFrFMovingFrame* iFrame,
                          KORFrFShapeConstraint** iConstraints, long iNbConstraints, KORFrFSweepShape* iPrevious,
                          KORFrFProfile* iProfile, unsigned char iOwns);
  ~KORFrFSweepCrvUnspecMk2() override;

  unsigned char GetTransformation(double iW, KORMathTransformation& oTransformation,
                                  KORMathPoint* oGuidePoints) const override;
  unsigned char GetTransformation(double iW, KORMathTransformation& oTransformation) const override;
  KORMathTransformation* GetTransformation(double iW) const override;
  void GetLocalFrame(double iW, KORMathAxis& oAxis) const override;
  using KORFrFSweepShapeMk2::GetLocalFrame;
  void RefreshDatas() override;
  // Also forget the kinds looked up for the old constraints or frame.
  void SetShapeConstraints(long iCount, KORFrFShapeConstraint** iConstraints) override;
  void SetMovingFrame(KORFrFMovingFrame* iFrame) override;

private:
  KORMathTransformation* GetLocalTransfo(double iW) const;
  void GetLocalFrame(double iW, KORMathAxis& oAxis, KORMathPoint* oGuidePoints) const;

  // The reference direction at the axis origin; false when none is known there.
  bool ReferenceDirection(const KORMathAxis& iAxis, const KORFrFCCvParam* iGuideParam, double iW,
                          KORMathVector& oReference) const;
  const KORFrFSweepConstraintMk2* SweepConstraint() const;
  bool IsOnSupport(const KORCurve* iCurve) const;

  // From the profile's axis to the standard axis.
  KORMathTransformation _profileTransformation;
  // Kinds looked up once per object rather than at every evaluation.
  mutable const void* _constraintSeen = nullptr;
  mutable const KORFrFSweepConstraintMk2* _sweepConstraint = nullptr;
  mutable const void* _frameSeen = nullptr;
  mutable KORFrFMovingFrameMk2* _frameMk2 = nullptr;
  mutable const void* _curveSeen = nullptr;
  mutable bool _curveOnSupport = false;
};

#endif
