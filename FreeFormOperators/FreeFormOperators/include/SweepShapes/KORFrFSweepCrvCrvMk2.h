#ifndef KORFrFSweepCrvCrvMk2_h
#define KORFrFSweepCrvCrvMk2_h

#include "KORFrFSweepShapeMk2.h"

#include <vector>

class KORBreakInfo;
class KORFrFCCvParam;
class KORFrFNurbsMultiForm;
class KORKnotVector;
class KORMathPlane;
class KORMathPolynomX;
class KORMathVector;
class KORPCurve;
class KORSectionDeformEngine;

// The sweep of curve profiles along curve guides. Each profile is cut where the guides cross it; every
// piece between two guide points is carried by its own work transformation, which maps the piece's chord
// onto the segment between the guide points at w in the moving frame's section plane. Several profiles
// are first expressed in the chord-normalised coordinates of their pieces; those abstract profiles are
// interpolated along w (degree 5) and carried by the work transformations of w. A section deformation
// engine (several pieces, or an external constraint at an end) or a caller's solver corrects each section.
//
// The shape never owns guides, profiles, frame, coupling or constraints. Evaluation reuses members of the
// shape: one thread at a time, and not reentrant.
class KORFrFSweepCrvCrvMk2 : public KORFrFSweepShapeMk2
{
public:
  // iDeferred 0 builds the abstract profile at once; otherwise the caller runs InitiateAbstractProfile
  // after setting domains and master indices. A null guide set, base-curve set or frame, a set without
  // profile or a profile without pole raises the free-form input error.
  KORFrFSweepCrvCrvMk2(KORFrFSetOfGuides* iGuides, KORFrFSetOfBaseCurves* iBaseCurves, KORFrFMovingFrame* iFrame,
                       KORFrFCoupling* iCoupling, KORFrFShapeConstraint** iConstraints, long iNbConstraints,
                       KORFrFSweepShape* iPrevious, unsigned char iDeferred);
  ~KORFrFSweepCrvCrvMk2() override;
  KORFrFSweepCrvCrvMk2(const KORFrFSweepCrvCrvMk2&) = delete;
  KORFrFSweepCrvCrvMk2& operator=(const KORFrFSweepCrvCrvMk2&) = delete;

  long GetNumberOfSurfaces() const override;
  KORFrFShapeResult* GetSection(KORMathSetOfPointsND** iParameters) override;
  KORFrFShapeResult* GetSection(const KORMathSetOfPointsND* iParameters) const override;
  long GetNumberOfPoints() const override;
  void Eval(double iW, double* oValues) const override;
  void Eval(double iW, KORMathSetOfPoints* oPoints) const override;
  unsigned char GetFirstDeriv(double iW, double* oValues) const override;
  KORFrFNurbsMultiForm** GetProfile(double iW) const override;
  KORFrFProfile* GetProfile() const override;
  using KORFrFSweepShapeMk2::GetLocalFrame;
  void GetLocalFrame(double iW, KORMathAxis& oAxis) const override;
  void SetSectionSolverEngine(KORSectionSolverEngine* iEngine) override;

  // Builds the abstract profile (once per call; an earlier one is replaced). A closed profile with two
  // guides and a collapsing piece raises "GeoOpInLoftClosedProfile_ERR_3012"; a free piece whose
  // direction cannot be found raises "GeoOpIntSweepInvalidError_ERR_3500".
  void InitiateAbstractProfile();
  // Work transformations at w (T entries, one in the single-transformation layout) and the guide
  // parameters; 0 when a free piece's direction cannot be found.
  unsigned char GetWorkTransfo(double iW, KORMathTransformation* oTransfos, KORFrFCCvParam* oGuideParams) const;
  // Their inverses; iPoles (a profile's poles) orient the free pieces, oValid (T bytes) receives 0 for a
  // piece that collapses at w. Both may be null.
  unsigned char GetInvWorkTransfo(double iW, KORMathTransformation* oTransfos, const KORMathPoint* iPoles,
                                  unsigned char* oValid) const;
  // Interpolates, pole by pole, the local poles of iCount profiles at their parameters; derivatives may
  // be null.
  void Interpolate(long iCount, const KORMathPoint** iLocalPoles, const double* iParams,
                   const KORMathVector* iStartDerivatives, const KORMathVector* iEndDerivatives);

  // Layout of the pieces: kind 1, 2 (closed) or 3 (open, free end pieces) and the transformation count.
  int GetLayoutKind() const { return _layoutKind; }
  int GetNumberOfTransfo() const { return _nbTransfo; }
  const KORSectionDeformEngine* GetSectionDeformEngine() const { return _deformEngine; }
  const KORFrFNurbsMultiForm* GetAbstractProfile() const { return _abstractProfile; }
  // The pole that ends the piece before the profile vertex of a break record (1 + its index), 0 for the
  // profile's start.
  static int GuidePoleIndex(const KORFrFProfile* iFirst, int iBreakNumber);

private:
  unsigned char GetTargetPoint(double iH, const KORMathPoint* iPoints, const KORMathPoint* iTargets,
                               KORMathPoint* oPoints) const;
  void CreateSectionDeformEngine(int iProfileCount, double* iParams);
  void ComputeBorderParam(double iW, double& oBorder);
  unsigned char ComputeDegenrTransfo();
  void ComputeGuidePt();
  static void Transfo(const KORMathPoint& iStart, const KORMathVector& iChord, const KORMathVector& iNormal,
                      KORMathTransformation& oTransfo);
  static void InvTransfo(const KORMathPoint& iStart, const KORMathVector& iChord, const KORMathVector& iNormal,
                         KORMathTransformation& oTransfo);
  unsigned char Global2Local(double iW, long iGuide, KORMathVector& ioVector);

  // Abstract profile construction steps.
  using LocalPoles = std::vector<std::vector<KORMathPoint>>; // [pole][profile]
  void ClearAbstractProfile();
  void ReleaseAll();
  void CreateSectionForms();
  void ComputeGuidePoleIndices();
  void PiecePoles(int iInner, std::vector<int>& oPoles) const;
  void FillDegeneratePieces(const double* iParams, LocalPoles& ioLocal, const unsigned char* iValid,
                            const KORMathVector* iTangents, const unsigned char* iHasTangent);
  void StraightenEnds(int iInner, int iProfile, double iW, const std::vector<int>& iPoles, LocalPoles& ioLocal,
                      const KORMathVector* iTangents, const unsigned char* iHasTangent);
  unsigned char RepairFreePiece(int iProfile, double iW, unsigned char iAtStart, LocalPoles& ioLocal);
  void RecordTangents(int iProfile, const KORMathPoint* iPoles, KORMathVector* oTangents,
                      unsigned char* oHasTangent) const;
  void BorderDerivatives(int iDomain, double iBorder, const KORMathPoint* iPoints, const KORMathPoint* iTargets,
                         std::vector<KORMathVector>& oDerivatives);
  unsigned char DerivativeChord(double iW, long iGuideA, long iGuideB, KORMathVector& oChord) const;
  unsigned char FreeDirectionFallback(double iW, long iGuideA, long iGuideB, KORMathVector& ioChord) const;
  void GuideFrame(double iW, KORMathVector& oNormal) const;
  int DomainOf(double iW) const;
  void RigidPlacement(double iW, const KORMathPoint& iOrigin, KORMathTransformation& oTransfo) const;
  void WriteToForms(const double* iValues) const;
  void ReadFromForms(double* oValues) const;
  void FollowExternalConstraints() const;
  void FreeSolverArrays();

  int _nbTransfo = 0;
  int _nbGuides = 0;
  KORFrFNurbsMultiForm* _abstractProfile = nullptr;
  KORKnotVector* _interpolKnots = nullptr;
  KORMathPolynomX** _polX = nullptr;
  KORMathPolynomX** _polY = nullptr;
  KORMathPolynomX** _polZ = nullptr;
  int _nbArcs = 0;
  int _nbTangents = 0;
  double _firstBorderParam = -1.;
  double _lastBorderParam = -1.;
  KORMathPoint* _startFixedPoint = nullptr;
  KORMathPoint* _endFixedPoint = nullptr;
  KORMathTransformation* _workTransfos = nullptr;
  unsigned char* _degenerateFlags = nullptr;
  unsigned char _degenerate = 0;
  long* _poleTransfoIndices = nullptr;
  int _nbPoles = 0;
  int _nbPieces = 0;
  KORFrFNurbsMultiForm** _sectionForms = nullptr;
  KORSectionSolverEngine* _solverEngine = nullptr;
  unsigned char _singleTransfo = 0;
  int _layoutKind = 1;
  unsigned char _fixedPoints = 0;
  KORSectionDeformEngine* _deformEngine = nullptr;
  int _lastPieceIndex = -1;
  KORBreakInfo* _breaks = nullptr;
  int _nbBreaks = 0;
  KORFrFCCvParam* _guideParams = nullptr;
  KORMathPoint* _guidePoints = nullptr;
  KORMathPoint* _abstractPoles = nullptr;
  int* _guidePoleIndices = nullptr;
  int* _guideBreakNumbers = nullptr;
  int _innerOffset = 0;
  int _nbProfiles = 0;
  // Per guide and curve of the guide: the curve on a surface that an external constraint follows, or null.
  std::vector<std::vector<KORPCurve*>> _guideSupports;

  // Arrays the solver engine reads during its calls; the shape frees them.
  double* _solverParams = nullptr;
  KORFrFNurbsMultiForm*** _solverPieces = nullptr;
  long* _solverOrientations = nullptr;

  // Evaluation scratch, reused by every call so that Eval allocates nothing.
  mutable std::vector<double> _scratchValues;
  mutable KORMathPlane* _scratchPlane = nullptr;
};

#endif
