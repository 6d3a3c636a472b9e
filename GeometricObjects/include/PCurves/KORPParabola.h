#ifndef KORPParabola_h
#define KORPParabola_h

#include "KORPCurve.h"

class KORMathAxis2D;
class KORSurface;

extern const IID IID_KORPParabola;

// A parabola of the parameter plane, given by a reference axis system and its focal parameter.
class KORPParabola : public KORPCurve
{
  KORDeclareInterface(KORPParabola)

public:
  // The extremities are two reals.
  virtual void Set(const KORMathAxis2D& iAxis, const double& iFocalParam, const double* iExtremities,
                   KORSurface* iSupport) = 0;
  virtual void GetReferenceAxis(KORMathAxis2D& oAxis) const = 0;
  virtual double GetFocalParam() const = 0;
  virtual void GetExtremities(double& oStart, double& oEnd) const = 0;
  virtual void SetReferenceAxis(const KORMathAxis2D& iAxis) = 0;
  virtual void SetFocalParam(const double& iFocalParam) = 0;
  virtual void SetExtremities(const double& iStart, const double& iEnd) = 0;
};

KORDeclareHandler(KORPParabola, KORPCurve);

#endif
