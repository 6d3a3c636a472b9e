#ifndef KORFrFSweepCrvUnspecMk2_h
#define KORFrFSweepCrvUnspecMk2_h

#include "KORFrFSweepUnspecMk2.h"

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

private:
  KORMathTransformation* GetLocalTransfo(double iW) const;
  void GetLocalFrame(double iW, KORMathAxis& oAxis, KORMathPoint* oGuidePoints) const;

  // From the profile's axis to the standard axis.
  KORMathTransformation* _profileTransformation = nullptr;
};

#endif
