#ifndef KORMathBox2D_h
#define KORMathBox2D_h

#include "KORMathPoint2D.h"

// An axis-aligned rectangle, possibly empty (a minimum above its maximum reads empty). Extremities
// are given in the order xmin, ymin, xmax, ymax.
class KORMathBox2D
{
public:
  KORMathBox2D() = default;
  KORMathBox2D(double iXMin, double iYMin, double iXMax, double iYMax);

  const char* IsA() const;
  int IsAKindOf(const char* iName) const;

  void SetExtremities(double iXMin, double iYMin, double iXMax, double iYMax);
  void GetExtremities(double& oXMin, double& oYMin, double& oXMax, double& oYMax) const;
  KORMathPoint2D GetLow() const { return KORMathPoint2D(_xMin, _yMin); }
  KORMathPoint2D GetHigh() const { return KORMathPoint2D(_xMax, _yMax); }

  bool IsEmpty() const { return _xMin > _xMax || _yMin > _yMax; }
  void SetToEmpty();
  void AddInside(const KORMathPoint2D& iPoint);
  void AddInside(const KORMathBox2D& iBox);
  void SetToIntersection(const KORMathBox2D& iBox);
  // Widens every side by iDistance (narrows when negative; may leave the box empty).
  void Inflate(double iDistance);

  // Tests with a tolerance: the box widened by iTolerance on every side, sides included.
  bool IsContaining(const KORMathPoint2D& iPoint, double iTolerance = 0.) const;
  bool IsIntersecting(const KORMathBox2D& iBox, double iTolerance = 0.) const;
  // Moves ioPoint to the nearest point of the box; returns 1 when it moved it, 0 otherwise (an empty
  // box moves nothing).
  int Project(KORMathPoint2D& ioPoint) const;

private:
  double _xMin = 1.;
  double _yMin = 1.;
  double _xMax = -1.;
  double _yMax = -1.;
};

#endif
