#ifndef KORPNurbs_h
#define KORPNurbs_h

#include "KORPCurve.h"

class KORKnotVector;
class KORSurParam;
class KORSurface;

extern const IID IID_KORPNurbs;

// A NURBS curve of the parameter plane: its control points are surface parameters, given as (u, v)
// pairs of reals. Control points and weights are ranked from 1.
class KORPNurbs : public KORPCurve
{
  KORDeclareInterface(KORPNurbs)

public:
  virtual long GetNumberOfControlPoints() const = 0;
  virtual KORSurParam GetOneControlPoint(long iIndex) const = 0;
  virtual void GetOneControlPoint(long iIndex, KORSurParam& oPoint) const = 0;
  virtual void SetOneControlPoint(long iIndex, const KORSurParam& iPoint) = 0;
  virtual double GetOneWeight(long iIndex) const = 0;
  virtual void SetOneWeight(long iIndex, double iWeight) = 0;
  virtual unsigned char IsRational() const = 0;
  virtual void Set(KORKnotVector& iKnotVector, const long& iIsRational, const double* iControlPoints,
                   const double* iWeights, KORSurface* iSupport) = 0;
  // Replaces the curve's data by data that extend it.
  virtual void Extrapol(KORKnotVector& iKnotVector, const long& iIsRational, const double* iControlPoints,
                        const double* iWeights) = 0;
  // The affine map applied to the knots given at creation: knot = coefficient x given + shift.
  virtual void GetOriginalParametrisationDATA(double& oCoefficient, double& oShift) const = 0;

  // The kind query's answer (see KORGeometryKind.h).
  static constexpr KORGeometryKind Kind = KORGeometryKind::PNurbs;
  static constexpr bool HasKind(KORGeometryKind iKind) { return iKind == Kind; }
  KORGeometryKind GetGeometryKind() const final { return Kind; }
};

KORDeclareHandler(KORPNurbs, KORPCurve);

#endif
