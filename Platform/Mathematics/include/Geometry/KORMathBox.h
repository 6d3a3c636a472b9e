#ifndef KORMathBox_h
#define KORMathBox_h

#include "KORMathPoint.h"

class KORMathLine;

// An axis-aligned box, possibly empty (a minimum above its maximum reads empty). Extremities are given
// in the order xmin, ymin, zmin, xmax, ymax, zmax. Tests with a tolerance use the box widened by it
// on every side, faces included.
class KORMathBox
{
public:
  KORMathBox() = default;
  KORMathBox(double iXMin, double iYMin, double iZMin, double iXMax, double iYMax, double iZMax);
  // The smallest box holding both points.
  KORMathBox(const KORMathPoint& iP1, const KORMathPoint& iP2);

  const char* IsA() const;
  int IsAKindOf(const char* iName) const;

  void SetExtremities(double iXMin, double iYMin, double iZMin, double iXMax, double iYMax, double iZMax);
  void GetExtremities(double& oXMin, double& oYMin, double& oZMin, double& oXMax, double& oYMax,
                      double& oZMax) const;
  void GetExtremities(KORMathPoint& oLow, KORMathPoint& oHigh) const;
  KORMathPoint GetLow() const { return KORMathPoint(_low[0], _low[1], _low[2]); }
  KORMathPoint GetHigh() const { return KORMathPoint(_high[0], _high[1], _high[2]); }
  KORMathPoint GetCenter() const;
  // Corner i has x at max when bit 0 of i is set, y when bit 1, z when bit 2.
  void GetCorners(KORMathPoint oCorners[8]) const;
  double GetDiagonalLength() const;

  bool IsEmpty() const;
  void SetToEmpty();
  void AddInside(const KORMathPoint& iPoint);
  void AddInside(const KORMathBox& iBox);
  void SetToUnion(const KORMathBox& iBox) { AddInside(iBox); }
  void SetToIntersection(const KORMathBox& iBox);
  // Widens every face by iDistance (narrows when negative; may leave the box empty).
  void Inflate(double iDistance);
  // Scales the box by iFactor about its centre.
  void LocalScale(double iFactor);

  bool IsContaining(const KORMathPoint& iPoint, double iTolerance = 0.) const;
  bool IsContaining(const KORMathBox& iBox, double iTolerance = 0.) const;
  bool IsIntersecting(const KORMathBox& iBox, double iTolerance = 0.) const;
  // The segment [iP1, iP2] against the box.
  bool IsIntersecting(const KORMathPoint& iP1, const KORMathPoint& iP2) const;
  // The whole (unbounded) line against the box.
  bool IsIntersecting(const KORMathLine& iLine) const;
  // Squared distance from the point to the box (0 inside); KORMathInfinite for an empty box.
  double SquareDistanceTo(const KORMathPoint& iPoint) const;

private:
  // Clips the parameter range [ioLow, ioHigh] of O + t V to the box; false when nothing is left.
  bool ClipSegment(const KORMathPoint& iOrigin, const KORMathVector& iVector, double& ioLow, double& ioHigh) const;

  double _low[3] = {1., 1., 1.};
  double _high[3] = {-1., -1., -1.};
};

#endif
