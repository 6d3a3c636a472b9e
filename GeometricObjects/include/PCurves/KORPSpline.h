#ifndef KORPSpline_h
#define KORPSpline_h

#include "KORPCurve.h"

class KORMathSetOfPointsND;
class KORMathVector2D;
class KORSurParam;

extern const IID IID_KORPSpline;

// An interpolating spline of the parameter plane through points with tangents and second derivatives.
class KORPSpline : public KORPCurve
{
  KORDeclareInterface(KORPSpline)

public:
  virtual long GetNumberOfPoints() const = 0;
  virtual void GetOnePoint(long iIndex, KORSurParam& oPoint) const = 0;
  virtual KORSurParam GetOnePoint(long iIndex) const = 0;
  virtual void GetOneTangent(long iIndex, KORMathVector2D& oTangent) const = 0;
  // Deprecated: use GetOneTangent(long, KORMathVector2D&).
  virtual KORMathVector2D GetOneTangent(long iIndex) const = 0;
  virtual void GetOneSecondDerivative(long iIndex, KORMathVector2D& oSecondDeriv) const = 0;
  virtual double GetOneParameter(long iIndex) const = 0;
  virtual void SetOnePoint(long iIndex, const KORSurParam& iPoint) = 0;
  virtual void SetOneTangent(long iIndex, const KORMathVector2D& iTangent) = 0;
  virtual void SetOneSecondDerivative(long iIndex, const KORMathVector2D& iSecondDeriv) = 0;
  virtual void SetOneParameter(long iIndex, const double& iParameter) = 0;
  // Inserts a point; 0 when refused.
  virtual unsigned char AddOnePoint(long iIndex, double iParameter, const double* iPoint, const double* iFirstDeriv,
                                    const double* iSecondDeriv, long iU, long iV) = 0;
  virtual long GetDegree() const = 0;
  virtual void Extrapol(const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
                        const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs, long iU,
                        long iV) = 0;

  // The kind query's answer (see KORGeometryKind.h).
  static constexpr KORGeometryKind Kind = KORGeometryKind::PSpline;
  static constexpr bool HasKind(KORGeometryKind iKind) { return iKind == Kind; }
  KORGeometryKind GetGeometryKind() const final { return Kind; }
};

KORDeclareHandler(KORPSpline, KORPCurve);

#endif
