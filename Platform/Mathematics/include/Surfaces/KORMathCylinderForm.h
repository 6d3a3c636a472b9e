#ifndef KORMathCylinderForm_h
#define KORMathCylinderForm_h

#include "KORMathCylinderImplicit.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

// The closed form of a circular cylinder: S(u, v) = C + R cos(t) U + R sin(t) V + b v W with
// t = a u / R and W = U ^ V, where U and V are unit and orthogonal, R is the radius and a and b are
// the lengths of one unit of u and of v. Its derivatives, its outward normal and the inverse map.
class KORMathCylinderForm
{
public:
  KORMathCylinderForm(const KORMathPoint& iCentre, const KORMathVector& iU, const KORMathVector& iV, double iRadius,
                      double iUnitU, double iUnitV);

  const KORMathVector& GetAxis() const { return _w; }
  // The angle t of a value of u.
  double Angle(double iU) const { return iU * _unitU / _radius; }

  KORMathPoint EvalPoint(double iU, double iV) const;
  void EvalFirstDeriv(double iU, KORMathVector& oDu, KORMathVector& oDv) const;
  void EvalSecondDeriv(double iU, KORMathVector& oDuu, KORMathVector& oDuv, KORMathVector& oDvv) const;
  void EvalThirdDeriv(double iU, KORMathVector& oDuuu, KORMathVector& oDuuv, KORMathVector& oDuvv,
                      KORMathVector& oDvvv) const;
  // The unit radial direction cos(t) U + sin(t) V.
  KORMathVector EvalNormal(double iU) const;
  // The parameters of the foot of a point on the cylinder: u of the angle in (-pi, pi], v along the
  // axis.
  void Invert(const KORMathPoint& iPoint, double& oU, double& oV) const;

  // Coordinate m of the point as a sum of a function of u and one of v:
  // cosine cos(k u) + sine sin(k u) + constant, plus axial v, with k = a / R.
  struct Coordinate
  {
    double cosine;
    double sine;
    double constant;
    double k;
    double axial;
  };
  Coordinate GetCoordinate(int iM) const;
  // The implicit form, of axis (C, W).
  KORMathCylinderImplicit GetImplicit() const { return KORMathCylinderImplicit(_centre, _w, _radius); }

private:
  KORMathPoint _centre;
  KORMathVector _u;
  KORMathVector _v;
  KORMathVector _w;
  double _radius;
  double _unitU;
  double _unitV;
};

#endif
