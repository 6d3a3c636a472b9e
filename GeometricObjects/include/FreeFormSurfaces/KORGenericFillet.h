#ifndef KORGenericFillet_h
#define KORGenericFillet_h

#include "KORSurface.h"

class KORMathSetOfPointsND;

extern const IID IID_KORGenericFillet;

// A fillet given by its creation point sets.
class KORGenericFillet : public KORSurface
{
  KORDeclareInterface(KORGenericFillet)

public:
  virtual void GetCreationData(KORMathSetOfPointsND& oParameters, KORMathSetOfPointsND& oValues,
                               KORMathSetOfPointsND& oFirstDerivatives,
                               KORMathSetOfPointsND& oSecondDerivatives) const = 0;
  virtual void GetCenterCurvePoints(const KORSurLimits& iLimits, KORMathSetOfPointsND& oPoints,
                                    double& oValue) const = 0;
  virtual unsigned char AddOnePoint(long iPosition, double iParameter, const double* iPoint,
                                    const double* iFirstDerivative, const double* iSecondDerivative,
                                    long iFirstContactIndex, long iSecondContactIndex, long iCenterIndex,
                                    long iFourthIndex) = 0;
  virtual long GetSurfaceOrientation() const = 0;
  virtual double GetRadiusAtPoint(const KORSurParam& iParam) const = 0;
  virtual unsigned char ExtrapolV(double iValue) = 0;

  // The kind query's answer (see KORGeometryKind.h).
  static constexpr KORGeometryKind Kind = KORGeometryKind::GenericFillet;
  static constexpr bool HasKind(KORGeometryKind iKind) { return iKind == Kind; }
  KORGeometryKind GetGeometryKind() const final { return Kind; }
};

KORDeclareHandler(KORGenericFillet, KORSurface);

#endif
