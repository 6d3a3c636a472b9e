#ifndef KORSplineCurve_h
#define KORSplineCurve_h

#include "KORCurve.h"

class KORMathPoint;
class KORMathSetOfPointsND;
class KORMathVector;

extern const IID IID_KORSplineCurve;

// An interpolating spline through points with tangents.
class KORSplineCurve : public KORCurve
{
  KORDeclareInterface(KORSplineCurve)

public:
  virtual long GetNumberOfPoints() const = 0;
  // Deprecated: use GetOnePoint(long, KORMathPoint&).
  virtual KORMathPoint GetOnePoint(long iIndex) const = 0;
  virtual void GetOnePoint(long iIndex, KORMathPoint& oPoint) const = 0;
  // Deprecated: use GetOneTangent(long, KORMathVector&).
  virtual KORMathVector GetOneTangent(long iIndex) const = 0;
  virtual void GetOneTangent(long iIndex, KORMathVector& oTangent) const = 0;
  virtual double GetOneParameter(long iIndex) const = 0;
  virtual void SetOnePoint(long iIndex, const KORMathPoint& iPoint) = 0;
  virtual void SetOneTangent(long iIndex, const KORMathVector& iTangent) = 0;
  virtual void SetOneParameter(long iIndex, const double& iParameter) = 0;
  virtual void Extrapol(const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
                        const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs, long iX,
                        long iY, long iZ) = 0;

  // The kind query's answer (see KORGeometryKind.h).
  static constexpr KORGeometryKind Kind = KORGeometryKind::SplineCurve;
  static constexpr bool HasKind(KORGeometryKind iKind) { return iKind == Kind; }
  KORGeometryKind GetGeometryKind() const final { return Kind; }
};

KORDeclareHandler(KORSplineCurve, KORCurve);

#endif
