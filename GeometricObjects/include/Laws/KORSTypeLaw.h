#ifndef KORSTypeLaw_h
#define KORSTypeLaw_h

#include "KORLaw.h"

extern const IID IID_KORSTypeLaw;

// An S-type law between two limit values.
class KORSTypeLaw : public KORLaw
{
  KORDeclareInterface(KORSTypeLaw)

public:
  virtual void GetLimitConstraints(double& oStartParameter, double& oStartValue, double& oEndParameter,
                                   double& oEndValue) const = 0;
  virtual void GetLimitNullDerivOrder(long& oStartOrder, long& oEndOrder) const = 0;
  virtual void SetLimitConstraints(double iStartParameter, double iStartValue, double iEndParameter,
                                   double iEndValue) = 0;
  virtual void SetLimitNullDerivOrder(long iStartOrder, long iEndOrder) = 0;
};

KORDeclareHandler(KORSTypeLaw, KORLaw);

#endif
