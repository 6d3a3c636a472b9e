#ifndef KORSurSurResultCurveWithInits_h
#define KORSurSurResultCurveWithInits_h

#include "KORSurSurResultCurveOnBorder.h"

class KORCurve;
class KORMathSetOfLongs;
class KORSetOfCrvParams;

// A branch marched from initial points. It carries the positions, in its marching points, of the
// initial, exit and singular points met, keeps them nodes of the interpolation, and gives them to the
// caller as parameters of its curves.
class KORSurSurResultCurveWithInits : public KORSurSurResultCurveOnBorder
{
public:
  // Takes ownership of the points and of the three sets of longs (iSingularPositions may be null);
  // refers to the system and its box.
  KORSurSurResultCurveWithInits(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2,
                                KORMathSetOfPointsND* iPoints, unsigned char iCurveType,
                                KORMathImplicitSystem* iSystem, KORMathIntervalND* iDomain,
                                KORMathSetOfLongs* iSingularPositions, KORMathSetOfLongs* iExitNumbers,
                                KORMathSetOfLongs* iExitPositions, long iDeformation, long iInitialCount);
  ~KORSurSurResultCurveWithInits() override;

  KOREdgeCurve* GetEdgeCurve(long iKeep) override;
  KORIntersectionSign GetSignatureOn(KORSurface* iSurface) override;
  // The checkTangent argument is not used: a matching end always asks the tangents.
  long EliminateInit(KORSurSurResultPoint* iPoint, double iTolerance, unsigned char iCheckTangent) override;
  long IsContaining(const double iPoint[4]) override;

  void SetDeformPoint(const double iPoint[4]);
  // The first and last exit numbers.
  void GetExitIndexes(long& oFirst, long& oLast) const;
  const KORMathSetOfLongs* GetExitNumbers() const { return _exitNumbers; }
  const KORMathSetOfLongs* GetExitPositions() const { return _exitPositions; }
  const KORMathSetOfLongs* GetSingularPositions() const { return _singularPositions; }
  bool HasSingularities() const { return _singularPositions != nullptr; }
  // Hand the computed parameters over once; the caller's pointer is left alone when there are none.
  void TakeSingularPoints(KORSetOfCrvParams*& oParams);
  void TakeExitPoints(KORSetOfCrvParams*& oParams);

protected:
  double GetAngularTolerance() const override;
  long GetSurfaceIndex(const KORSurface* iSurface) override;
  void ComputeConstructionData() override;
  // The spline is cut at the deformation point first; its exit and singular points follow from it.
  KORPCurve* CreatePCurve(long iIndex, KORGeoFactory* iFactory) override;
  // Rebuilds the exit positions from the interpolation's nodes iNodes (exits first): the exits of initial
  // points in the order of their numbers.
  void ReorderExits(const KORMathSetOfLongs& iNodes, long iExits);
  // Whether both surfaces' p-curves are segments, judged on every span of the construction data.
  void TestIsALineOnSpans();
  // The exit and singular points as parameters of iCurve, from its ends or by their place on the chord.
  void PointsFromEnds(const KORCurve* iCurve);
  // Parameters of a p-spline at the construction parameters of the positions.
  void PointsOnSpline(const KORPCurve* iPCurve);

  KORMathSetOfLongs* _exitPositions;
  KORMathSetOfLongs* _exitNumbers;
  KORMathSetOfLongs* _singularPositions;
  KORSetOfCrvParams* _singularPoints = nullptr;
  KORSetOfCrvParams* _exitPoints = nullptr;
  long _deformation;
  long _selfIntersection;
  long _surfaceIndexState = -1;
  long _border = 0;
  double _deformPoint[4] = {0., 0., 0., 0.};
  long _initialCount;
};

#endif
