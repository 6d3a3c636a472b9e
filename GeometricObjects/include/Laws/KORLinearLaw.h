#ifndef KORLinearLaw_h
#define KORLinearLaw_h

#include "KORLaw.h"

extern const IID IID_KORLinearLaw;

// A linear law.
class KORLinearLaw : public KORLaw
{
  KORDeclareInterface(KORLinearLaw)

public:
  virtual void GetLawEquation(double& oSlope, double& oIntercept) const = 0;
  virtual void GetLimitConstraints(double& oStartParameter, double& oStartValue, double& oEndParameter,
                                   double& oEndValue) const = 0;
  virtual void SetLawEquation(double iSlope, double iIntercept) = 0;
  virtual void SetLimitConstraints(double iStartParameter, double iStartValue, double iEndParameter,
                                   double iEndValue) = 0;
};

KORDeclareHandler(KORLinearLaw, KORLaw);

#endif
