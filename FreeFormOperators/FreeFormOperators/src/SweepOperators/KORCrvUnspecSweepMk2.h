#ifndef KORCrvUnspecSweepMk2_h
#define KORCrvUnspecSweepMk2_h

#include "KORCrvUnspecSweep.h"
#include "KORMovingFrameStruct.h"
#include "KORSweepShell.h"

class KORFrFCoupling;
class KORFrFSetOfBaseCurves;
class KORFrFSetOfGuides;
class KORFrFShapeConstraint;

// The curve sweep of unspecified shape. Its definition objects are built on first demand; a change of
// guide, profile or frame returns a built operator to the created state, a change of placement or angle
// law is applied before the next query.
class KORCrvUnspecSweepMk2 : public KORSweepShell<KORCrvUnspecSweep>
{
public:
  KORCrvUnspecSweepMk2(KORGeoFactory* iFactory, KORFrFCompositeCurve* iGuide, KORFrFCompositeCurve* iProfile,
                       long iPositionType, bool iCanonic);
  // The plain copy: guide, profile, spine and a duplicate of the source's frame, type 0.
  explicit KORCrvUnspecSweepMk2(KORCrvUnspecSweepMk2& iSource);
  ~KORCrvUnspecSweepMk2() override;

  using KORSweepShell::GetLocalFrame;
  void GetLocalFrame(double iW, KORMathAxis& oAxis);
  void SetProfilePosition(KORMathAxis* iAxis) override;
  const KORMathDirection* GetViewingDirection() override;
  void SetViewingDirection(const KORMathDirection& iDirection) override;
  KORFrFCompositeCurve* GetMasterGuide() override { return _guide; }
  void SetMasterGuide(KORFrFCompositeCurve* iGuide) override;
  void SetMasterProfile(KORFrFCompositeCurve* iProfile) override;
  void SetMovingFrame(KORFrFMovingFrame* iFrame) override;
  KORFrFMovingFrame* GetMovingFrame() override;
  void SetCanonicMode(long iMode) override;

  // Null before the definition is built or when a guide curve has an exact piece.
  KORFrFSweepChecker* GetSweepChecker() override;

  void SetGuide(KORFrFCompositeCurve* iGuide) override { SetMasterGuide(iGuide); }
  KORFrFCompositeCurve* GetGuide() override { return _guide; }
  KORFrFProfile* GetProfile() override;
  void SetProfilePositionType(long iType) override;
  void SetAngleLaw(KORLaw* iLaw, KORGeometry* iReference) override;
  void SetAngleLaw(KORLaw* iLaw, KORFrFRefElement* iReference) override;
  void SetReference(KORGeometry* iReference) override;
  void SetReference(KORFrFRefElement* iReference) override;

  bool IsCanonic() const { return _canonic; }
  long GetProfilePositionType() const { return _positionType; }
  // +1, or -1 when the guide runs against the sweep (known after the canonic construction).
  long GetGuideOrientation() const { return _guideOrientation; }
  // One per guide curve (0 free-form, 1 line, 2 circle); null in plain mode or before a build.
  const long* GetCanonicTypes() const;
  KORFrFCompositeCurve* GetSpine() const { return _spine; }

private:
  void BringUpToDate() override;
  void BuildDefinition();
  void BuildShape();
  void BuildMultiShape();
  void CheckInputs() const;
  void Parametrize();
  void PlaceProfile();
  double StartOfSweep() const;
  void ApplyConstraint();
  bool RecognitionAllowed();
  long CanonicTypeOf(long iIndex, bool iConstantLaw);
  void ComputeGuideOrientation();
  void CanonicShapeConstruction();
  void ClearDefinition();
  void RemoveConstraint();
  void UseProfile(KORFrFCompositeCurve* iProfile);

  KORGeoFactory* _factory = nullptr;
  KORFrFSetOfGuides* _guides = nullptr;
  KORFrFSetOfBaseCurves* _baseCurves = nullptr;
  KORFrFMovingFrame* _frame = nullptr;
  KORFrFShapeConstraint* _constraint = nullptr;
  KORFrFCoupling* _coupling = nullptr;
  bool _ownsGuides = false;
  bool _ownsBaseCurves = false;
  bool _ownsFrame = false;
  bool _ownsConstraint = false;
  long _guideOrientation = 1;
  long _positionType = 1;
  bool _canonic = false;
  long _canonicRecognition = 0;
  KORFrFCompositeCurve* _guide = nullptr;
  KORFrFCompositeCurve* _spine = nullptr;
  KORFrFCompositeCurve* _profile = nullptr;
  bool _ownsProfile = false;
  KORFrFRefElement* _reference = nullptr;
  bool _ownsReference = false;
  KORLaw* _angleLaw = nullptr;
  KORMathAxis* _profileAxis = nullptr;
  KORMathDirection* _viewingDirection = nullptr;
  KORMovingFrameStruct _frameDescription;
  bool _refreshPositioning = true;
  bool _applyAngleLaw = false;
  bool _applyReference = false;
  bool _refreshMultiConstraints = false;
  KORFrFSweepChecker* _checker = nullptr;
  long _checkerOrientation = 1;
  long _checkerRow = -1;
};

#endif
