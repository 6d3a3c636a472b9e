#ifndef KORFrFSweepShapeMk2_h
#define KORFrFSweepShapeMk2_h

#include "KORFrFSweepShape.h"

// The base of the concrete sweep shapes: it holds the ingredients (removed at destruction only where
// owned), the domains with the curves each covers on the master guide and the coupled guides, the
// master indices and the chain of shapes. Sections, points, evaluation and profiles are the derived
// shapes'.
class KORFrFSweepShapeMk2 : public KORFrFSweepShape
{
public:
  // No base curves; owns coupling, guides, constraints and frame when iOwns is not 0.
  KORFrFSweepShapeMk2(KORFrFCoupling* iCoupling, KORFrFSetOfGuides* iGuides, KORFrFMovingFrame* iFrame,
                      KORFrFShapeConstraint** iConstraints, long iNbConstraints, KORFrFSweepShape* iPrevious,
                      unsigned char iOwns);
  // Owns all five ingredients when iOwns is not 0.
  KORFrFSweepShapeMk2(KORFrFSetOfGuides* iGuides, KORFrFSetOfBaseCurves* iBaseCurves, KORFrFMovingFrame* iFrame,
                      KORFrFCoupling* iCoupling, KORFrFShapeConstraint** iConstraints, long iNbConstraints,
                      KORFrFSweepShape* iPrevious, unsigned char iOwns);
  // Both constructors refuse, before taking anything over, a negative constraint count (or a positive one
  // without array) and a previous shape of another kind or that already has a next one (0x20008).
  // A shape deleted alone leaves the rest of its chain linked and counted without it.
  ~KORFrFSweepShapeMk2() override;

  long GetNumberOfDomains() const override;
  KORMathInterval* GetOneDomain(long iIndex) const override;
  void SetDomains(KORMathInterval* iDomains, long iCount) override;
  // An index outside the domains changes nothing.
  void SetWorkingDomain(long iIndex) override;
  long GetWorkingDomain() const override;
  double GetTotalLength() const override;
  void EvalFirstDeriv(double iW, double* oValues) const override;
  void EvalFirstDeriv(double iW, KORMathSetOfVectors* oVectors) const override;
  void EvalSecondDeriv(double iW, double* oValues) const override;
  void EvalSecondDeriv(double iW, KORMathSetOfVectors* oVectors) const override;
  unsigned char IsEvalFirstDerivAvailable() const override;
  unsigned char IsEvalSecondDerivAvailable() const override;
  unsigned char GetFirstDeriv(double iW, double* oValues) const override;
  unsigned char IsRational() const override;
  void EvalRational(double iW, double* oValues) const override;

  void SetDomains(KORMathInterval* iDomains, long iCount, long* iStarts, long* iEnds) override;
  KORFrFSetOfGuides* GetSetOfGuides() const override;
  void SetSetOfGuides(KORFrFSetOfGuides* iGuides) override;
  KORFrFCoupling* GetCoupling() const override;
  void SetCoupling(KORFrFCoupling* iCoupling) override;
  KORFrFMovingFrame* GetMovingFrame() const override;
  void SetMovingFrame(KORFrFMovingFrame* iFrame) override;
  long GetNumberOfShapeConstraints() const override;
  KORFrFShapeConstraint** GetShapeConstraints() const override;
  KORFrFShapeConstraint* GetShapeConstraints(long iIndex) const override;
  void SetShapeConstraints(long iCount, KORFrFShapeConstraint** iConstraints) override;
  KORFrFSetOfBaseCurves* GetBaseCurves() const override;
  void SetBaseCurves(KORFrFSetOfBaseCurves* iBaseCurves) override;
  void SetMasterGuideOrientation(long iOrientation) override;
  void SetMasterProfileOrientation(long iOrientation) override;
  void SetMasterGuideIndex(long iIndex) override;
  void SetMasterProfileIndex(long iIndex) override;
  long GetMasterGuideIndex() const override;
  long GetMasterProfileIndex() const override;
  void ComputeNewProfileParameter(const KORFrFCCvParam& iIn, KORFrFCCvParam& oOut) override;
  KORCurve** GetAllProfiles(const KORFrFCCvParam& iParam, KORGeoFactory* iFactory) const override;
  KORCurve** GetAllProfiles(double iW, KORGeoFactory* iFactory) const override;
  KORCurve* GetOneProfile(long iIndex, double iW, KORGeoFactory* iFactory) const override;
  unsigned char GetTransformation(double iW, KORMathTransformation& oTransformation,
                                  KORMathPoint* oGuidePoints) const override;
  unsigned char GetTransformation(double iW, KORMathTransformation& oTransformation) const override;
  KORMathTransformation* GetTransformation(double iW) const override;
  long GetNumberOfShapes() const override;
  KORFrFSweepShape** GetAllShapes(long& oCount) const override;
  void GetLocalFrame(const KORFrFCCvParam& iParam, KORMathAxis& oAxis) const override;
  void GetLocalFrame(double iW, KORMathAxis& oAxis) const override;
  void RefreshDatas() override;
  void SetSpine() override;
  unsigned char IsSpine() const override;
  void SetSectionSolverEngine(KORSectionSolverEngine* iEngine) override;

  KORGeoFactory* GetFactory() const;
  void SetFactory(KORGeoFactory* iFactory);

protected:
  void SetNextShape(KORFrFSweepShapeMk2* iNext);
  void SetPreviousShape(KORFrFSweepShapeMk2* iPrevious);
  void SetNumberOfShapes(int iCount);
  void CleanDomainsAndIndex();

  KORGeoFactory* _factory = nullptr;
  KORFrFSetOfBaseCurves* _baseCurves = nullptr;
  KORFrFCoupling* _coupling = nullptr;
  KORFrFSetOfGuides* _guides = nullptr;
  KORFrFShapeConstraint** _constraints = nullptr;
  int _nbConstraints = 0;
  KORFrFMovingFrame* _movingFrame = nullptr;
  unsigned char _ownsCoupling = 0;
  unsigned char _ownsGuides = 0;
  unsigned char _ownsConstraints = 0;
  unsigned char _ownsMovingFrame = 0;
  unsigned char _ownsBaseCurves = 0;
  unsigned char _spine = 0;
  KORFrFSweepShapeMk2* _previousShape = nullptr;
  KORFrFSweepShapeMk2* _nextShape = nullptr;
  KORFrFSweepShapeMk2* _firstShape = nullptr;
  KORFrFSweepShapeMk2* _lastShape = nullptr;
  int _position = 1;
  KORMathInterval* _domains = nullptr;
  int _nbDomains = 0;
  int _workingDomain = 0;
  long* _startCurveIndices = nullptr;
  long* _endCurveIndices = nullptr;
  int _nbCouplingCurves = 0;
  int _masterProfileIndex = 0;
  int _masterGuideIndex = 0;

private:
  // The creation functions hand a shape the ingredients they made for it.
  friend class KORFrFSweepShapeOwnership;

  static KORFrFSweepShapeMk2* ChainLinkOf(KORFrFSweepShape* iPrevious);
  void LinkAfter(KORFrFSweepShapeMk2* iPrevious);
  void Unlink();
  void NarrowCoupling(long iIndex) const;
  void RemoveConstraintsNotIn(long iCount, KORFrFShapeConstraint** iKept);
  unsigned char CoversCurve(long iDomain, long iCurve) const;
  // The shape of the chain and its domain that hold a master-guide parameter, and w there.
  unsigned char Locate(const KORFrFCCvParam& iParam, KORFrFSweepShapeMk2*& oShape, long& oDomain,
                       double& oW) const;
};

#endif
