#ifndef KORFrFSweepCanonicProfileMk2_h
#define KORFrFSweepCanonicProfileMk2_h

#include "KORFrFSweepShapeMk2.h"

class KORFrFImplicitProfile;

// The sweep of an implicit profile (circle, segment) that computes its own section at each w; the shape
// forwards and turns a failed section into an input error. It owns nothing of its own.
class KORFrFSweepCanonicProfileMk2 : public KORFrFSweepShapeMk2
{
public:
  KORFrFSweepCanonicProfileMk2(KORFrFSetOfGuides* iGuides, KORFrFImplicitProfile* iProfile,
                               KORFrFMovingFrame* iFrame, KORFrFCoupling* iCoupling,
                               KORFrFShapeConstraint** iConstraints, long iNbConstraints,
                               KORFrFSweepShape* iPrevious);
  ~KORFrFSweepCanonicProfileMk2() override;

  long GetNumberOfSurfaces() const override;
  // Raise 0x20008 when the profile fails at one of the parameters; nothing is returned then.
  KORFrFShapeResult* GetSection(KORMathSetOfPointsND** iParameters) override;
  KORFrFShapeResult* GetSection(const KORMathSetOfPointsND* iParameters) const override;
  long GetNumberOfPoints() const override;
  void Eval(double iW, double* oValues) const override;
  void Eval(double iW, KORMathSetOfPoints* oPoints) const override;
  unsigned char IsRational() const override;
  void EvalRational(double iW, double* oValues) const override;
  KORFrFNurbsMultiForm** GetProfile(double iW) const override;
  KORFrFProfile* GetProfile() const override;
  void GetLocalFrame(double iW, KORMathAxis& oAxis) const override;
  using KORFrFSweepShapeMk2::GetLocalFrame;

  KORFrFImplicitProfile* GetImplicitProfile() const;

private:
  int _nbPoints = 0;
  KORFrFImplicitProfile* _implicitProfile = nullptr;
};

#endif
