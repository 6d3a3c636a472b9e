#ifndef KORCrvCrvSweepMk2_h
#define KORCrvCrvSweepMk2_h

#include "KORCrvCrvSweep.h"
#include "KORSweepShell.h"

#include <vector>

class KORFrFCoupling;
class KORFrFSetOfBaseCurves;
class KORFrFSetOfGuides;
class KORFrFShapeConstraint;
class KORMathVector;

// The loft. Its definition (profiles homogenised, ordered, placed on the master guide, the curve/curve
// shapes) is built on first demand and dropped by every option that changes it.
class KORCrvCrvSweepMk2 : public KORSweepShell<KORCrvCrvSweep>
{
public:
  KORCrvCrvSweepMk2(KORGeoFactory* iFactory, KORFrFCompositeCurve** iGuides, long iNbGuides,
                    KORFrFCompositeCurve** iProfiles, long iNbProfiles);
  // The copy: guides, profiles, spine, masters and a duplicate of the frame; the rest starts anew.
  explicit KORCrvCrvSweepMk2(KORCrvCrvSweepMk2& iSource);
  ~KORCrvCrvSweepMk2() override;

  void SetProfilePosition(KORMathAxis*) override {}
  const KORMathDirection* GetViewingDirection() override;
  void SetViewingDirection(const KORMathDirection& iDirection) override;
  KORFrFCompositeCurve* GetMasterGuide() override { return _masterGuide; }
  void SetMasterGuide(KORFrFCompositeCurve* iGuide) override;
  void SetMasterProfile(KORFrFCompositeCurve* iProfile) override;
  void SetMovingFrame(KORFrFMovingFrame* iFrame) override;
  KORFrFMovingFrame* GetMovingFrame() override;
  void SetCanonicMode(long) override {}

  // Null before the definition is built.
  KORFrFSweepChecker* GetSweepChecker() override;

  void SetTangency(long iType, const KORMathPlane* iPlane) override;
  void SetTangencyOnGuide(long iIndex, const KORMathPlane* iPlane) override;
  void SetSectionSolverEngine(KORSectionSolverEngine* iEngine) override { _engine = iEngine; }
  void SetRelimitationMode(int iMode) override { _relimitationMode = iMode; }
  KORFrFCompositeCurve* GetImplicitProfileCcv() override;

  // Inspection of the built definition (built on demand where said).
  int GetRelimitationMode() const { return _relimitationMode; }
  long GetMasterProfileIndex() const { return _masterProfileIndex; }
  long GetMasterGuideIndex() const { return _masterGuideIndex; }
  long GetMasterProfileOrientation() const { return _masterProfileOrientation; }
  // The tangency flags (first, last) and normals (null when none).
  int HasTangency(long iEnd) const { return iEnd == 1 ? _firstTangency : iEnd == 2 ? _lastTangency : 0; }
  const KORMathVector* GetTangencyNormal(long iEnd) const;
  // The set of base curves of the definition (built on demand); null after a failed build.
  KORFrFSetOfBaseCurves* GetBaseCurves();

private:
  struct Homogenisation;

  void CopyInputs(KORFrFCompositeCurve** iGuides, long iNbGuides, KORFrFCompositeCurve** iProfiles,
                  long iNbProfiles);
  void BringUpToDate() override;
  void BuildDefinition();
  void Homogenise();
  void OrderInputs(Homogenisation& ioWork);
  void BuildMesh(Homogenisation& ioWork);
  void ComputeCombs(Homogenisation& ioWork);
  void PlaceProfiles(Homogenisation& ioWork);
  void CheckCoplanar(Homogenisation& ioWork, long iProfile);
  void Relimit();
  void SetBreakInfo(Homogenisation& ioWork);
  void SetTransfoIndex(Homogenisation& ioWork);
  void BuildMultiShape();
  void CanonicShapeConstruction();
  void CanonicShapeDestruction();
  void DropChecker();
  void RemoveImplicitProfile();
  // Removes what the operator owns; iKeepCopiedFrame spares the frame a copy duplicated from its source.
  void ClearDefinition(bool iKeepCopiedFrame = false);
  void ClearShapes();

  KORGeoFactory* _factory = nullptr;
  KORFrFSetOfGuides* _guideSet = nullptr;
  KORFrFSetOfBaseCurves* _baseCurves = nullptr;
  KORFrFMovingFrame* _frame = nullptr;
  KORFrFShapeConstraint* _constraint = nullptr;
  KORFrFCoupling* _coupling = nullptr;
  bool _ownsGuides = false;
  bool _ownsBaseCurves = false;
  bool _ownsFrame = false;
  bool _ownsConstraint = false;
  bool _copiedFrame = false; // the owned frame is the copy's duplicate of its source's
  KORFrFCompositeCurve* _spine = nullptr;
  KORFrFCompositeCurve* _masterGuide = nullptr;
  KORFrFCompositeCurve* _masterProfile = nullptr;
  KORFrFCompositeCurve* _implicitProfile = nullptr;
  bool _ownsImplicitProfile = false;
  std::vector<KORCurve*> _implicitCurves; // the section's curves, removed with the implicit profile
  std::vector<KORFrFCompositeCurve*> _guides;
  std::vector<KORFrFCompositeCurve*> _profiles;
  std::vector<KORFrFCompositeCurve*> _orderedGuides;
  std::vector<KORFrFCompositeCurve*> _orderedProfiles;
  int _firstTangency = 0;
  int _lastTangency = 0;
  KORMathVector* _firstNormal = nullptr;
  KORMathVector* _lastNormal = nullptr;
  long _masterProfileIndex = 0;
  long _masterGuideIndex = 0;
  long _masterProfileOrientation = 1;
  std::vector<long> _orientations;
  KORSectionSolverEngine* _engine = nullptr;
  std::vector<const KORMathPlane*> _guidePlanes; // per guide in the caller's order, empty until first use
  int _relimitationMode = 0;
  KORFrFSweepChecker* _checker = nullptr; // the last one handed out, the operator's
};

#endif
