#ifndef KORMathPlane_h
#define KORMathPlane_h

#include "KORMathDirection.h"
#include "KORMathPoint.h"

class KORMathLine;

// A plane with an orthonormal frame: origin O, unit directions D1 and D2 = the part of the second
// given vector orthogonal to D1, and normal N = D1 ^ D2. Its point at (u, v) is O + u D1 + v D2.
// Degenerate input (a null first vector, or a second vector parallel to it) is completed into some
// orthonormal frame rather than left with null directions.
class KORMathPlane
{
public:
  // The plane (KORMathO, KORMathI, KORMathJ).
  KORMathPlane();
  KORMathPlane(const KORMathPoint& iOrigin, const KORMathVector& iFirst, const KORMathVector& iSecond);
  // The plane through three points, with D1 along P1 - P0.
  KORMathPlane(const KORMathPoint& iP0, const KORMathPoint& iP1, const KORMathPoint& iP2);
  // The plane through a point with the given normal.
  KORMathPlane(const KORMathPoint& iOrigin, const KORMathVector& iNormal);

  const char* IsA() const;
  int IsAKindOf(const char* iName) const;

  const KORMathPoint& GetOrigin() const { return _origin; }
  const KORMathDirection& GetFirstDirection() const { return _first; }
  const KORMathDirection& GetSecondDirection() const { return _second; }
  const KORMathDirection& GetNormal() const { return _normal; }
  void GetOrigin(KORMathPoint& oOrigin) const { oOrigin = _origin; }
  void GetDirections(KORMathDirection& oFirst, KORMathDirection& oSecond) const;
  void GetNormal(KORMathDirection& oNormal) const { oNormal = _normal; }
  void SetOrigin(const KORMathPoint& iOrigin) { _origin = iOrigin; }
  void SetDirections(const KORMathVector& iFirst, const KORMathVector& iSecond);

  KORMathPoint EvalPoint(double iU, double iV) const;
  // Orthogonal projection: the plane coordinates of the foot, or the foot itself.
  void Project(const KORMathPoint& iPoint, double& oU, double& oV) const;
  KORMathPoint Project(const KORMathPoint& iPoint) const;
  // Signed distance along the normal.
  double Distance(const KORMathPoint& iPoint) const;

private:
  KORMathPoint _origin;
  KORMathDirection _first;
  KORMathDirection _second;
  KORMathDirection _normal;
};

void Projection(const KORMathPoint& iPoint, const KORMathPlane& iPlane, double& oU, double& oV);
KORMathPoint Projection(const KORMathPoint& iPoint, const KORMathPlane& iPlane);
double Distance(const KORMathPoint& iPoint, const KORMathPlane& iPlane);

// Two planes: 1 when they cut along a line (oLine: unit vector N1 ^ N2 through the point of the
// line nearest the first origin), 2 when they are the same plane, 0 when parallel and distinct.
int Intersect(const KORMathPlane& iPlane1, const KORMathPlane& iPlane2, KORMathLine& oLine);
// A plane and a line: 1 when they meet, with the line parameter and the plane coordinates of the
// meeting point; 0 when the line is parallel to the plane (outputs untouched).
int Intersect(const KORMathPlane& iPlane, const KORMathLine& iLine, double& oLineParam, double& oU, double& oV);

extern const KORMathPlane KORMathOIJ;
extern const KORMathPlane KORMathOJK;
extern const KORMathPlane KORMathOKI;

#endif
