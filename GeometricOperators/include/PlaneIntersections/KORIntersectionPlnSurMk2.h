#ifndef KORIntersectionPlnSurMk2_h
#define KORIntersectionPlnSurMk2_h

#include "KORContourPCurves.h"
#include "KORIntersectionSurSurGen.h"
#include "KORListPtrKORPCurve.h"
#include "KORMathAttrList.h"
#include "KORMathSetOfPointsND.h"
#include "KORSurLimits.h"

#include <memory>
#include <vector>

class KORFunctionIntersectionSurImpSur;
class KORIntersectionCrvSurMk2;
class KORIntersectionPlnSurMk2PointResult;
class KORIntersectionPlnSurMk2Result;
class KORMathAttrMultipleDomain;
class KORMathAttrRepartition;
class KORMathFunctionRN;
class KORMathFractionX;
class KORMathFunctionX;
class KORMathInterval2D;
class KORMathIntervalND;
class KORMathSetOfPointsNDWithVectors;

// Intersection of a plane with any other surface, worked in the other surface's parameters alone: the
// zero set of the plane's equation composed with the surface, F(u, v) = 0. The plane is always the first
// operand held; the ordering flag tells whether the caller gave it first (1) or second (0), and every
// per-operand answer follows the caller's order. Curve solutions are records (marched or in closed form)
// and then the open pieces of the contour, the parts of either border lying on the other operand; the
// closed components of the contour are confused faces.
class KORIntersectionPlnSurMk2 : public KORIntersectionSurSurGen
{
public:
  // The callers open both operands' equations before, the destructor closes them.
  KORIntersectionPlnSurMk2(KORGeoFactory* iFactory, KORSurface* iPlane, KORSurface* iSurface, long iOrder,
                           int iOffsetFlag);
  ~KORIntersectionPlnSurMk2() override;
  KORIntersectionPlnSurMk2(const KORIntersectionPlnSurMk2&) = delete;
  KORIntersectionPlnSurMk2& operator=(const KORIntersectionPlnSurMk2&) = delete;

  int Run() override;

  long GetNumberOfPoints() const override;
  long GetNumberOfCurves() const override;
  // Deprecated name: warns on the modeler's output at every call.
  long GetNumberOfCurveSolutions() const override;
  long GetNumberOfSurfaces() const override;
  void GetDefinitionPoints(KORMathSetOfPointsNDTwoTangents& oPoints) const override;

  void BeginningPoint() override;
  unsigned char NextPoint() override;
  void GetSurParam(KORSurParam& oFirst, KORSurParam& oSecond) override;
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
  KORListPtrKOREdgeCurve GetSurfaceBoundaries(short** oOrientations, short* oSenseFirst,
                                              short* oSenseSecond) override;
  KORListPtrKORPCurve GetSurfaceBoundaries(KORSurface* iSurface, short** oOrientations, short* oSense) override;

  // Replaces the plane: a surface that is not a plane raises 0x20008.
  void SetSurface(KORSurface* iPlane) override;
  void HoldDomain(KORSurLimits* iFirst, KORSurLimits* iSecond) override;
  void ReachBoundaryOf(long iSurfaceIndex) override;
  void ReachBoundaryOf(KORSurface* iSurface) override;
  void SetExtrapol(unsigned char iExtrapol) override;
  void SetStartingPoints(KORSetOfSurParams& iFirst, KORSetOfSurParams& iSecond, KORIntersectionSign* iSigns,
                         double* iTangents, unsigned char iLoopSearch) override;
  void SetCanonicalPCurveOnPlane() override;
  void Reset() override;

  // Operator and run (KORIntersectionPlnSurMk2.cpp).
private:
  struct SurfaceBoxes;
  // -1 when A has no implicit equation, 0 when no patch of B within iLimits can meet A, else 1.
  int BoxTest(const KORSurface* iA, const KORSurface* iB, const KORSurLimits* iLimits) const;
  long IsImpSurfaceInfinite() const;
  void TypeOfSurface();
  void Options(double* oPlaneBox, long& ioBoundary, KORSurParam* oCorners, double* oSurfaceBox);
  void RunGeneralSearch();
  void CloseRun();
  void SaveLimits(std::unique_ptr<KORSurLimits>& ioSaved, const KORSurLimits& iWorking);

  // Searches of the general path (KORIntersectionPlnSurMk2Searches.cpp).
  void FindStartingPoints(KORSurParam* iCorners);
  void FindImpStartingPoints(KORFunctionIntersectionSurImpSur& ioSystem);
  void ElimineStartingPoints();
  void RemoveStartsOn(const KORMathSetOfPointsNDTwoTangents& iPiece);
  void FindGeneralSolutions(KORFunctionIntersectionSurImpSur& ioSystem);
  void FindDegenSurfaceSolutions(KORFunctionIntersectionSurImpSur& ioSystem);
  void FindLoopSolutions(KORFunctionIntersectionSurImpSur& ioSystem);
  bool MeetsPlane(const KORMathBox& iBox) const;
  // The (u, v) where F, in the local parameters of patch (iPatchU, iPatchV), touches 0 within iTolerance
  // in the box without crossing it, appended to ioContacts.
  void FindContacts(const KORMathFunctionXY& iF, const KORMathInterval2D& iBox, long iPatchU, long iPatchV,
                    double iTolerance, KORMathSetOfPointsND& ioContacts) const;
  // F: the plane's equation composed with three coordinate functions, owned by the caller.
  KORMathFunctionXY* ComposePlaneWith(const KORMathFunctionXY* const iSurface[3]) const;
  void StockSolution(const KORMathSetOfPointsNDWithVectors& iPoints, long iStartIndex, long iEndIndex);
  void StockPointSolution(const double* iUV);
  long IsSolutionDegenerate(const KORMathSetOfPointsND& iPoints) const;
  void RemovePointsOnCurves(KORFunctionIntersectionSurImpSur& ioSystem);
  void ClassifyContour();
  bool RepeatsContourCurve(const KORMathSetOfPointsNDTwoTangents& iPiece) const;
  // The norm of the plane equation's gradient: F's change per unit of distance to the plane.
  double PlaneEquationSlope() const;
  // Whether a surface border, iSurfaceParam (w, out (u, v)) of its parameter w, lies in the plane between
  // iStart and iEnd, where the border intersector found it within the resolution; oNearest, the (u, v)
  // of the stretch nearest the plane.
  template <class SurfaceParam>
  bool BorderLiesInPlane(const SurfaceParam& iSurfaceParam, double iStart, double iEnd, double* oNearest) const;
  void EnlargePlaneOverFlatSurface();
  KORIntersectionCrvSurMk2& BorderIntersector(KORCurve* iCurve, KORSurface* iSurface);
  KORCurve* BorderCurve(const KORSurface* iOperand, const KORSurLimits& iWorking, const KORSurLimits* iSaved,
                        const KORSurParam& iCorner, KORIsoParameter iIso) const;
  void RemoveScratch(KORCurve*& ioCurve) const;
  void SurfacePoint(const double* iUV, double* oPoint) const;
  // The plane's parameters of a space point: false when it is outside iLimits (when given).
  bool PlaneParams(const double* iPoint, double* oUV, const KORSurLimits* iLimits = nullptr) const;
  bool ProbeLeavesPlane(const double* iUV, const double* iTangent) const;
  bool IsOnFoundCurve(KORFunctionIntersectionSurImpSur& ioSystem, const double* iUV);
  void RemoveStartsNear(long iAfter, const double* iUV, bool iInSpace);

  // The closed-form path (cylinders, cones, tabulated cylinders; KORIntersectionPlnSurMk2Fast.cpp).
  void FastPlnSur();

  // Marching from the caller's initial and exit points only (KORIntersectionPlnSurMk2InitExit.cpp).
  void FindInitExitSolutions(KORFunctionIntersectionSurImpSur& ioSystem);
  // A marched arc of a plane normal to a cylinder's axis, stored as a circle record from its first point
  // to its last.
  void InitExitCanonical(const KORMathSetOfPointsNDWithVectors& iPoints, long iStartIndex, long iEndIndex);
  // A cylinder cut normal to its axis: its arcs are circles.
  bool IsCircleOfCylinder() const;
  // 1 when a march from (u, v) along iTangent leaves on the side iSign does not tell, 0 when it does.
  long InverseInitExitTangent(const double* iUV, const double* iTangent, KORIntersectionSign iSign) const;

  // Closed forms of the cylinder, cone and tabulated cylinder and their equation and circle solutions
  // (KORIntersectionPlnSurMk2Fast.cpp, KORIntersectionPlnSurMk2Equations.cpp).
  struct KORPlnSurPlaneFrame;
  void FastCylinder(double* ioSurfaceBox, double* ioPlaneBox);
  void FastCone(double* ioSurfaceBox, double* ioPlaneBox);
  void FastTabulatedCylinder(double* ioSurfaceBox, double* ioPlaneBox);
  bool ConeTouchesBound(const KORMathFractionX iBounds[2], const double* iSurfaceBox,
                        const KORPlnSurPlaneFrame& iFrame, KORMathSetOfPointsND& ioRoots);
  void PlaneFrame(KORPlnSurPlaneFrame& oFrame) const;
  // The curve (t, v(t), p(t), q(t)) of a plane across the cylinder's axis; oSceneScale, the size of the
  // scene, scales the tolerance of the plane rectangle's edges.
  void CylinderCurve(const KORPlnSurPlaneFrame& iFrame, std::unique_ptr<KORMathFunctionX> oFour[4],
                     double& oSceneScale) const;
  void SolveClosedForm(std::unique_ptr<KORMathFunctionX> ioFour[4], KORMathSetOfPointsND& ioRoots,
                       const double* iPlaneBox, const double* iSurfaceBox, bool iCircle, double iCircleV,
                       double iRadius, long iReversed);
  bool AreRulingsConfused(double iX, double iY, double iV) const;
  void FindLittleConfusion(unsigned iType, const KORMathFunctionX& iF, KORMathSetOfPointsND& ioRoots,
                           const double* iSurfaceBox, double iScale, double iRadius);
  // Stores the ruling u = root of each root from vmin to vmax; oRecords gets, per root, its curve record
  // or null when it was stored as a point.
  void TangentPlaneRelimitation(const KORMathSetOfPointsND& iRoots, double iVMin, double iVMax, double iScale,
                                std::vector<KORIntersectionPlnSurMk2Result*>& oRecords);
  void LimitedPlaneTreatment(const double* iPlaneBox, double iUMin, double iUMax,
                             const KORMathFunctionX* const iSix[6], KORMathSetOfPointsND& ioRoots,
                             double iScale) const;
  void FindEquationSolutions(const KORMathFunctionX* const iFour[4], const double* iPlaneBox,
                             const double* iSurfaceBox, KORMathSetOfPointsND& ioRoots,
                             KORMathSetOfPointsND& oPoints, KORMathSetOfPointsND& oSegments) const;
  static void SortRoots(KORMathSetOfPointsND& ioRoots);
  // The first record made takes the four functions; they die with ioFour when none is made.
  void CreateEquationSolutions(std::unique_ptr<KORMathFunctionX> ioFour[4], double iUMin, double iUMax,
                               const KORMathSetOfPointsND& iPoints, const KORMathSetOfPointsND& iSegments);
  void CreateCircleSolutions(std::unique_ptr<KORMathFunctionX> ioFour[4], const KORMathSetOfPointsND& iArcs,
                             double iRadius, long iReversed);
  // One circle record of the arc (ta, v_c, tb): from tb to ta when reversed, numbered iBegin to iEnd.
  void ChainCircle(std::unique_ptr<KORMathFunctionX> ioFour[4], const double* iArc, double iRadius,
                   long iReversed, long iBegin, long iEnd);
  void ChainClosedForm(KORIntersectionPlnSurMk2Result* iRecord, std::unique_ptr<KORMathFunctionX> ioFour[4]);
  void JoinConfusedRulings(KORIntersectionPlnSurMk2Result* iFirst, KORIntersectionPlnSurMk2Result* iSecond);

  // Results and accessors (KORIntersectionPlnSurMk2Results.cpp).
public:
  // The marched points of the current curve, (surface u, v, plane u, v): the record's, or the contour
  // curve's piece; empty for a record in closed form.
  const KORMathSetOfPointsND* GetPPoints() const;

private:
  // The quintic nodes of a marched track, (surface u, v, plane u, v) with their two derivatives.
  struct KORPlnSurInterpolation
  {
    KORMathSetOfPointsND parameters{1};
    KORMathSetOfPointsND points{4};
    KORMathSetOfPointsND first{4};
    KORMathSetOfPointsND second{4};
  };
  void Interpolate(const KORMathSetOfPointsNDWithVectors& iTrack, KORPlnSurInterpolation& oNodes) const;
  KORCurve* SpaceCurveOfTrack(const KORMathSetOfPointsNDWithVectors& iTrack) const;
  KORPCurve* SubGetPCurve(KORSurface* iOperand);
  void PointsR2ToR4(const KORMathSetOfPointsNDWithVectors& iIn, KORMathSetOfPointsNDWithVectors& oOut) const;
  KORPCurve* PCurveFromPoints(const KORMathSetOfPointsND& iPoints, bool iOnPlane);
  KORPCurve* MakePCurve(const KORMathSetOfPointsND& iPoints, const double* iFirstTangent,
                        const double* iLastTangent, bool iOnPlane);
  // The p-curve of a contour piece on one operand.
  KORPCurve* PieceToPCurve(const KORMathSetOfPointsNDTwoTangents& iPiece, bool iOnPlane);
  const KORMathSetOfPointsNDTwoTangents* CurrentContourPiece() const;
  bool HasCurrentCurve() const;
  long OperandIndexOf(const KORSurface* iSurface) const;

  // Signatures, faces and setters (KORIntersectionPlnSurMk2Setters.cpp).
  double SideValue(const double* iPoint, const double* iTangent, bool iOfPlane, double& oScale,
                   double* oNormalDot) const;
  void CurrentEnds(double* oStart, double* oStartTangent, double* oEnd, double* oEndTangent) const;

  // Data of the operator.
  KORMathFunctionRN* _planeEquation = nullptr;
  std::unique_ptr<KORMathFunctionXY> _composed;
  const KORMathFunctionXY* _surfaceEquations[3] = {nullptr, nullptr, nullptr};
  std::unique_ptr<KORMathIntervalND> _surfaceDomain;
  std::unique_ptr<KORMathIntervalND> _maxDomain;
  std::unique_ptr<KORMathIntervalND> _resultDomain;
  std::unique_ptr<KORFunctionIntersectionSurSur> _surSurSystem;
  KORSurface* _surface;
  const KORSurface* _surfaceRep;
  KORSurface* _plane;
  const KORSurface* _planeRep;
  KORSurLimits _planeLimits;
  KORSurLimits _surfaceLimits;
  std::unique_ptr<KORSurLimits> _savedPlaneLimits;
  std::unique_ptr<KORSurLimits> _savedSurfaceLimits;
  KORMathAttrList _options;
  std::unique_ptr<KORMathAttrRepartition> _repartition;
  std::unique_ptr<KORMathAttrMultipleDomain> _multipleDomain;
  KORIntersectionCrvSurMk2* _borderIntersector = nullptr;
  std::vector<KORPCurve*> _pcurveCache;
  KORIntersectionPlnSurMk2Result* _curveHead = nullptr;
  KORIntersectionPlnSurMk2Result* _currentCurve = nullptr;
  KORIntersectionPlnSurMk2PointResult* _pointHead = nullptr;
  KORIntersectionPlnSurMk2PointResult* _currentPoint = nullptr;
  KORMathSetOfPointsND _startingPoints{2, 5};
  KORMathSetOfPointsND _degeneratePoints{2};
  KORMathSetOfPointsND _endPoints{2};
  KORMathSetOfPointsND _givenTangents{3};
  KORContourPCurves _contour;
  KORListPtrKORPCurve _facePCurves[2];
  std::vector<KORIntersectionSign> _givenSigns;
  bool _extrapolation = false;
  short _reachPlaneBoundary = 0;
  short _reachSurfaceBoundary = 0;
  short _canonicalKind = 0;
  short _revolution = 0;
  short _cone = 0;
  short _sphere = 0;
  short _initExitMode = 0;
  long _nextIndex = 0;
  short _fastPathDone = 0;
  short _singleBorder = 0;
  long _order;
  short _planeCoversSurface = 0;
  short _planeDomainInside = 1;
  short _surfaceDomainInside = 1;
  long _analyticCurveCount = 0;
  long _contourCurveCount = 0;
  long _currentContourCurve = 0;
  long _currentFace = 0;
  long _pointCount = 0;
  long _faceCount = 0;
  double _step;
  long _offsetFlag;
  long _specialPointFlag = 0;
  long _specialPointIndex = -1;
  double _specialPoint[4] = {0.0, 0.0, 0.0, 0.0};
  long _canonicalPCurveOnPlane = 0;
  std::unique_ptr<KORMathFunctionX> _fastPathFunction;
  // The tabulated cylinder's profile functions of its u (through _fastPathFunction), which the closed-form
  // records of the last run refer to.
  std::unique_ptr<KORMathFunctionX> _fastPathProfile[3];
  // The pieces of the open contour components delivered as curves, in order (those repeating one
  // delivered already left out); they point into the contour.
  std::vector<const KORMathSetOfPointsNDTwoTangents*> _contourCurves;
  // The (u, v) tracks of the curve records of this run, for the tests of starts lying on them.
  std::vector<KORMathSetOfPointsND> _marchedTracks;
};

#endif
