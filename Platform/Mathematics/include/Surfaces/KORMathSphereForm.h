#ifndef KORMathSphereForm_h
#define KORMathSphereForm_h

#include "KORMathPoint.h"
#include "KORMathSphereImplicit.h"
#include "KORMathSphereTerms.h"
#include "KORMathVector.h"

// The closed form of a sphere: S(u, v) = C + cos(p) (cos(t) A + sin(t) B) + sin(p) W with t = u / s
// and p = v / s, where A, B and W are orthogonal vectors of the sphere's radius and s is the length
// of one unit of u and v; R is the radius. Its derivatives, its outward normal and the inverse map.
class KORMathSphereForm
{
public:
  KORMathSphereForm(const KORMathPoint& iCentre, const KORMathVector& iA, const KORMathVector& iB,
                    const KORMathVector& iW, double iRadius, double iUnit);

  KORMathPoint EvalPoint(double iU, double iV) const;
  void EvalFirstDeriv(double iU, double iV, KORMathVector& oDu, KORMathVector& oDv) const;
  void EvalSecondDeriv(double iU, double iV, KORMathVector& oDuu, KORMathVector& oDuv, KORMathVector& oDvv) const;
  void EvalThirdDeriv(double iU, double iV, KORMathVector& oDuuu, KORMathVector& oDuuv, KORMathVector& oDuvv,
                      KORMathVector& oDvvv) const;
  // The radial vector (of the radius' length); W or -W at the poles (|p -/+ pi/2| < KOREpsilon).
  KORMathVector EvalNormal(double iU, double iV) const;
  // The angles (t, p) of a point other than the centre, t in (-pi, pi] and p in [-pi/2, pi/2]; false
  // at a pole, where t is 0.
  bool Invert(const KORMathPoint& iPoint, double& oTheta, double& oPhi) const;

  // Its formulas, the centre taken from the origin.
  const KORMathSphereTerms<KORMathVector>& GetTerms() const { return _terms; }
  // The implicit form.
  KORMathSphereImplicit GetImplicit() const { return KORMathSphereImplicit(KORMathPoint() + _terms.c, _radius); }

private:
  KORMathSphereTerms<KORMathVector> _terms;
  double _radius;
  double _unit;
};

#endif
