#ifndef KORDynMassProperties1D_h
#define KORDynMassProperties1D_h

#include "KORCrvParam.h"

// Arc length on a curve, as the dynamically bound curve length hands it out.
class KORDynMassProperties1D
{
public:
  KORDynMassProperties1D() = default;
  KORDynMassProperties1D(const KORDynMassProperties1D&) = delete;
  KORDynMassProperties1D& operator=(const KORDynMassProperties1D&) = delete;
  virtual ~KORDynMassProperties1D() = default;

  // The parameter at the signed arc length iLength from iStart (positive: towards increasing parameters).
  virtual KORCrvParam GetParamFromLength(const KORCrvParam& iStart, const double& iLength) = 0;
  // The arc length from iParam1 to iParam2, signed like the integral between them.
  virtual double GetLengthFromParams(const KORCrvParam& iParam1, const KORCrvParam& iParam2) = 0;
  virtual double GetLength() = 0;
};

#endif
