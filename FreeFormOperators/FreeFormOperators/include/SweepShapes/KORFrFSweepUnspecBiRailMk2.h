#ifndef KORFrFSweepUnspecBiRailMk2_h
#define KORFrFSweepUnspecBiRailMk2_h

#include "KORFrFSweepUnspecMk2.h"
#include "KORMathTransformation.h"

// The two-rail sweep: the profile, scaled to a unit chord, is placed in a frame running from the point
// of the first rail towards the point of the second and scaled to their distance. Its ends must not
// coincide ("GeoOpInSweepClosedProfile_ERR_3006" at construction, before anything is taken over, and at
// RefreshDatas). Evaluation needs a coupling and two middle guides (0x20003 otherwise).
class KORFrFSweepUnspecBiRailMk2 : public KORFrFSweepUnspecMk2
{
public:
  KORFrFSweepUnspecBiRailMk2(KORFrFCoupling* iCoupling, KORFrFSetOfGuides* iGuides, KORFrFMovingFrame* iFrame,
                             KORFrFShapeConstraint** iConstraints, long iNbConstraints,
                             KORFrFSweepShape* iPrevious, KORFrFProfile* iProfile, unsigned char iOwns);
  ~KORFrFSweepUnspecBiRailMk2() override;

  // -1 reverses the profile; read at the next RefreshDatas.
  void SetMasterProfileOrientation(long iOrientation) override;
  unsigned char GetTransformation(double iW, KORMathTransformation& oTransformation,
                                  KORMathPoint* oGuidePoints) const override;
  unsigned char GetTransformation(double iW, KORMathTransformation& oTransformation) const override;
  // Without the scaling to the rails' distance.
  KORMathTransformation* GetTransformation(double iW) const override;
  void GetLocalFrame(double iW, KORMathAxis& oAxis) const override;
  using KORFrFSweepShapeMk2::GetLocalFrame;
  void RefreshDatas() override;

private:
  KORMathTransformation* GetLocalTransfo(double iW) const;
  void GetLocalFrame(double iW, KORMathAxis& oAxis, double& oScale, KORMathPoint* oGuidePoints) const;

  // Profile scaled to a unit chord, then from its axis to the standard axis.
  KORMathTransformation _profileTransformation;
  int _masterProfileOrientation = 1;
  // Of the factory of the profile's first curve: rails closer than this meet.
  double _resolution = 0.0;
};

#endif
