#ifndef KORNurbsCurve_h
#define KORNurbsCurve_h

#include "KORCurve.h"

class KORKnotVector;
class KORMathPoint;
class KORMathSetOfPoints;

extern const IID IID_KORNurbsCurve;

// A NURBS curve. Control points and weights are ranked from 1.
class KORNurbsCurve : public KORCurve
{
  KORDeclareInterface(KORNurbsCurve)

public:
  // Deprecated: use GetOneControlPoint(long, KORMathPoint&).
  virtual KORMathPoint GetOneControlPoint(long iIndex) const = 0;
  virtual void GetOneControlPoint(long iIndex, KORMathPoint& oPoint) const = 0;
  virtual void SetOneControlPoint(long iIndex, const KORMathPoint& iPoint) = 0;
  virtual double GetOneWeight(long iIndex) const = 0;
  virtual void SetOneWeight(long iIndex, double iWeight) = 0;
  virtual unsigned char IsRational() const = 0;
  virtual void Set(const KORKnotVector& iKnotVector, const long& iIsRational, const KORMathSetOfPoints& iControlPoints,
                   const double* iWeights) = 0;
  // Replaces the curve's data by data that extend it.
  virtual void Extrapol(const KORKnotVector& iKnotVector, const long& iIsRational,
                        const KORMathSetOfPoints& iControlPoints, const double* iWeights) = 0;
  // The affine map applied to the knots given at creation: knot = coefficient x given + shift.
  virtual void GetOriginalParametrisationDATA(double& oCoefficient, double& oShift) const = 0;

  // The kind query's answer (see KORGeometryKind.h).
  static constexpr KORGeometryKind Kind = KORGeometryKind::NurbsCurve;
  static constexpr bool HasKind(KORGeometryKind iKind) { return iKind == Kind; }
  KORGeometryKind GetGeometryKind() const final { return Kind; }
};

KORDeclareHandler(KORNurbsCurve, KORCurve);

#endif
