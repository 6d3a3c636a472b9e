#ifndef KORProjectionCrvSurMk2_h
#define KORProjectionCrvSurMk2_h

#include "KORProjectionCrvSur.h"
#include "KORSkillValue.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class KOREquationsProjectionCrvSur;
class KORMathDirection;
class KORMathFunctionX;
class KORMathFunctionXY;
class KORMathInterval2D;
class KORMathPlane;
class KORMathIntervalND;
class KORMathSetOfPointsND;
class KORMathSetOfPointsNDWithVectors;
class KORMathVector;
class KORITOVObject;
class KORPLine;
class KORPlane;
class KORProjectionCrvSurResult;
class KORProjectionPtSur;
template <class Geometry>
class KOREquationUse;

// The projection of a curve onto a surface. A plane without a direction is first projected in closed
// form; otherwise the solutions of the projection system in (u, v, t) are marched from start points
// found by point projections, border crossings or a genetic search, over a first domain (the limits)
// and then over the parts of the curve's range that no track covered (up to ten domains). Tracks that
// reach a border of the surface are ended on it: a straight p-curve along the border where the curve
// runs beyond it, a point or a p-line where the border collapses to a pole.
//
// The surface, the curve and the direction are borrowed and must outlive the operator; the limits are
// copied. The equations of the surface and the curve are held from the first marching until the
// operator goes or its inputs change.
class KORProjectionCrvSurMk2 : public KORProjectionCrvSur
{
public:
  // The surface comes before the curve; null iDirection projects along the normals.
  KORProjectionCrvSurMk2(KORGeoFactory* iFactory, KORSurface* iSurface, KORSurLimits* iSurfaceLimits,
                         KORCurve* iCurve, KORCrvLimits* iCurveLimits, KORMathDirection* iDirection,
                         KORSkillValue iSkill);
  ~KORProjectionCrvSurMk2() override;

  // Closed form on a plane, else the marching; numerical failures end the run quietly with the
  // solutions found so far. Both iterations then stand before their first solution. Returns 0.
  int Run() override;

  double GetDistance(const KORPCurve* iPCurve, const KORCrvLimits* iLimits) override;
  double GetDistance() override;

  long GetNumberOfPoints() const override { return _pointCount; }
  void BeginningPoint() override { _pointIterator = nullptr; }
  unsigned char NextPoint() override;
  KORPointOnSurface* GetPointOnSurface() override;
  KORCartesianPoint* GetCartesianPoint() override;

  long GetNumberOfCurves() const override { return _curveCount; }
  void BeginningCurve() override { _curveIterator = nullptr; }
  unsigned char NextCurve() override;
  KORCurve* GetCurve() override;
  KORPCurve* GetPCurve() override;

  void GetLimitsOnCurve(KORCrvParam& oLow, KORCrvParam& oHigh) override;
  void GetLimitsOnCurve(KORCrvLimits& oLimits) override;
  void GetLimitsOnProjection(KORCrvParam& oLow, KORCrvParam& oHigh) override;
  void GetLimitsOnProjection(KORCrvLimits& oLimits) override;
  void GetLimitsOnSurface(KORSurParam& oFirst, KORSurParam& oLast) override;
  void GetMappingParam(KORCrvParam& iOnCurve, KORCrvParam& oOnProjection) override;
  KORMapX* GetMapX() override;

  unsigned char IsComplete() override;
  unsigned char IsPartial() override;
  unsigned char IsCompletelyOnSurface() override;
  unsigned char IsPartiallyOnSurface() override;

  void SetClosestProjection() override { _closestMode = 1; }
  void UnSetClosestProjection() override { _closestMode = 0; }
  void SetSurface(KORSurface* iSurface) override;
  void SetLimits(KORCrvLimits* iLimits) override;
  void SetLimits(KORSurLimits* iLimits) override;
  void SetCurve(KORCurve* iCurve) override;
  void SetInitialPoint(const KORSurParam& iSurParam, const KORCrvParam& iCrvParam) override;
  void ResetInitialPoint() override;
  void SetBoxes(KORMathBox iSurfaceBox, KORMathBox iCurveBox) override;

  // Interface mode: no interior start solutions, a genetic start search instead of border crossings,
  // a looser border intersection, and border treatment favoured when a marching fails.
  void SetInterfaceMod() { _interfaceMode = 1; }
  void UnSetInterfaceMod() { _interfaceMode = 0; }

  // The algorithms' own steps.
  // A new start record at (u, v, t) of iStart.
  void SetInitialPoint(const double* iStart);
  // Overwrites (u, v, t) of the start record with iStart; null frees it.
  void ResetInitialPoint(const double* iStart);
  void ResetDomains();
  void ResetResults();
  // Creates the first domain, or appends the domains of the curve range the last marching left.
  void UpdateDomains();
  // Moves to the next domain; false past the last.
  bool NextDomain();
  // Whether a closed-form solution reaches the surface limits.
  bool IsInDomain();
  // Genetic search of a start in iDomain: ioStart gets the best (u, v, t), oFitness its F1^2 + F2^2.
  void SetGAInitPoint(const KORMathIntervalND& iDomain, double iReference, double* ioStart, double& oFitness);
  // Projects the curve point at the start's t onto the surface; oOperator (the caller removes it)
  // stands on its first solution when oFound.
  void FindInits(const KORMathIntervalND& iDomain, unsigned char iInterior, KORProjectionPtSur*& oOperator,
                 unsigned char& oFound);
  // The first crossing of the projected curve with a border of iDomain becomes the start record.
  bool FindBorderInits(const KORMathIntervalND& iDomain);
  // The start search: oDistance -1 when the start is an exact point projection, else a distance.
  void FindAllInits(const KORMathIntervalND& iDomain, double iReference, long iSearch,
                    KORProjectionPtSur*& oOperator, unsigned char& oFound, double& oDistance);
  // Whether the start lies off the inner cuts of the domain.
  long TestPoint() const;
  // Records a solution: with a p-curve a border solution; else a track, filed as a point when it
  // collapses to one surface point. Empty tracks are ignored.
  void AddResult(long iStretch, KORPCurve* iPCurve, const KORMathSetOfPointsNDWithVectors* iTrack);
  // A track marched over a stretched border: a true exit, a pole, or a track inside a pole. Returns 1.
  long RunOnStretch(double iDistance, double iTolerance, long iStretchU, double iUMin, double iUMax, long iStretchV,
                    double iVMin, double iVMax, KORMathSetOfPointsNDWithVectors* iTrack);
  // A start on a border where the curve runs beyond the surface: the border solution, 1 when made.
  long RunOnBorder(const double* iStart);
  // One marching both ways from the start record into ioTrack, recorded. Returns 1.
  long RunOneGenericProj(KORMathSetOfPointsNDWithVectors* ioTrack);
  // The marching over the domains. Returns 0.
  long RunOnGenericProj(long iBorder);
  // The closed-form projection onto a plane: 1 when it made the solutions, 0 to march instead.
  long RunOnCanonicalProj();
  // The straight segments of a conic seen edge-on from the plane.
  void RunOnSingularities();
  // The curve's own projection onto the plane: 1 when it made one, 0 to march instead.
  long ProjectCurveItself();
  // Run without the closed-form path.
  int RunOnGeneric();
  // Points that the mapping makes correspond, left in the factory for inspection.
  void TestGetMapX(long iDirection, KORCurve* iOtherCurve);

  // The current solution, null when none.
  const KORProjectionCrvSurResult* GetCurrentResult() const { return _current; }
  KORGeoFactory* GetImplicitFactory() const { return _implicitFactory; }

private:
  using Track = KORMathSetOfPointsNDWithVectors;
  // The working values of one generic run.
  struct MarchingState;

  // The closed form when asked and possible, else the marching; a numerical failure ends it quietly.
  // Both iterations then stand before their first solution.
  int RunQuietly(bool iClosedForm);
  // Raises 0x20005 (iFirst, iAccessor) without a current solution, or in closed-form mode when asked.
  void CheckCurrent(const char* iFirst, const char* iAccessor, bool iRefusedInClosedForm) const;
  // The first or last triple of the current solution's track.
  const double* CurrentTriple(bool iLast) const;
  // Drops the system, start, equations, solutions, domains and modes that new inputs invalidate;
  // closed-form mode follows the surface to project onto.
  void DropForNewInput(const KORSurface* iSurface);
  void OpenEquations();
  void CloseEquations();
  void SurfacePoint(double iU, double iV, KORMathPoint& oPoint) const;
  void CurvePoint(double iT, KORMathPoint& oPoint) const;
  // The surface limits about [iLow, iHigh] (u, v) widened by iMargin, within the surface's own.
  KORSurLimits SearchBox(const double iLow[2], const double iHigh[2], double iMargin) const;
  // F1^2 + F2^2 of the projection system at (u, v, t).
  double ResidualAt(const double* iTriple) const;

  // Generic marching.
  void MarchDomain(MarchingState& ioState);
  void MarchFromStart(double iDistance, MarchingState& ioState, bool& ioMarched);
  bool MarchStretched(double iDistance, MarchingState& ioState, long& oU, long& oV);
  // False when no curve leaves the start.
  bool MarchForward(Track& ioTrack);
  // Adds the backward branch (unless the track closed a closed curve) and orders the track in t.
  void MarchBackward(Track& ioTrack, bool iClosedCurve, double iTolerance) const;
  // Follows the tracks recorded since iOlder (the curve list's head before) across the seams that stop
  // them inside the domain.
  void ContinueAcrossSeams(MarchingState& ioState, KORProjectionCrvSurResult* iOlder);
  // (u, v, t) of iEnd moved to the other side of the seam it lies on; false when it lies on none, or at
  // the domain's ends in t.
  bool SeamTwin(const double* iEnd, double* oTwin) const;
  // (u, v, t) of iPoint moved to the other side of the seam it lies on; false when it lies on none.
  bool OtherSideOfSeam(const double* iPoint, double* oTwin) const;
  // Whether the start lies on a seam and its twin inside (not at an end of) a recorded track.
  bool TwinInsideRecordedTrack(const MarchingState& iState) const;
  // Marches both ways from the start record; false when no curve leaves it.
  bool MarchOnce(Track& oTrack, bool iClosedCurve);
  void OnFailedStart(double iDistance, const MarchingState& iState);
  void RecordStartAsPoint();
  // False along a direction tangent to the surface.
  bool IsMarchableStart(const double* iStart) const;
  // Stretches the domain by the resolution over the borders that the start lies on.
  void StretchOverBorders(const double* iStart, long& oU, long& oV);
  long BorderStretch(long iAxis, const double* iStart);
  bool IsOnBorder(long iAxis, double iBound, const double* iStart) const;
  // The angles of the curve tangent with Su and Sv.
  void CurveAndIsoAngles(const double* iTriple, double& oAngleU, double& oAngleV) const;
  // Whether the start lies on the last track (when checked) or on a recorded one, in (u, v, t).
  bool OnKnownTrack(const MarchingState& iState) const;
  // Whether iPoint (u, v, t) lies on the track, in (u, v) and in t.
  bool OnTrack(const Track& iTrack, double iDu, double iDv, const double* iPoint) const;
  void WidenCovered(const Track& iTrack);

  // Poles. Along a border of the limits that collapses to one point, the normal projection's equation
  // across the border vanishes whatever the curve point: the system also holds on a false branch lying
  // in the pole, and has no tangent where the pole is a foot.
  // Whether (u, v, t) lies on such a border: its axis and side (0 low, 1 high).
  bool OnPole(const double* iTriple, long& oAxis, long& oSide) const;
  // Whether a direction into the surface from the pole on the border (iAxis, iSide) nears the curve
  // point of iT by more than the resolution: the pole is then no foot.
  bool NearerIntoSurface(double iT, long iAxis, long iSide) const;
  // Whether (u, v, t) lies on a pole that is not the curve point's foot (normal projection only).
  bool IsFalsePoleFoot(const double* iTriple) const;
  // Ends a march (its start excepted) before its first false foot at a pole.
  void CutAtFalsePoleFeet(Track& ioTrack) const;
  // A start without a tangent: the pole over the stretch of the curve that it is the foot of is one
  // point solution; otherwise the start is only cut out of the domain, whose other parts get starts.
  void OnSingularStart();
  bool BoxesMeetAlongDirection() const;

  // The largest squared distance between the curve and the surface over a track.
  double LargestGap(const Track& iTrack) const;
  // The squared distance of the current closed-form or segment solution, measured on the marching of its
  // curve range; the operator's solutions and state are restored after.
  double ReprojectedDistance();

  // Closed form onto a plane.
  // (u, v, t) of the point of the plane under the curve point at iT.
  std::array<double, 3> PlaneTriple(const KORPlane& iPlane, const KORMathPlane& iAxes, double iT) const;
  // The parameters within the curve limits where the curve's tangent is normal to iDirection, in increasing order.
  void FoldsAlong(const KORMathVector& iDirection, std::vector<double>& oFolds) const;
  // Records the closed-form p-curves, pieces of one conic each with its stretch of the curve.
  void AddCanonicalPieces(const std::vector<KORPCurve*>& iPieces);

  // P-curves: the p-line between the ends of a segment solution, the spline interpolating a track.
  KORPCurve* MakeSegment() const;
  KORPCurve* InterpolateTrack();
  // The surface point that the curve point of iT projects to, between the track's triples about iT;
  // false when iT does not pass the track's first triple.
  bool FootOnTrack(double iT, KORMathPoint& oFoot);

  // Start search.
  // Projects the curve point at iT within iLimits (the operator's limits when null).
  KORProjectionPtSur* MakePointProjection(double iT, unsigned char iInterior,
                                          KORSurLimits* iLimits = nullptr) const;
  // (u, v) of the point operator's current solution into ioStart; whether it solves the system at t.
  bool AcceptCandidate(KORProjectionPtSur& ioOperator, double* ioStart) const;
  void ReadCandidate(KORProjectionPtSur& ioOperator, double* oStart) const;
  void KeepClosestSolution(KORProjectionPtSur& ioOperator);
  bool FindEndInits(const KORMathIntervalND& iDomain, KORProjectionPtSur*& oOperator, unsigned char& oFound,
                    double& oDistance);
  void CornerStart(const KORMathIntervalND& iDomain, double& oDistance);
  // The roots (free parameter, t) where the projected curve crosses the border iAxis = iFixed.
  void BorderCrossings(const KORMathFunctionXY* const iSurface[3], const KORMathFunctionX* const iCurve[3], long iAxis,
                       double iFixed, const KORMathInterval2D& iBox, KORMathSetOfPointsND& oRoots) const;

  // Borders.
  // The border the start lies on (a corner gives the one the curve crosses) and its iso value.
  void BorderFlags(const double* iStart, long& oU, long& oV, long& oIso) const;
  // The p-line of a track lying in a border that collapses to one point; null when none fits.
  KORPLine* CollapsedBorderLine(const Track& iCopy, long iInside, long iStretchU, long iStretchV,
                                const double iBounds[2][2], double iTolerance);
  // The p-line of the surface from (iU0, iV0) to (iU1, iV1), made in iFactory.
  KORPLine* MakePLine(KORGeoFactory* iFactory, double iU0, double iV0, double iU1, double iV1) const;
  // The side of the surface that the curve point of the start lies on: -1 or +1 (+1 for a point on it).
  double CurveSide(const double* iStart) const;
  // The surface made of the rules that leave the border iAxis = iBorder along the direction (both ways)
  // or along the normals towards the curve, in the implicit factory; null when the border gives none.
  // oProfile gets the curve of the border that the wall is made from.
  KORSurface* MakeBorderWall(long iAxis, double iBorder, const double* iStart, KORITOVObject*& oProfile);
  // (u, v, t) of the foot of the curve point at iT on the border iAxis = iBorder; false when none.
  bool FootOnBorder(double iT, long iAxis, double iBorder, double* oTriple) const;

  long _closedFormMode = 0;
  long _closestMode = 0;
  long _interfaceMode = 0;
  long _specialResult = 0;
  long _segmentMode = 0;
  KORSurface* _surface;
  std::unique_ptr<KORSurLimits> _surfaceLimits;
  KORCurve* _curve;
  KORPCurve* _currentPCurve = nullptr;
  std::unique_ptr<KORCrvLimits> _curveLimits;
  const KORMathDirection* _direction;
  KORSkillValue _skill;
  // The equations are held while the system borrows their functions: the system goes first.
  std::unique_ptr<KOREquationUse<KORSurface>> _surfaceEquations;
  std::unique_ptr<KOREquationUse<KORCurve>> _curveEquations;
  std::unique_ptr<KOREquationsProjectionCrvSur> _system;
  // (u, v, t) and the marching tangent there.
  std::optional<std::array<double, 6>> _start;
  std::optional<std::array<double, 3>> _givenStart;
  long _reversed = 0;
  long _pointCount = 0;
  long _curveCount = 0;
  long _trackResultCount = 0;
  KORProjectionCrvSurResult* _current = nullptr;
  KORProjectionCrvSurResult* _pointHead = nullptr;
  KORProjectionCrvSurResult* _pointIterator = nullptr;
  KORProjectionCrvSurResult* _curveHead = nullptr;
  KORProjectionCrvSurResult* _curveIterator = nullptr;
  long _domainCapacity = 10;
  long _extraDomains = 0;
  long _domainIndex = 0;
  long _domainDimension = 3;
  double _resolution;
  // 0 the first domain, 1 one that continues after a covered range, 2 one that ends before it.
  std::vector<long> _domainKinds;
  double _coveredLow = 1e15;
  double _coveredHigh = -1e15;
  double _savedLow = 1e15;
  double _savedHigh = -1e15;
  std::unique_ptr<KORMathIntervalND> _domain;
  // One point (umin, vmin, tmin, umax, vmax, tmax) per domain.
  std::unique_ptr<KORMathSetOfPointsND> _domainStore;
  KORGeoFactory* _implicitFactory;
  KORMathBox _surfaceBox;
  KORMathBox _curveBox;
  bool _surfaceBoxSet = false;
  bool _curveBoxSet = false;
};

#endif
