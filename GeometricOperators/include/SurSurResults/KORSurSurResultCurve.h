#ifndef KORSurSurResultCurve_h
#define KORSurSurResultCurve_h

#include "KORIntersectionCrossing.h"
#include "KORIntersectionSign.h"
#include "KORMathPoint.h"
#include "KOROperatorResult.h"
#include "KORSurParam.h"

class KORCurve;
class KOREdgeCurve;
class KORGeoFactory;
class KORMathImplicitSystem;
class KORMathIntervalND;
class KORMathSetOfPointsND;
class KORMathSetOfPointsNDTwoTangents;
class KORMathSetOfPointsNDWithVectors;
class KORPCurve;
class KORSurface;
class KORSurSurResultPoint;

// One intersection curve of two surfaces, known by its marching points (u1, v1, u2, v2). The p-curves,
// edge curve and 3D curve are made on request: in the factory for a caller who keeps them, in its implicit
// companion for internal use, removed with the record unless a caller kept them.
class KORSurSurResultCurve : public KOROperatorResult
{
public:
  KORSurSurResultCurve(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2,
                       unsigned char iCurveType);
  // Takes ownership of iPoints (a set with vectors or with two end tangents); refers to the system and its box.
  KORSurSurResultCurve(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2,
                       KORMathSetOfPointsND* iPoints, unsigned char iCurveType, KORMathImplicitSystem* iSystem,
                       KORMathIntervalND* iDomain);
  KORSurSurResultCurve(const KORSurSurResultCurve&) = delete;
  KORSurSurResultCurve& operator=(const KORSurSurResultCurve&) = delete;
  ~KORSurSurResultCurve() override;

  // iKeep non-zero: the caller keeps the geometry, made (or turned) explicit.
  virtual KORPCurve* GetPCurve(KORSurface* iSurface, long iKeep);
  virtual KOREdgeCurve* GetEdgeCurve(long iKeep);
  // A new 3D spline, the caller's, through the middles of the two surfaces' points, within the
  // resolution of both surfaces wherever the system allows refining it; the p-curve on the first
  // surface when there are no marching points.
  virtual KORCurve* GetCurve(long iKeep);
  virtual KORMathSetOfPointsND* GetDefinitionPoints() const;
  virtual void GetDefinitionPoints(KORMathSetOfPointsNDTwoTangents& oPoints) const;
  // Takes ownership of iPoints; the geometry no caller kept goes with the old points.
  virtual void SetDefinitionPoints(KORMathSetOfPointsND* iPoints);
  virtual long GetCurveType() const;
  virtual void GetExtremities(double oFirst[4], double oLast[4]) const;
  virtual void GetExtremities(KORSurParam oFirst[2], KORSurParam oLast[2]) const;
  virtual void GetExtremities(KORMathPoint& oFirst, KORMathPoint& oLast);
  virtual void GetTangentsAtExtremities(const double*& oFirst, const double*& oLast) const;
  // The point at ratio iRatio (clamped to [0, 1]) along the curve on both surfaces.
  virtual void EvalPoint(double iRatio, KORSurParam oParams[2]);
  virtual KORIntersectionSign GetSignatureOn(KORSurface* iSurface);
  virtual KORIntersectionCrossing GetCrossingOn(KORSurface* iSurface);
  virtual void SetSignatureOff();
  virtual void ComputeSignatures();
  virtual void SetIndexes(long iFirst, long iLast);
  virtual void GetStartingPointsIndex(long& oFirst, long& oLast) const;
  virtual long IsLinear();
  // 0: off the curve, 1: at a node, 2: strictly between nodes.
  virtual long IsContaining(const double iPoint[4]);
  // 1 when a marching from iPoint would retrace this curve; the point is then marked treated.
  virtual long EliminateInit(KORSurSurResultPoint* iPoint, double iTolerance, unsigned char iCheckTangent);

  long GetCurveFlag() const { return _curveFlag; }
  // 1: redundant, 2: bounds a confused face.
  void SetCurveFlag(long iFlag) { _curveFlag = iFlag; }
  // Repairs the ends of the marching points where a surface degenerates.
  void MarchingPointsPostTreatment();
  // Whether a surface degenerates at an end of the marching points (the repair above would move it).
  bool HasDegenerateEnd() const;
  void TestIsALine();
  // The local signature at a point with its tangent, oRatio the squared sine of the normals' angle and
  // oOrientation the sign of their dot product.
  double EvalLocalSignature(const double iPoint[4], const double iTangent[4], double iAngularTolerance,
                            double& oRatio, long& oOrientation) const;
  // Normal curvatures of both surfaces along the tangent: 0 when one is not defined.
  long EvalCurvatures(const double iPoint[4], const double iTangent[4], double oCurvatures[2]) const;

  // The state, for the operators and tests.
  KORGeoFactory* GetFactory() const { return _factory; }
  KORSurface* GetSurface(long iIndex) const { return _surfaces[iIndex]; }
  bool IsLine(long iIndex) const { return _lineFlags[iIndex] != 0; }
  long GetKeep(long iIndex) const { return _keep[iIndex]; }
  bool HasConstructionData() const { return _construction[0] != nullptr; }
  const KORMathSetOfPointsND* GetConstructionData(long iIndex) const { return _construction[iIndex]; }

protected:
  virtual double GetAngularTolerance() const;
  // Not const: a self-intersection answers the first pair once, then the second.
  virtual long GetSurfaceIndex(const KORSurface* iSurface);
  virtual void ComputeConstructionData();
  // Whether the interpolation of ComputeConstructionData keeps the marching points as its nodes.
  virtual bool KeepsMarchingNodes() const { return true; }
  // Whether iPoint lies on a node of the marching points that the interpolation, not built yet, will
  // keep, away from every other span: IsContaining then answers 1 without building it. False where the
  // points alone cannot tell.
  bool IsOnKeptNode(const double iPoint[4]) const;
  // Whether the interpolation will keep every marching node as it is (none repaired at a degenerate end): read once
  // for the points held, as the cleaning asks it at every point it tests.
  bool KeepsNodesAsTheyAre() const;
  // Which parameter of surface iIndex degenerates at iPoint: 0 (u), 1 (v) or -1 (none).
  int DegenerateParameter(long iIndex, const double iPoint[4]) const;
  // The interpolation follows the implicit system along the marching points: a record made without
  // them raises the internal error 0x20006 rather than interpolate nothing.
  void RequireInterpolationData() const;
  // A new p-curve on surface iIndex in iFactory: a segment, or the spline of the construction data.
  virtual KORPCurve* CreatePCurve(long iIndex, KORGeoFactory* iFactory);
  void InitializeCommon(unsigned char iCurveType);
  // The p-curve on that surface is the segment from iStart to iEnd.
  void SetSegment(long iSurfaceIndex, const KORSurParam& iStart, const KORSurParam& iEnd);
  // A caller who once kept the edge curve keeps it.
  void KeepEdgeCurve(long iKeep);
  // Removes the geometry no caller kept, then the points and construction data.
  void ReleaseOwned();
  KORSurParam ParamOn(long iSurfaceIndex, const double iPoint[4]) const;
  // The first and last marching points with their tangents.
  void GetEnds(double oPoints[2][4], const double* oTangents[2]) const;
  // Both signatures from the local signatures at the ends (and the middle when an end is tangent);
  // iOneSideMayBeTangent: one null local signature still gives a crossing.
  void ComputeSignaturesFrom(double iAngularTolerance, bool iOneSideMayBeTangent);
  // Whether extremity iEnd (0 first, 1 last) is the point: same parameters, or within iTolerance in 3D
  // and confused on both surfaces; on a closed surface the point's parameters count modulo the periods.
  bool MatchesExtremity(KORSurSurResultPoint* iPoint, int iEnd, double iTolerance);
  // Whether the point's tangent runs along the curve's tangent at extremity iEnd, into the curve.
  bool FollowsTangentAt(const KORSurSurResultPoint* iPoint, int iEnd) const;
  // Marks the point treated and answers 1 when the system finds it on the marching points.
  long EliminateAsOnTheCurve(KORSurSurResultPoint* iPoint);
  // The middle of the two surfaces' points at a 4-dimensional point.
  KORMathPoint MiddlePoint(const double iPoint[4]) const;
  // The ways of GetCurve, best first: the interpolation with the curve in space, which needs the
  // 4-dimensional system; the image of the construction data; the spline through the marching points.
  bool CanInterpolate() const;
  KORCurve* InterpolatedSpaceCurve();
  KORMathSetOfPointsNDWithVectors SpaceTrack() const;
  KORCurve* SpaceCurveOfConstruction() const;
  KORCurve* SplineThroughPoints() const;

  KORGeoFactory* _factory;
  KORSurface* _surfaces[2];
  long _curveType;
  // P-curve on surface 1, on surface 2, edge curve.
  long _keep[3];
  KORMathPoint _ends3D[2];
  long _ends3DComputed;
  long _lineFlags[2];
  long _lineTested;
  KORSurParam _segmentEnds[2][2];
  KORMathImplicitSystem* _system;
  KORMathIntervalND* _domain;
  KORMathSetOfPointsND* _points;
  // Parameters, points, first and second derivatives of the interpolation.
  KORMathSetOfPointsND* _construction[4];
  KORPCurve* _pcurves[2];
  KOREdgeCurve* _edgeCurve;
  long _signatures[2];
  long _crossings[2];
  long _indexes[2];
  long _curveFlag;
  // KeepsNodesAsTheyAre for the points held: -1 not read yet.
  mutable signed char _keepsNodes;
};

#endif
