#ifndef KORPHyperbola_h
#define KORPHyperbola_h

#include "KORPCurve.h"

class KORMathAxis2D;
class KORSurface;

extern const IID IID_KORPHyperbola;

// A hyperbola of the parameter plane, given by a reference axis system and its canonical parameters.
class KORPHyperbola : public KORPCurve
{
  KORDeclareInterface(KORPHyperbola)

public:
  // The extremities are two reals.
  virtual void Set(const KORMathAxis2D& iAxis, const double& iA, const double& iB, const double* iExtremities,
                   KORSurface* iSupport) = 0;
  virtual void GetReferenceAxis(KORMathAxis2D& oAxis) const = 0;
  virtual void GetCanonicalParams(double& oA, double& oB) const = 0;
  virtual void GetExtremities(double& oStart, double& oEnd) const = 0;
  virtual void SetReferenceAxis(const KORMathAxis2D& iAxis) = 0;
  virtual void SetCanonicalParams(const double& iA, const double& iB) = 0;
  virtual void SetExtremities(const double& iStart, const double& iEnd) = 0;
};

KORDeclareHandler(KORPHyperbola, KORPCurve);

#endif
