#ifndef KORIntersectionCrvSurMk2_h
#define KORIntersectionCrvSurMk2_h

#include "CurveIntersections/KORIntersectionCrvSurMk2ConfResult.h"
#include "CurveIntersections/KORIntersectionCrvSurMk2Result.h"
#include "CurveIntersections/KORVirtualCurve.h"
#include "KORIntersectionCrvSur.h"
#include "KORCrvParam.h"
#include "KORMathBox.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORSurLimits.h"

#include <memory>
#include <vector>

class KORCone;
class KORCylinder;
class KORElementarySurface;
class KORInclusionPtSurImp;
class KORPlane;
class KORSphere;
class KORTorus;
class KORMathAttrList;
class KORMathFunctionRN;
class KORMathFunctionX;
class KORMathInterval;
class KORMathPlane;
class KORMathSetOfPointsND;

// The curve/surface intersection. A line or a circle against the canonical surfaces is answered in
// closed form; other curves are searched arc by arc, on the surface's implicit equation when it has
// one, else patch by patch on S(u, v) = C(t). The operators that build it directly (surface/surface
// intersections, edge-curve operators) use its extras: admissible initial points, confusion-only
// search and quintic data of the curve results.
class KORIntersectionCrvSurMk2 : public KORIntersectionCrvSur
{
public:
  KORIntersectionCrvSurMk2(KORGeoFactory* iFactory, KORCurve* iCurve, KORSurface* iSurface);
  // The iso-parametric curve of iSurface1 from iParam1 to iParam2 against iSurface2.
  KORIntersectionCrvSurMk2(KORGeoFactory* iFactory, KORSurface* iSurface1, const KORSurParam& iParam1,
                           const KORSurParam& iParam2, KORSurface* iSurface2);
  ~KORIntersectionCrvSurMk2() override;

  int Run() override;

  long GetNumberOfPoints() override;
  void BeginningPoint() override;
  unsigned char NextPoint() override;
  KORCartesianPoint* GetCartesianPoint() override;
  KORPointOnCurve* GetPointOnCurve() override;
  void GetCurveParam(KORCrvParam& oParam) override;
  KORPointOnSurface* GetPointOnSurface() override;
  void GetSurfaceParam(KORSurParam& oParam) override;
  KORIntersectionSign GetSignatureOn() override;

  long GetNumberOfCurves() override;
  void BeginningCurve() override;
  unsigned char NextCurve() override;
  KORPCurve* GetPCurve() override;
  KORMathSetOfPointsND* GetSetOfPoints() override;
  KOREdgeCurve* GetEdgeCurve() override;
  void GetCurveBoundaries(KORCrvLimits& oLimits) override;

  void SetTolerance(double iTolerance) override;
  void SetLimits(const KORCrvLimits& iLimits) override;
  void SetLimits(const KORSurLimits& iLimits) override;
  void SetCurve(KORCurve* iCurve) override;
  void SetSurface(KORSurface* iSurface) override;
  void SetEliminationOn() override;
  void SetEliminationOff() override;
  void FindExtremitiesOn() override;
  void FindExtremitiesOff() override;
  void SearchInBox(const KORMathBox& iBox) override;

  // Extras of the operators that build the implementation directly.
  void Initialize();
  void SetNoPointAtConfusionExtremity();
  void SetConfusionBetweenZerosOn();
  void SetConfusionBetweenZerosOff();
  void SetExtremitiesAdjust(unsigned char iAdjust);
  void SetWaitingForLAT();
  // Points (w, u, v) kept by the first Run, which starts its confusion search from them.
  void SetAdmissibleInits(const KORMathSetOfPointsND& iPoints);
  // Only the confusion from (c1, s1) towards (c2, s2); no simplification follows.
  void TryOnlyConfusion(const KORCrvParam& iCurveParam1, const KORSurParam& iSurParam1,
                        const KORCrvParam& iCurveParam2, const KORSurParam& iSurParam2);
  unsigned char IsLinearSol();
  // The parameters, points, first and second derivatives in (w, u, v) of the current curve result, for
  // a quintic p-spline; false for a linear result.
  unsigned char GetDataForQuintic(KORMathSetOfPointsND& oParams, KORMathSetOfPointsND& oPoints,
                                  KORMathSetOfPointsND& oFirstDerivs, KORMathSetOfPointsND& oSecondDerivs);
  using KORIntersectionCrvSur::GetCurveBoundaries;
  void GetCurveBoundaries(KORCrvParam& oStart, KORCrvParam& oEnd);
  // 1 when the current curve result runs along the curve's direction, else -1.
  long GetRelativeOrientation();

private:
  enum class Kind : unsigned char
  {
    Other,
    Plane,
    Cylinder,
    Sphere,
    Cone,
    Torus,
    TabulatedCylinder,
    Revolution
  };

  // Run and its dispatch.
  void TakeSurface(KORSurface* iSurface);
  void Reset();
  void Dispatch();
  void RunOtherCurve();
  void Simplify();
  void CheckCurrentPoint(const char* iAccessor) const;
  void CheckCurrentCurve(const char* iAccessor) const;
  const KORIntersectionCrvSurMk2Result& CurrentPoint() const { return _points[_currentPoint]; }
  const KORIntersectionCrvSurMk2ConfResult& CurrentCurve() const { return *_curves[_currentCurve]; }

  // General search.
  const KORMathBox& SurfaceBox();
  bool PatchTest(const KORMathBox& iBox) const;
  // The surface parameter of a 3-D point, and the number of solutions found (0: none).
  long PointInclusion(const KORMathPoint& iPoint, KORSurParam& oParam);
  double InclusionTolerance();
  void StorePoint(const KORVirtualCrvParam& iCurveParam, const KORSurParam& iSurParam);
  void StorePoint(double iGlobal, const KORSurParam& iSurParam);
  bool TestExtremitiesAndConfusions();
  void RunCurve();
  void AdjustedLimits(KORVirtualCrvParam& oLow, KORVirtualCrvParam& oHigh) const;
  void CleanSolveImp();
  void CleanSolve();
  bool GetLocalDomainSurf(long iPatchU, long iPatchV, double* oDomain, long iFirstU, long iLastU, long iFirstV,
                          long iLastV) const;
  void PatchRanges(long& oFirstU, long& oLastU, long& oFirstV, long& oLastV) const;
  void RefineOnSurface(long iArc, double& ioT, KORSurParam& ioParam);
  // The general search's roots of the implicit equation along a circle arc, searched only about the
  // crossings the closed form finds; false (nothing searched) where it cannot tell.
  bool SolveCircleInClosedForm(const KORMathFunctionX& iComposed, const KORMathInterval& iDomain,
                               const KORMathAttrList& iOptions, KORMathSetOfPointsND& ioRoots) const;
  // The arc's domain between the limit parameters.
  KORMathInterval ArcDomain(long iArc, const KORVirtualCrvParam& iLow, const KORVirtualCrvParam& iHigh) const;
  // The frame of the canonical representation, its directions unit.
  void CanonicalFrame(KORMathPoint& oOrigin, KORMathVector& oFirst, KORMathVector& oSecond,
                      KORMathVector& oAxis) const;

  // Lines.
  void RunLine();
  bool LineIntersectsBox();
  void IntersectLinePlane();
  void IntersectLineCylinder();
  void IntersectLineSurface();
  void IntersectLineTab();

  // Circles and conics.
  void IntersectPlnConic(const KORMathPoint& iCentre, const KORMathVector& iFirst, const KORMathVector& iSecond);
  void RunCircle();
  int IntersectCircleSphere();
  void IntersectCircleCylinder();
  int IntersectCircleCone();
  int IntersectCircleTore();
  void StoreCircleCylinderConfSolution(double iHalfSpan, double iAngle1, double iAngle2, double iRadius,
                                       int iSense);

  // Confusions and simplification of the results.
  // A one-sided search whose stretch is only a crossing's band stores, instead, its point nearest
  // the surface.
  bool FindConfusion(const double* iStart, const double* iTowards = nullptr);
  bool FollowConfusion(const double* iStart, const double* iTowards);
  bool StoreConfusion(const KORMathSetOfPointsNDWithVectors& iSet, unsigned char iLinear);
  void StoreNearestPoint(const KORMathSetOfPointsNDWithVectors& iSet);
  bool StoreLinearConfusion(double iStartW, const KORSurParam& iStartParam, double iEndW,
                            const KORSurParam& iEndParam);
  bool FindConfusionInitExit(const double* iFrom, const double* iTo);
  bool FindConfusionImp();
  bool FindConfusionsFromAdmissiblePoints();
  void FindConfusionBetweenZeros();
  // True on a plane when the curve's point halfway between the two global parameters lies farther than
  // the tolerance from it: no confusion joins them.
  // iPlane: the surface when it is a plane, else null (never leaves).
  bool LeavesPlaneBetween(const KORMathPlane* iPlane, double iFrom, double iTo) const;
  // The curve points of the results into _resultPoints (none without a curve); whether two of them are
  // farther apart than the tolerance, the first check of the curve's confusion test.
  void EvalResultPoints();
  bool AreApartOnCurve(long iFirst, long iSecond) const;
  // Whether the last confusion, found from iStart, is only the stretch along which a curve crossing
  // the surface there stays within the tolerance of it.
  bool IsCrossingBand(const double* iStart) const;
  // The signed distance from a point to the whole sphere or ring torus in closed form, and when asked its
  // gradient (the unit normal there); false on other surfaces, and with the gradient where it is not
  // smooth.
  bool DistanceToCanonicalSurface(const KORMathPoint& iPoint, double& oDistance, KORMathVector* oGradient) const;
  // A circle's one-sided search from iStart, made exact at its w, when the closed form proves the march
  // would return only a crossing's band nearest the surface at iStart: stores that point, as the search
  // would, and answers true; false (nothing stored) where it cannot tell. iTangent is the march's start
  // tangent, iMins and iMaxs its domain in (w, u, v).
  bool StoresProvenCrossing(const double* iStart, const double* iTangent, const double* iMins, const double* iMaxs);
  // Whether the circle lies farther than twice the tolerance from the whole sphere or torus halfway between
  // the two global parameters: no confusion joins them.
  bool LeavesSurfaceBetween(double iFrom, double iTo) const;
  // Whether a point lies at an end of, or on the surface along, a confusion already found.
  bool LiesInKnownConfusion(const double* iPoint) const;
  // The confusion along the iso-parametric line of the surface through the start, tried with the
  // curve/curve confusion test; false when there is none, oStored the result of the last store.
  bool ConfusionAlongIsoParametric(const double* iStart, const double* iTowards, const double* iTangent,
                                   bool& oStored);
  void SortPointSol();
  void ClosedSurfacesTreatment();
  void TreatSeam(bool iAlongU);
  void EliminateMultiplePoints();

  // Surfaces of revolution and tabulated cylinders: the profile within the surface limits and the
  // axis frame of a surface of revolution.
  struct RevolutionFrame
  {
    KORCurve* profile = nullptr;
    KORCrvParam start;
    KORCrvParam end;
    KORMathPoint origin;
    KORMathVector axes[3];
  };
  bool RevolutionData(RevolutionFrame& oFrame) const;
  // Stores the curve point at iParam when the point inclusion finds exactly one surface parameter.
  void StoreWhereIncluded(const KORVirtualCrvParam& iParam);
  void IntersectCurveRevol();
  void IntersectLineRevol();
  void IntersectCrvTab();

  std::vector<KORIntersectionCrvSurMk2Result> _points;
  // The curve points of the results while multiple points are told apart, kept from run to run.
  std::vector<KORMathPoint> _resultPoints;
  long _currentPoint = -1;
  std::vector<std::unique_ptr<KORIntersectionCrvSurMk2ConfResult>> _curves;
  long _currentCurve = -1;
  KORPCurve* _pcurve = nullptr;
  KORGeoFactory* _implicitFactory = nullptr;
  KORVirtualCurve _curve;
  double _start = 0.;
  double _end = 0.;
  KORMathBox _searchBox;
  bool _searchBoxGiven = false;
  KORSurface* _surface = nullptr;
  const KORSurface* _representation = nullptr;
  Kind _kind = Kind::Other;
  // The representation through its own interface, found when the surface is taken.
  const KORPlane* _planeRep = nullptr;
  const KORElementarySurface* _elementaryRep = nullptr;
  const KORCylinder* _cylinderRep = nullptr;
  const KORSphere* _sphereRep = nullptr;
  const KORCone* _coneRep = nullptr;
  const KORTorus* _torusRep = nullptr;
  KORMathFunctionRN* _implicitEquation = nullptr;
  bool _implicitFetched = false;
  KORSurLimits _surLimits;
  KORMathBox _surfaceBox;
  bool _surfaceBoxComputed = false;
  std::unique_ptr<KORInclusionPtSurImp> _inclusion;
  short _hasRun = 0;
  short _elimination = 1;
  short _findExtremities = 1;
  short _plane = 0;
  double _tolerance = 0.;
  long _waitingForLAT = 0;
  long _confusionBetweenZeros = 1;
  long _noPointAtConfusionExtremity = 0;
  unsigned char _admissibleInits = 0;
  unsigned char _extremitiesAdjust = 0;
};

#endif
