#ifndef KORIntersectionSurSurGen_h
#define KORIntersectionSurSurGen_h

#include "KORCoaxialRevolutionPair.h"
#include "KORCrossingCylinderPair.h"
#include "KORCrvParam.h"
#include "KORIntersectionSurSur.h"
#include "KORIsoParameter.h"
#include "KORMathBox.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurSurResultCurve.h"
#include "KORSurSurResultList.h"
#include "KORSurSurResultLoop.h"
#include "KORSurSurResultPoint.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

class KORCrvLimits;
class KORFunctionIntersectionSurSur;
class KORGeoFactory;
class KORIntersectionCrvSurMk2;
class KORMathFunctionXY;
class KORMathIntervalND;
class KORMathPoint;
class KORMathSetOfPointsND;
class KORMathSetOfPointsNDTwoTangents;
class KORMathSetOfPointsNDWithVectors;
class KORMathVector;
class KOROperatorMaker;
class KORStartEntropies;
struct KORSurSurBorderTrack;
struct KORSurSurMarchingSupport;
struct KORSurSurOperand;

// The generic intersection of two surfaces, by marching the implicit system S1(u1, v1) = S2(u2, v2).
// A 4-dimensional point is (u1, v1, u2, v2) in the parameters of each surface's geometric representation.
// Its virtual steps are the layout the intersection from initial points, the plane/surface and the
// plane/plane intersections override; the data is protected so that they reach it.
class KORIntersectionSurSurGen : public KORIntersectionSurSur
{
public:
  KORIntersectionSurSurGen(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2);
  ~KORIntersectionSurSurGen() override;

  int Run() override;

  long GetNumberOfPoints() const override;
  long GetNumberOfCurves() const override;
  long GetNumberOfCurveSolutions() const override;
  long GetNumberOfSurfaces() const override;
  void GetDefinitionPoints(KORMathSetOfPointsNDTwoTangents& oPoints) const override;
  void GetSingularPoints(KORSetOfCrvParams*& oParams) override;
  void GetExitPoints(KORSetOfCrvParams*& oParams) override;

  void BeginningPoint() override;
  unsigned char NextPoint() override;
  void GetSurParam(KORSurParam& oOnSurface1, KORSurParam& oOnSurface2) override;
  KORPointOnSurface* GetPointOnSurface(KORSurface* iSurface) override;
  KORCartesianPoint* GetCartesianPoint() override;

  void BeginningCurve() override;
  unsigned char NextCurve() override;
  KORPCurve* GetPCurve(long iSurfaceIndex) override;
  KORPCurve* GetPCurve(KORSurface* iSurface) override;
  KORCurve* GetCurve() override;
  KOREdgeCurve* GetEdgeCurve(KORPointOnEdgeCurve*& ioStart, KORPointOnEdgeCurve*& ioEnd) override;
  KOREdgeCurve* GetEdgeCurve() override;
  KORIntersectionSign GetSignatureOn(KORSurface* iSurface) override;
  KORIntersectionCrossing GetCrossingOn(KORSurface* iSurface) override;
  void GetStartingPointsIndex(long& oFirst, long& oLast) override;

  void BeginningSurface() override;
  unsigned char NextSurface() override;
  KORListPtrKOREdgeCurve GetSurfaceBoundaries(short** oOrientations, short* oLoopOrientation1,
                                              short* oLoopOrientation2) override;
  KORListPtrKORPCurve GetSurfaceBoundaries(KORSurface* iSurface, short** oOrientations,
                                           short* oLoopOrientation) override;

  // Replaces the second surface, its representation and its working domain.
  void SetSurface(KORSurface* iSurface) override;
  void SearchInBox(const KORMathBox& iBox) override;
  void SetLimits(KORSurLimits* iLimits1, KORSurLimits* iLimits2) override;
  void HoldDomain(KORSurLimits* iLimits1, KORSurLimits* iLimits2) override;
  void ReachBoundaryOf(long iSurfaceIndex) override;
  void ReachBoundaryOf(KORSurface* iSurface) override;
  // Any value switches the extrapolation on.
  void SetExtrapol(unsigned char iExtrapol) override;
  // Ignored here: the intersection from initial points takes them.
  void SetStartingPoints(KORSetOfSurParams& iOnSurface1, KORSetOfSurParams& iOnSurface2,
                         KORIntersectionSign* iSigns, double* iTangents, unsigned char iMode) override;
  void SetCanonicalPCurveOnPlane() override;
  void SetNonCutting(unsigned char iNonCutting) override;
  void SetOnlyBetweenInits(unsigned char iOnlyBetweenInits) override;
  void SetConvergeInit(unsigned char iConvergeInit) override;

  virtual void SetConfusionSearch(unsigned char iSearch);
  virtual void SetLoopSearch(unsigned char iSearch);
  virtual void SetIndexSearch(unsigned char iSearch);
  virtual void Run2();
  // Destroys the results and the working state of the last run.
  virtual void Reset();
  virtual long IsIntersecting();
  virtual void ComputeBorderPoints();
  virtual void ComputeReturningPoints();
  virtual void MultiMarching();
  virtual long CleanSolutions();
  virtual void ComputeIndexes();
  virtual void ComputeConfusedFaces();
  virtual void ComputeSignatures();
  virtual void SingleComponentMarching(KORSurSurResultPoint* iStart);
  virtual void ComputeMarchingTangent(const double* iPoint, long& oStatus, double* oTangent);
  // Raise 0x20005 (the advance operation, iCaller) when no result is current.
  virtual void CheckIndexPoint(const char* iCaller) const;
  virtual void CheckIndexCurve(const char* iCaller) const;
  virtual void CheckIndexSurface(const char* iCaller) const;
  // Raises 0x20003 ("KORSurface", iCaller, "KORIntersection") when iSurface is neither operand.
  virtual void CheckOperand(KORSurface* iSurface, const char* iCaller) const;
  virtual long CheckInfiniteSurface(long iSurfaceIndex);
  // Saves both surfaces, limited to the working domains, when automatic saving asks for it.
  virtual void SaveSurfacesForDebug();

  // 0 for the first surface, 1 for any other.
  long GetSurfaceIndex(const KORSurface* iSurface) const { return iSurface == _surfaces[0] ? 0 : 1; }
  // Each takes ownership of its record.
  void StorePointSolution(KORSurSurResultPoint* iPoint);
  // Stores nothing when a stored point is the same within KORSquareEpsg relative to the parameters,
  // except in starting-points mode 2.
  void StorePointSolution(const double* iPoint, long iType);
  void StoreCurveSolution(KORSurSurResultCurve* iCurve);
  void StoreSurfaceSolution(KORSurSurResultLoop* iLoop);
  // Destroys the curves flagged 1 and lets go of those bounding a confused face, which their loop owns.
  void RemoveRedundantCurves();

  // The working state, for the steps and for tests.
  KORSurface* GetSurface(long iIndex) const { return _surfaces[iIndex]; }
  const KORSurface* GetRepresentation(long iIndex) const { return _representations[iIndex]; }
  const KORSurLimits& GetWorkingDomain(long iIndex) const { return _domains[iIndex]; }
  const KORMathBox& GetSearchBox() const { return _searchBox; }
  int GetReachBoundary(long iIndex) const { return _reachBoundary[iIndex]; }
  int GetInfiniteBorder(long iIndex) const { return _infiniteBorder[iIndex]; }
  unsigned char GetLoopSearch() const { return _loopSearch; }
  unsigned char GetConfusionSearch() const { return _confusionSearch; }
  unsigned char GetIndexSearch() const { return _indexSearch; }
  unsigned char GetExtrapol() const { return _extrapol; }
  double GetResolution() const { return _resolution; }
  KORSurSurResultPoint* GetPointSolution(long iIndex) const { return _points.Get(iIndex); }
  KORSurSurResultCurve* GetCurveSolution(long iIndex) const { return _curves.Get(iIndex); }
  KORSurSurResultLoop* GetSurfaceSolution(long iIndex) const { return _loops.Get(iIndex); }
  long GetCurveCapacity() const { return _curves.GetCapacity(); }

  // Off, every component is marched: the tracks known in closed form are checked against the marching with it.
  void SetClosedForm(bool iOn) { _closedForm = iOn; }
  // On (with the closed forms), a pair proven coaxial is answered from its circles alone, without border points or
  // marching. Every start and order among its circles is a tie in exact arithmetic, which the marching settles by the
  // rounding of its border points; this run settles it by one fixed rule (see RunInClosedForm), so its records may
  // start at another seam corner or come in another order than the marching's. On by default.
  void SetCoaxialRunInClosedForm(bool iOn) { _coaxialRun = iOn; }
  // On (with the closed forms), two curves of proven crossing cylinders that run along one arc of one ellipse over
  // the same range are equal for the cleaning without interpolating them; off, its containment tests decide as for any
  // pair. On by default.
  void SetClosedFormCleaning(bool iOn) { _closedFormCleaning = iOn; }
  // Whether the last run was answered from the circles alone.
  bool IsAnsweredByCircles() const { return _answeredByCircles; }

  // The debug switches, read once at load.
  static bool IsoparInitDebug();
  static bool MarchingDebug();

protected:
  struct FrontierEntry
  {
    int borderIndex[2];
    KORCrvParam param[2];
  };
  struct CornerEntry
  {
    int corner;
    int surfaceIndex;
    KORSurParam imageOnOther;
  };
  static constexpr int kFrontierCapacity = 16;

  // Steps of the run, rejection tests and border points.
  long IntersectFrontierFrontier(KORCurve* iCurve1, KORCurve* iCurve2, KORCrvParam& oParam1, KORCrvParam& oParam2);
  void IntersectFrontierSurface(long iSurfaceIndex, KORCurve* iCurve, KORIsoParameter iIso,
                                const KORSurParam& iCornerParam, long iBorder);
  // The affine map from a border curve's parameter to the working domain of its surface.
  KORSurSurBorderTrack BorderTrack(long iSurfaceIndex, const KORCrvLimits& iCurveLimits, KORIsoParameter iIso,
                                   const KORSurParam& iCornerParam) const;
  // The result curve of a border lying on the other surface, taking iPoints: the intersection's segment
  // or quintic data, or, when it has neither, the track interpolated along the implicit system.
  KORSurSurResultCurve* NewBorderConfusion(KORIntersectionCrvSurMk2& ioIntersection,
                                           const KORSurSurBorderTrack& iTrack,
                                           KORMathSetOfPointsNDTwoTangents* iPoints);
  void ComputeImplicitSystem();
  void ComputeDomain();
  // The middle of the two surfaces' points at iX.
  void EvalPoint(const double* iX, KORMathPoint& oPoint);
  // 1 when the two surfaces' points at iX lie within the resolution.
  long IsPointValid(const double* iX);
  // 1 when the points iX and iY (3D points iP, iQ) are one on the operands iMode selects (-1 both).
  long IsIdenticalPoint(const double* iX, const KORMathPoint& iP, const double* iY, const KORMathPoint& iQ,
                        long iMode);
  KORSurSurOperand Operand(long iIndex) const;
  // The low corner of the working domain moved onto border iBorder.
  KORSurParam BorderParam(long iSurfaceIndex, long iBorder) const;
  void BuildBorderCurve(long iSurfaceIndex, long iBorder);
  // The corners of the working domain lying on the other surface, into the corner table.
  void ComputeCornerImages(long iSurfaceIndex);
  // (t, U', V') of the frontier and corner points known on a border curve.
  void AdmissibleBorderInits(long iSurfaceIndex, long iBorder, const KORCrvLimits& iCurveLimits,
                             KORMathSetOfPointsND& oInits) const;
  // The second pass over the working domains grown by 0.1 (extrapolation value 2).
  void RunExtrapolated();

  // Steps of the starting tangents, entropy and marching.
  void ComputeTangents();
  // Gives the point its tangent turned inwards at the domain's border; inside, a twin takes the reverse.
  void ReverseTangent(KORSurSurResultPoint* ioPoint, const double* iX, double* ioTangent);
  // The start's entropy (the squared sine between the normals, favoured along a border by its tangent), or the start
  // dropped where it lies off the intersection. ioKnown: the readings at the points of the starts seen so far.
  void ComputePointEntropy(KORSurSurResultPoint* ioPoint, KORStartEntropies& ioKnown);
  // The entropy at x before a tangent favours it: false when x lies off the intersection.
  bool EntropyAt(const double iX[4], double& oEntropy);
  long IsCurveValid(const KORMathSetOfPointsNDWithVectors& iSet, long iSeveral);
  // What the marching steps read: operands, equations, system and its domain, built when missing.
  KORSurSurMarchingSupport MarchingSupport();
  bool IsAtPole(long iSurfaceIndex, const double* iX) const;
  // Points 2r away from a sphere's pole, on each branch through it, with their tangents.
  void MarchAwayFromPole(long iPole, const double* iX);
  // The tracks from x0 along t0 where the pair's curves are known in closed form, placed as the marching
  // places them; false when x0 and t0 are not on such a curve, for the marching to answer.
  bool MarchInClosedForm(const double* iX0, const double* iT0, std::vector<KORMathSetOfPointsNDWithVectors>& oTracks);
  // The whole run's curves where the pair is proven coaxial: each circle placed as the marching places it, the
  // indexes and faces as after the marching. False, with nothing stored, for the marching to answer.
  bool RunInClosedForm();
  // Whether the closed forms may answer and the pair's circles are proven (read once a run).
  bool IsCoaxialProven();
  // The track from x0 along the unit direction to the end corner, as the marching places it; false where the
  // marching's choice at its end is not sure.
  bool PlaceCircle(const double* iX0, const double* iDirection, const double* iEnd,
                   KORMathSetOfPointsNDWithVectors& oTrack);
  // Whether the pair is proven crossing cylinders of one radius, with the closed forms on; read once a run.
  bool CrossingCylindersProven();
  // The same for the ellipses of such cylinders: every track the marching's walk from x0 reaches.
  bool MarchCrossingCylinders(const double* iX0, const double* iT0,
                              std::vector<KORMathSetOfPointsNDWithVectors>& oTracks);
  // A track marched from a point beside a pole begins at that pole, not 2r short of it.
  void StartAtPole(const KORSurSurResultPoint& iStart, KORMathSetOfPointsNDWithVectors& ioTrack) const;
  // Newton onto the intersection on the hyperplane through ioX across iTangent: true when it converged.
  bool OntoIntersectionAcross(const double* iTangent, double* ioX);
  // The domain of the marching with the other surface's parameters let out to its maximal limits for
  // each surface whose boundary is to be reached.
  KORMathIntervalND ExtendedDomain() const;

  // Steps of the returning points.
  // 0 when no search for returning points is worth making: three curves or a confused face already
  // found, or surfaces whose kinds and axes rule out a closed loop that touches no border.
  long IsReturningPoint() const;

  // Steps of the cleaning, indexes and confused faces.
  // Of two equal curves the later goes, a curve lying inside another goes, and a marched curve running
  // onto another is cut where it meets it (in starting-points mode 0 only).
  void CleanCurveSolutions();
  // Of two curves that are one intersection seen from both sides of the seam of one operand (the
  // same points on the other, a period apart on it), one goes: the later, unless only it faces the
  // way the other operand's domain does across a border of it.
  void CleanSeamTwins();
  // The periods (u1, v1, u2, v2) of the operands' parameters that their working domains span whole, 0
  // for the others.
  void SeamPeriods(double oPeriods[4]) const;
  // The way into the working domain of an operand at x, in space: the partial derivative along each
  // parameter lying on a bound (within r), signed inward; null when x lies on no bound.
  KORMathVector InwardAcrossBorder(long iIndex, const double* iX) const;
  // Points equal to an earlier one or lying on a curve go (are only marked in starting-points mode 2).
  void CleanPointSolutions();
  // Marched curves joining two others, or retracing a border confusion or a segment, go.
  void CleanParasiticCurves();
  // Curves, points and faces lying on or inside a confused face go (on its curves across the seams too).
  void CleanCurveInSurface();
  void CleanPointInSurface();
  // Whether the point is an end of a curve of the face: the same place on both surfaces, even where its
  // parameters differ from the end's (at a pole).
  bool IsFaceCorner(const KORSurSurResultLoop& iLoop, const double* iPoint, const KORMathPoint& iPlace);
  void CleanSurfaceInSurface();
  // Whether the closed chain bounds a region where the surfaces coincide; if so it becomes a face.
  bool ComputeConfusedFace(KORSurSurResultCurve** iChain, long iCount);
  // 1 when the parameters on both surfaces lie inside the face.
  long IsPointInLoop(const KORSurParam iParams[2], KORSurSurResultLoop* iLoop);
  // The operators of other families the confused faces run: the standard maker's, or iMaker's (not
  // owned; null for the standard one).
  void SetOperatorMaker(const KOROperatorMaker* iMaker) { _operatorMaker = iMaker; }
  const KOROperatorMaker& GetOperatorMaker() const;
  // 1 and the index of the first end of a curve before iCurve (its start, else its end) that is the point.
  long MatchEarlierEnd(long iCurve, const double* iPoint, const KORMathPoint& iPlace, long& oIndex);
  void DestroyTreatedPoints();
  // Border confusions and segments sharing an end index with a later curve get no signature.
  void SwitchSharedBorderSignaturesOff();
  // Whether the chain's barycentre, at iPlaces on the two surfaces with its positions in the chain's loops,
  // shows the surfaces coinciding inside the chain.
  bool IsConfusedInside(const long iPositions[2], const KORMathPoint iPlaces[2]);
  // Whether the point lies on operand iIndex within its working domain.
  bool IsOnOperand(long iIndex, const KORMathPoint& iPlace);
  const KOROperatorMaker* _operatorMaker = nullptr;

  // The global equations X, Y, Z of both representations, read on first use.
  void ReadGlobalEquations();
  // Removes the border curves of a surface through the implicit factory, unless they stay for debugging.
  void RemoveBorderCurves(long iIndex);
  // The debug displays the switches ask for at the end of a run.
  void ShowRunForDebug() const;
  void IsoparInteractiveDebug() const;
  void PatInteractiveDebug() const;

  unsigned char _startingPointsMode = 0;
  unsigned char _marching = 0;
  bool _closedForm = true;
  bool _coaxialRun = true;
  bool _closedFormCleaning = true;
  bool _answeredByCircles = false;
  // The coaxial pair's circles, read once a run, on its first use.
  KORCoaxialRevolutionPair _coaxial;
  enum class CoaxialState : unsigned char
  {
    Unread,
    Proven,
    Declined
  } _coaxialState = CoaxialState::Unread;
  // The crossing cylinders' ellipses, read likewise when the pair is not coaxial.
  KORCrossingCylinderPair _crossing;
  CoaxialState _crossingState = CoaxialState::Unread;
  KORGeoFactory* _implicitFactory;
  KORSurface* _surfaces[2];
  const KORSurface* _representations[2];
  KORSurLimits _domains[2];
  double _resolution;
  double _squareResolution;
  KORMathBox _searchBox;
  int _reachBoundary[2] = {0, 0};
  unsigned char _loopSearch = 1;
  unsigned char _confusionSearch = 1;
  unsigned char _indexSearch = 1;
  unsigned char _extrapol = 0;
  std::unique_ptr<KORFunctionIntersectionSurSur> _system;
  std::unique_ptr<KORMathIntervalND> _systemDomain;
  const KORMathFunctionXY* _equations[2][3] = {{nullptr, nullptr, nullptr}, {nullptr, nullptr, nullptr}};
  int _infiniteBorder[2] = {0, 0};
  // Constant first parameter at its minimum, at its maximum, constant second parameter at its minimum,
  // at its maximum.
  KORCurve* _borderCurves[2][4] = {{nullptr, nullptr, nullptr, nullptr}, {nullptr, nullptr, nullptr, nullptr}};
  const KORSurface* _borderCurvesBuiltOn[2] = {nullptr, nullptr};
  int _frontierCount = 0;
  FrontierEntry _frontiers[kFrontierCapacity];
  // Grows with the corner images found: a corner may lie on the other surface more than once.
  std::vector<CornerEntry> _corners;
  // The points made beside a sphere's pole, each with the pole where a curve marched from it begins.
  std::vector<std::pair<const KORSurSurResultPoint*, std::array<double, 4>>> _polesBeside;
  KORSurSurResultList<KORSurSurResultPoint> _points{"NextPoint"};
  KORSurSurResultList<KORSurSurResultCurve> _curves{"NextCurve"};
  KORSurSurResultList<KORSurSurResultLoop> _loops{"NextSurface"};
};

#endif
