#ifndef KORMathTorusForm_h
#define KORMathTorusForm_h

#include "KORMathAxis.h"
#include "KORMathPoint.h"
#include "KORMathTorusImplicit.h"
#include "KORMathTorusTerms.h"
#include "KORMathVector.h"

// The closed form of a torus about the third direction K of an axis (O, I, J, K):
// S(u, v) = O + (R + r cos(p)) D + r sin(p) K with D = cos(t) I + sin(t) J, t = a u and p = b v, where
// R and r are the major and minor radii and a and b the inverses of the parameter scales. Its
// derivatives, its normal and the inverse map.
class KORMathTorusForm
{
public:
  KORMathTorusForm(const KORMathAxis& iAxis, double iMajorRadius, double iMinorRadius, double iInverseUScale,
                   double iInverseVScale);

  KORMathPoint EvalPoint(double iU, double iV) const;
  void EvalFirstDeriv(double iU, double iV, KORMathVector& oDu, KORMathVector& oDv) const;
  void EvalSecondDeriv(double iU, double iV, KORMathVector& oDuu, KORMathVector& oDuv, KORMathVector& oDvv) const;
  void EvalThirdDeriv(double iU, double iV, KORMathVector& oDuuu, KORMathVector& oDuuv, KORMathVector& oDuvv,
                      KORMathVector& oDvvv) const;
  // cos(p) D + sin(p) K: the unit normal of a right-handed axis.
  KORMathVector EvalNormal(double iU, double iV) const;

  // Where a point lies: on the axis (its major angle is any), on the circle of centres (its minor
  // angle is any) or elsewhere.
  enum class Place
  {
    OnAxis,
    OnCentres,
    Regular
  };
  // The angles (t, p) of a point, each in (-pi, pi]: t undefined (0) on the axis, p undefined (0) on
  // the circle of centres. On the axis p is that of the nearer meridian point (-R, z).
  Place Invert(const KORMathPoint& iPoint, double& oTheta, double& oPhi) const;

  // D, E = -sin(t) I + cos(t) J, rho = R + r cos(p), r sin(p) and r cos(p) at (u, v).
  using Frame = KORMathTorusTerms<KORMathVector>::At;
  Frame FrameAt(double iU, double iV) const { return _terms.ValuesAt(iU, iV); }

  // Its formulas, the origin taken from the point 0.
  const KORMathTorusTerms<KORMathVector>& GetTerms() const { return _terms; }
  // The implicit form.
  KORMathTorusImplicit GetImplicit() const
  {
    return KORMathTorusImplicit(KORMathPoint() + _terms.o, _terms.k, _terms.majorRadius, _terms.minorRadius);
  }

private:
  KORMathTorusTerms<KORMathVector> _terms;
};

#endif
