#ifndef KORProjectionPtCrvMk2_h
#define KORProjectionPtCrvMk2_h

#include "KORCrvParam.h"
#include "KORMathAttrIntegerValue.h"
#include "KORMathAttrList.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORProjectionPtCrv.h"

#include <vector>

class KORCurve;
class KORMathCurve;
class KORMathDirection;
class KORMathFunctionX;
class KOROperatorMaker;
class KORProjectionPtCrvResult;
class KOREquationProjectionPtCrv;

// The points of a curve at which a point projects, normally or along a direction. Normally: closed
// forms on lines and circles, else every zero of (P - C).C' arc by arc, each foot reported once where
// arcs meet or the curve closes, an end of an open curve where P - C is normal to it within the
// tolerance, and the arcs on which the function vanishes as curve results. Along a direction: the
// crossings of the curve with the line through P, from the curve/curve intersection.
// Results are chained in front: the iteration returns the last stored first.
class KORProjectionPtCrvMk2 : public KORProjectionPtCrv
{
public:
  // iDirection (may be null) is borrowed and must outlive the operator; a null maker is the standard one.
  KORProjectionPtCrvMk2(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORCurve* iCurve,
                        const KORMathDirection* iDirection = nullptr, const KOROperatorMaker* iMaker = nullptr);
  ~KORProjectionPtCrvMk2() override;
  KORProjectionPtCrvMk2(const KORProjectionPtCrvMk2&) = delete;
  KORProjectionPtCrvMk2& operator=(const KORProjectionPtCrvMk2&) = delete;

  // Finds the solutions afresh and stands before the first of each list; 0 always.
  int Run() override;

  double GetDistance() const override;
  long GetNumberOfPoints() const override { return _pointCount; }
  void BeginningPoint() override { _pointCursor = nullptr; }
  unsigned char NextPoint() override;
  KORCartesianPoint* GetCartesianPoint() override;
  KORPointOnCurve* GetPointOnCurve() override;
  KORCrvParam GetParam() const override;
  long GetNumberOfCurves() const override { return _curveCount; }
  void BeginningCurve() override { _curveCursor = nullptr; }
  unsigned char NextCurve() override;
  KORCrvLimits GetCurveLimits() const override;
  void SetLimits(const KORCrvLimits& iLimits) override;
  void SetPoint(const KORMathPoint& iPoint) override;
  void SetTolerance(double iTolerance) override { _tolerance = iTolerance; }

  // The squared distance of the current point result.
  double GetSqrDistance() const;

private:
  // What the arc-by-arc run remembers of the arcs solved so far.
  struct ArcRoots;

  void ClearResults();
  void StorePoint(const KORCrvParam& iParam, double iSqrDistance);
  void StoreCurve(const KORCrvLimits& iLimits);
  double SqrDistanceAt(const KORCrvParam& iParam) const;

  // The kinds of closed form the operator solves itself.
  enum class ShapeKind
  {
    Unknown,
    Line,
    Circle,
    Other
  };
  ShapeKind KindOf(const KORMathCurve& iShape);
  // The feet on a line or a circle; false when the curve has no such closed form.
  bool RunOnMathCurve();
  void GenericRun();
  void DirectionalRun();
  // The zeros of the arc's function within the domain into _arcRoots; true when it vanishes there.
  bool SolveArc(long iArc, const KORCrvParam& iStart, const KORCrvParam& iEnd, KOREquationProjectionPtCrv& ioFunction);
  // Whether the root iSecond of arc iSecondArc repeats iFirst of arc iFirstArc: both within the
  // tolerance of the ends iFirstEnd and iSecondEnd (local values) and of each other.
  bool IsSameFoot(long iFirstArc, double iFirst, double iFirstEnd, long iSecondArc, double iSecond,
                  double iSecondEnd) const;
  void StoreRoots(long iArc, ArcRoots& ioState, bool iLastArc);
  void StoreOpenEnds(const KORCrvParam& iStart, const KORCrvParam& iEnd, const ArcRoots& iState);
  // |(P - C).T| at iParam, T the unit tangent; false where the tangent vanishes.
  bool TangentialResidual(const KORCrvParam& iParam, double& oResidual) const;
  void StoreVanishingArcs(const KORCrvParam& iStart, const KORCrvParam& iEnd);

  const KORProjectionPtCrvResult& CurrentPoint(const char* iFirst, const char* iAccessor) const;

  KORCrvParam _start;
  KORCrvParam _end;
  KORProjectionPtCrvResult* _points = nullptr;
  KORProjectionPtCrvResult* _curves = nullptr;
  KORProjectionPtCrvResult* _pointCursor = nullptr;
  KORProjectionPtCrvResult* _curveCursor = nullptr;
  long _pointCount = 0;
  long _curveCount = 0;
  KORMathPoint _point;
  KORCurve* _curve;
  const KORMathDirection* _direction;
  double _tolerance;
  long _sampling = 0;
  ShapeKind _shapeKind = ShapeKind::Unknown;
  const KOROperatorMaker* _maker;

  // The root finder's options and roots, and the per-arc vanishing flags, kept between runs.
  KORMathAttrIntegerValue _samplingPoints;
  KORMathAttrList _options;
  KORMathSetOfPointsND _roots;
  std::vector<double> _arcRoots;
  std::vector<unsigned char> _vanishing;
};

#endif
