#ifndef KORMathTransformation2D_h
#define KORMathTransformation2D_h

#include "KORMathConstants.h"
#include "KORMathTransfoType.h"

class KORMathPoint2D;
class KORMathVector2D;

// An affine map of the plane given by six coefficients (a, b, c, d, e, f): u' = a u + c v + e,
// v' = b u + d v + f; the identity is (1, 0, 0, 1, 0, 0), e and f the translations. The product
// T1 * T2 applies T2 first. Predicates as for KORMathTransformation. A declared type (SetType) is
// forgotten when the coefficients change.
class KORMathTransformation2D
{
public:
  KORMathTransformation2D() = default;
  KORMathTransformation2D(double iA, double iB, double iC, double iD, double iE, double iF);
  // The rotation by iAngle (radians, counterclockwise) about iCenter, declared of type iType.
  KORMathTransformation2D(const KORMathPoint2D& iCenter, double iAngle, KORMathTransfoType iType = KORMathTransfoRotation);

  const char* IsA() const;
  int IsAKindOf(const char* iName) const;

  void GetCoef(double oCoef[6]) const;
  void SetCoef(const double iCoef[6]);
  // The map taking each iFrom[k] to iTo[k]; 0 (unchanged) when the source points are collinear.
  int SetFromPoints(const KORMathPoint2D iFrom[3], const KORMathPoint2D iTo[3]);

  double Determinant() const { return _a * _d - _b * _c; }
  bool Inverse(KORMathTransformation2D& oInverse) const;

  bool IsIdentity(double iTolerance = KORSqrtEpsg) const;
  bool IsIsometry(double iTolerance = KORSqrtEpsg) const;
  // A scaling about the origin (no translation); oRatio = 1 when false.
  bool IsScaling(double& oRatio, double iTolerance = KORSqrtEpsg) const;
  // Signed ratio, negative for a mirror similitude; oRatio = 1 when false. A map declared affine
  // (SetType) answers true with ratio sign(det) sqrt|det| unless singular.
  bool IsSimilitude(double& oRatio, double iTolerance = KORSqrtEpsg) const;

  // Declares the type after checking the coefficients against it within iTolerance; a rotation or a
  // similitude is then snapped onto that form. Returns 1 when declared, 0 (nothing changed) when
  // the coefficients contradict the type.
  int SetType(KORMathTransfoType iType, double iTolerance = KOREpsg);
  KORMathTransfoType GetType() const { return _type; }

  KORMathPoint2D Apply(const KORMathPoint2D& iPoint) const;
  // The linear part alone.
  KORMathVector2D Apply(const KORMathVector2D& iVector) const;

  bool operator==(const KORMathTransformation2D& iOther) const;

private:
  double _a = 1.;
  double _b = 0.;
  double _c = 0.;
  double _d = 1.;
  double _e = 0.;
  double _f = 0.;
  KORMathTransfoType _type = KORMathTransfoUndefined;
};

KORMathTransformation2D operator*(const KORMathTransformation2D& iFirst, const KORMathTransformation2D& iSecond);
KORMathPoint2D operator*(const KORMathTransformation2D& iT, const KORMathPoint2D& iPoint);
KORMathVector2D operator*(const KORMathTransformation2D& iT, const KORMathVector2D& iVector);

#endif
