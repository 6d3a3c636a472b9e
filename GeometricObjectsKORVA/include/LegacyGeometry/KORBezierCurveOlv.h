#ifndef KORBezierCurveOlv_h
#define KORBezierCurveOlv_h

#include "KORCurveOlv.h"

#include <memory>

class KORMathPoint;
class KORMathSetOfLongs;
class KORMathSetOfPoints;

// A legacy chain of Bezier arcs (late types "KOR_3_1", "KOR_3_2") served as the modeler's
// KORBezierCurve. Control points run from 1 over the arcs of the current limits, a junction point
// counted once; a change rebuilds the arcs and writes the new description into the element itself, so
// the element keeps its number.
class KORBezierCurveOlv : public KORCurveOlv
{
  KORDeclareClass

public:
  // Reads the NURBS form (made first when the element has none) and builds the knot vector.
  explicit KORBezierCurveOlv(KORBaseUnknown* iElementObject);
  ~KORBezierCurveOlv() override;
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElementObject);

  int IsATypeOf(unsigned int iTypeCode) const override;
  const KORKnotVector* GetKnotVector() const override { return _knots.get(); }

  long GetNumberOfControlPoints() const;
  // (0, 0, 0) when the index lies outside the curve.
  KORMathPoint GetOneControlPoint(long iIndex) const;
  KORMathSetOfPoints* GetControlPoints() const;
  // The poles of the NURBS form; refreshes the NURBS start and end parameters.
  KORMathSetOfPoints* GetNurbsControlPoints();
  long GetDegree() const { return _degree; }
  long GetDegreeOfOneArc(long iArc) const;
  // Moves a control point, in both arcs at a junction; an index outside the curve raises 4812 before
  // anything changes.
  void SetOneControlPoint(long iIndex, const KORMathPoint& iPoint);
  // Replaces every arc: iArcs arcs of the given degrees over the points in order, a junction point
  // given once.
  void ModifyControlPoints(long iArcs, const KORMathSetOfLongs* iDegrees, const KORMathSetOfPoints* iPoints);
  double GetNurbsStartParam() const { return _nurbsStart; }
  double GetNurbsEndParam() const { return _nurbsEnd; }
  void SetLimits(const KORCrvLimits& iLimits) override;
  // A math line or circle when the curve is one, else null.
  KORMathCurve* GetMathCurve() const override;

private:
  // Writes the description of a built curve into the element and erases the built curve.
  void TakeDescriptionOf(int iBuilt);

  std::unique_ptr<KORKnotVector> _knots;
  long _degree = 0;
  double _nurbsStart = 0.0;
  double _nurbsEnd = 0.0;
};

// The control points of a legacy Bezier curve over the arcs of its current limits, a junction point
// counted once.
long GetNumberOfBezierControlPoints(const int& iModel, const int& iElement);

// A legacy Bezier curve of iArcs arcs, arc k of iDegrees[k] + 1 of the points in order, consecutive arcs
// sharing their junction point: its element number, or 0 when the legacy model refused to make it
// (nothing left behind). Raises 4812 for an arc count below 1, an arc of more than 16 or fewer than 2
// points, null arrays or a point count below what the arcs need, and 2391 for a junction that is not
// tangent, before anything is made.
int KORCreateBezierCurve(const int& iModel, const int& iPointCount, const int& iArcs, const int* iDegrees,
                         const KORMathPoint* iPoints);

#endif
