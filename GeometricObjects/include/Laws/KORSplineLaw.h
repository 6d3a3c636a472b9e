#ifndef KORSplineLaw_h
#define KORSplineLaw_h

#include "KORLaw.h"

extern const IID IID_KORSplineLaw;

// A spline law through constraints (parameter and value), with optional slopes and second derivatives.
class KORSplineLaw : public KORLaw
{
  KORDeclareInterface(KORSplineLaw)

public:
  virtual void GetConstraints(long& oCount, double*& oParameters, double*& oValues) const = 0;
  virtual void GetOneConstraint(long iIndex, double& oParameter, double& oValue) const = 0;
  virtual unsigned char HasSlopeDefined(long iIndex, double& oSlope) const = 0;
  virtual unsigned char HasSecondDerivativeDefined(long iIndex, double& oSecondDerivative) const = 0;
  virtual void SetConstraint(long iIndex, double iParameter, double iValue) = 0;
  virtual void SetParameter(long iIndex, double iParameter) = 0;
  virtual void SetValue(long iIndex, double iValue) = 0;
  virtual void SetSlope(long iIndex, double iSlope) = 0;
  virtual void SetSecondDerivative(long iIndex, double iSecondDerivative) = 0;
  virtual long InsertConstraint(double iParameter, double iValue) = 0;
  virtual void RemoveConstraint(long iIndex) = 0;
  virtual void RemoveSlope(long iIndex) = 0;
  virtual void RemoveSecondDerivative(long iIndex) = 0;
  virtual unsigned char IsClosed() const = 0;
  virtual void SetClosureAttribute(long iClosure) = 0;
};

KORDeclareHandler(KORSplineLaw, KORLaw);

#endif
