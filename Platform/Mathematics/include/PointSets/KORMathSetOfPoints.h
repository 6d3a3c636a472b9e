#ifndef KORMathSetOfPoints_h
#define KORMathSetOfPoints_h

#include "KORMathPoint.h"
#include "KORMathValueSet.h"

// A set of 3-D points indexed from 0 (control points, evaluation results).
class KORMathSetOfPoints : public KORMathValueSet<KORMathPoint>
{
public:
  explicit KORMathSetOfPoints(long iCount = 0) : KORMathValueSet(iCount) {}
  KORMathSetOfPoints(long iCount, const KORMathPoint* iPoints) : KORMathValueSet(iCount, iPoints) {}

  const char* IsA() const;
  int IsAKindOf(const char* iName) const;

  long GetNumberOfPoints() const { return GetNumberOfElements(); }
  const KORMathPoint& GetPoint(long iIndex) const { return Get(iIndex); }
  void GetPoint(long iIndex, KORMathPoint& oPoint) const { oPoint = Get(iIndex); }
  void SetPoint(const KORMathPoint& iPoint, long iIndex) { Set(iIndex, iPoint); }
  void AddPoint(const KORMathPoint& iPoint) { Add(iPoint); }
  const KORMathPoint* GetPoints() const { return Data(); }

  // The affine hull of the points: its dimension (0 all equal or no point, 1 collinear, 2 coplanar, 3
  // spanning), the first point as origin and an orthonormal frame whose first direction spans a
  // line, first two a plane, third the normal of that plane. Points within 1e-10 times the size of
  // the set of a lower hull count as on it (at least KOREpsg times 1 + the size of the coordinates).
  long GetAffineSpace(KORMathPoint& oOrigin, KORMathVector& oFirst, KORMathVector& oSecond,
                      KORMathVector& oThird) const;
};

#endif
