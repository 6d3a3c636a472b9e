#ifndef KORBiRailSweepMk2_h
#define KORBiRailSweepMk2_h

#include "KORBiRailSweep.h"
#include "KORSweepShell.h"

class KORFrFCoupling;
class KORFrFSetOfBaseCurves;
class KORFrFSetOfGuides;

// The bi-rail sweep. Its definition objects are built on first demand and the profile is placed on the
// rails again before a query whenever a positioning input changed.
class KORBiRailSweepMk2 : public KORSweepShell<KORBiRailSweep>
{
public:
  KORBiRailSweepMk2(KORGeoFactory* iFactory, KORFrFCompositeCurve** iGuides, KORFrFCompositeCurve* iProfile,
                    long iPositionType);
  // The copy: rails, spine, profile, snapping and angle of the source, a duplicate of its frame, type 0.
  explicit KORBiRailSweepMk2(KORBiRailSweepMk2& iSource);
  ~KORBiRailSweepMk2() override;

  // The frame needs the definition, not the profile's placement.
  void GetLocalFrame(const KORFrFCCvParam& iParam, KORMathAxis& oAxis) override;
  void GetLocalFrame(double iW, KORMathAxis& oAxis);
  void SetProfilePosition(KORMathAxis* iAxis) override;
  const KORMathDirection* GetViewingDirection() override;
  void SetViewingDirection(const KORMathDirection& iDirection) override;
  KORFrFCompositeCurve* GetMasterGuide() override { return _rails[0]; }
  void SetMasterGuide(KORFrFCompositeCurve* iGuide) override;
  void SetMasterProfile(KORFrFCompositeCurve*) override {}
  void SetMovingFrame(KORFrFMovingFrame* iFrame) override;
  KORFrFMovingFrame* GetMovingFrame() override;
  void SetCanonicMode(long) override {}

  // Null before the definition is built.
  KORFrFSweepChecker* GetSweepChecker() override;

  void SetMovingFrameType(int, const KORMathDirection*) override {}
  void SetProfilePositionType(long iType) override;

  // Both rails (element 0 becomes the master guide).
  void SetGuide(KORFrFCompositeCurve** iGuides);
  void SetAngle(double iAngle);
  double GetAngle() const { return _angle; }
  long GetProfilePositionType() const { return _positionType; }
  // +1, or -1 when the last positioning turned the profile's chord.
  long GetMasterProfileOrientation() const { return _masterProfileOrientation; }
  // Base curve 0 of the definition (built on demand).
  KORFrFProfile* GetProfile();

private:
  void BringUpToDate() override;
  void BuildDefinition();
  void BuildMultiShape();
  void CheckInputs() const;
  void Parametrize();
  // A caller's frame is forgotten too unless iKeepCallerFrame.
  void ClearDefinition(bool iKeepCallerFrame);

  KORGeoFactory* _factory = nullptr;
  KORFrFSetOfGuides* _guides = nullptr;
  KORFrFSetOfBaseCurves* _baseCurves = nullptr;
  KORFrFMovingFrame* _frame = nullptr;
  KORFrFCoupling* _coupling = nullptr;
  // The master guide, then the second rail.
  KORFrFCompositeCurve* _rails[2] = {nullptr, nullptr};
  KORFrFCompositeCurve* _spine = nullptr;
  KORFrFCompositeCurve* _profile = nullptr;
  KORMathAxis* _profileAxis = nullptr;
  long _positionType = 1;
  double _angle = 0.;
  bool _ownsGuides = false;
  bool _ownsBaseCurves = false;
  bool _ownsFrame = false;
  bool _refreshPositioning = true;
  long _masterProfileOrientation = 1;
  bool _snapProfileEnds = false;
  KORMathDirection* _viewingDirection = nullptr;
  // The last checker made (the inner sweep only borrows it) and the per-profile data it reads.
  KORFrFSweepChecker* _checker = nullptr;
  long _checkerOrientation = 1;
  long _checkerRow = -1;
};

#endif
