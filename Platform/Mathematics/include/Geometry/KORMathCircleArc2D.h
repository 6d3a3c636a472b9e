#ifndef KORMathCircleArc2D_h
#define KORMathCircleArc2D_h

#include "KORMathPoint2D.h"

// The arc of circle of the plane through three points, from the first to the last through the middle
// one. Angles are measured counterclockwise from the x axis about the centre; the arc is the
// counterclockwise range [start, end] with start in [0, 2 pi) and end in (start, start + 2 pi]. It
// starts at the first point when the points turn counterclockwise (sense 1), at the last otherwise
// (sense -1). Three collinear points, or two coincident ones, make no arc: IsValid() is false and
// the radius, angles and sense are 0.
class KORMathCircleArc2D
{
public:
  KORMathCircleArc2D() = default;
  KORMathCircleArc2D(const KORMathPoint2D& iFirst, const KORMathPoint2D& iMiddle, const KORMathPoint2D& iLast);

  const char* IsA() const;
  int IsAKindOf(const char* iName) const;

  // Returns 1 when the arc exists, 0 otherwise.
  int Set(const KORMathPoint2D& iFirst, const KORMathPoint2D& iMiddle, const KORMathPoint2D& iLast);
  bool IsValid() const { return _radius > 0.; }

  double GetRadius() const { return _radius; }
  double GetStartAngle() const { return _startAngle; }
  double GetEndAngle() const { return _endAngle; }
  const KORMathPoint2D& GetCenter() const { return _center; }
  long GetSense() const { return _sense; }
  // Radius, start angle, end angle and centre at once; returns 1 when the arc exists.
  int GetArc(double& oRadius, double& oStartAngle, double& oEndAngle, KORMathPoint2D& oCenter) const;

  KORMathPoint2D EvalPoint(double iAngle) const;

private:
  KORMathPoint2D _center;
  double _radius = 0.;
  double _startAngle = 0.;
  double _endAngle = 0.;
  long _sense = 0;
};

#endif
