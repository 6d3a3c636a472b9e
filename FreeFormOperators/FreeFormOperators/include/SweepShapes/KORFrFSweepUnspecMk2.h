#ifndef KORFrFSweepUnspecMk2_h
#define KORFrFSweepUnspecMk2_h

#include "KORFrFSweepShapeMk2.h"

class KORFrFCCvParam;

// A sweep of one rigid profile: at each w the profile, given in its own axis, is carried by the one
// transformation that the derived shape builds (GetTransformation). The profile is removed at
// destruction only when owned. A null profile is refused (0x20003) before anything is taken over.
class KORFrFSweepUnspecMk2 : public KORFrFSweepShapeMk2
{
public:
  KORFrFSweepUnspecMk2(KORFrFCoupling* iCoupling, KORFrFSetOfGuides* iGuides, KORFrFMovingFrame* iFrame,
                       KORFrFShapeConstraint** iConstraints, long iNbConstraints, KORFrFSweepShape* iPrevious,
                       KORFrFProfile* iProfile, unsigned char iOwns);
  ~KORFrFSweepUnspecMk2() override;

  long GetNumberOfSurfaces() const override;
  KORFrFShapeResult* GetSection(KORMathSetOfPointsND** iParameters) override;
  KORFrFShapeResult* GetSection(const KORMathSetOfPointsND* iParameters) const override;
  long GetNumberOfPoints() const override;
  void Eval(double iW, double* oValues) const override;
  void Eval(double iW, KORMathSetOfPoints* oPoints) const override;
  KORFrFNurbsMultiForm** GetProfile(double iW) const override;
  KORFrFProfile* GetProfile() const override;

protected:
  // The parameter of coupled curve iIndex at w (iHint, when given, picks the crossing nearest to it);
  // raises 0x20008 when the coupling gives none.
  void EvalCoupledParam(double iW, long iIndex, KORMathPoint* iHint, KORFrFCCvParam& oParam) const;

  KORFrFProfile* _profile = nullptr;
  unsigned char _ownsProfile = 0;
};

#endif
