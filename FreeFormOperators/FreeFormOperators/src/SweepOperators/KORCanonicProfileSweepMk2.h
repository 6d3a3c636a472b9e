#ifndef KORCanonicProfileSweepMk2_h
#define KORCanonicProfileSweepMk2_h

#include "KORCanonicProfileSweep.h"
#include "KORSweepShell.h"

class KORFrFCoupling;
class KORFrFImplicitProfile;
class KORFrFSetOfGuides;
class KORFrFShapeConstraint;

// The canonic profile sweep. Its definition objects are built on first demand; every input change
// returns a built operator to the created state.
class KORCanonicProfileSweepMk2 : public KORSweepShell<KORCanonicProfileSweep>
{
public:
  KORCanonicProfileSweepMk2(KORGeoFactory* iFactory, KORFrFCompositeCurve* iMasterGuide, long iProfileType,
                            KORFrFCompositeCurve** iLimitGuides, long iNbLimitGuides,
                            KORFrFCompositeCurve* iMiddleGuide, KORFrFCompositeCurve* iFunctionalGuide,
                            KORGeometry** iLimitSurfaces, long iNbLimitSurfaces, KORGeometry* iMiddleSurface,
                            KORGeometry* iFunctionalSurface);
  // The copy: inputs and laws of the source and a duplicate of its frame; no reference element, solution 1.
  explicit KORCanonicProfileSweepMk2(KORCanonicProfileSweepMk2& iSource);
  ~KORCanonicProfileSweepMk2() override;

  // Always 1.
  long GetNumberOfAllProfiles() override { return 1; }
  void SetProfilePosition(KORMathAxis*) override {}
  // Null while there is no moving frame; never builds.
  const KORMathDirection* GetViewingDirection() override;
  // Passed to the moving frame when there is one; the operator keeps no copy.
  void SetViewingDirection(const KORMathDirection& iDirection) override;
  KORFrFCompositeCurve* GetMasterGuide() override { return _masterGuide; }
  void SetMasterGuide(KORFrFCompositeCurve* iGuide) override;
  void SetMasterProfile(KORFrFCompositeCurve*) override {}
  void SetMovingFrame(KORFrFMovingFrame* iFrame) override;
  KORFrFMovingFrame* GetMovingFrame() override;
  void SetCanonicMode(long) override {}

  // The plain results are counted and walked without building.
  long GetNumberOfSweeps() override;
  void BeginningSweep() override;
  // Null before the definition is built; otherwise a new checker, the operator's (the previous one goes).
  KORFrFSweepChecker* GetSweepChecker() override;

  void SetProfileType(long iType) override;
  void SetLimitGuides(KORFrFCompositeCurve** iGuides, long iCount) override;
  void SetMiddleGuides(KORFrFCompositeCurve* iGuide) override;
  void SetFunctionalGuides(KORFrFCompositeCurve* iGuide) override;
  void SetLimitSurfaces(KORGeometry** iSurfaces, long iCount) override;
  void SetMiddleSurfaces(KORGeometry* iSurface) override;
  void SetFunctionalSurfaces(KORGeometry* iSurface) override;
  void SetAngularLaws(KORLaw** iLaws, long iCount) override;
  void SetReference(KORFrFRefElement* iElement) override;
  void SetLengthLaws(KORLaw** iLaws, long iCount) override;
  void SetRadiusLaw(KORLaw* iLaw) override;
  long ValidateCaseNumber(long iRequested) override;
  void Reset(long iMode) override;
  void SetSolutionChoice(long iChoice) override;
  KORCurve* GetImplicitProfileCrv() override;

  using KORSweepShell::GetLocalFrame;
  // Always the sweep shape's frame (builds when there is no sweep shape).
  void GetLocalFrame(double iW, KORMathAxis& oAxis);
  long GetProfileType() const { return _profileType; }
  long GetSolutionChoice() const { return _solutionChoice; }
  KORFrFRefElement* GetReference() const { return _reference; }
  KORFrFCompositeCurve* GetSpine() const { return _spine; }
  // The segment or circle profile of the definition (built on demand).
  KORFrFImplicitProfile* GetImplicitProfile();

private:
  void CopyLimitGuides(KORFrFCompositeCurve** iGuides, long iCount);
  void CopyLimitSurfaces(KORGeometry** iSurfaces, long iCount);
  void ClearIfBuilt();
  void BringUpToDate() override;
  void BuildDefinition();
  void BuildGuides();
  void BuildCoupling();
  void BuildConstraint();
  void BuildProfile(long iCase);
  void BuildMultiShape();
  void CheckGuides() const;
  void ClearDefinition();
  void DropChecker();
  void RemoveShapes(bool iDestroying);
  void RemoveOwnedObjects();

  KORGeoFactory* _factory = nullptr;
  KORFrFSetOfGuides* _guides = nullptr;
  KORFrFMovingFrame* _frame = nullptr;
  KORFrFShapeConstraint* _constraint = nullptr;
  KORFrFCoupling* _coupling = nullptr;
  KORFrFImplicitProfile* _profile = nullptr;
  bool _ownsGuides = false;
  bool _ownsProfile = false;
  bool _ownsFrame = false;
  bool _ownsConstraint = false;
  KORFrFCompositeCurve* _masterGuide = nullptr;
  KORFrFCompositeCurve* _spine = nullptr;
  KORFrFCompositeCurve** _limitGuides = nullptr;
  long _nbLimitGuides = 0;
  KORGeometry** _limitSurfaces = nullptr;
  long _nbLimitSurfaces = 0;
  KORFrFCompositeCurve* _middleGuide = nullptr;
  KORGeometry* _middleSurface = nullptr;
  KORFrFCompositeCurve* _functionalGuide = nullptr;
  KORGeometry* _functionalSurface = nullptr;
  long _profileType = 1;
  KORLaw* _angularLaws[2] = {nullptr, nullptr};
  KORLaw* _lengthLaws[2] = {nullptr, nullptr};
  KORLaw* _radiusLaw = nullptr;
  KORFrFRefElement* _reference = nullptr;
  long _solutionChoice = 1;
  KORCurve* _profileCurve = nullptr;
  KORFrFSweepChecker* _checker = nullptr;
};

#endif
