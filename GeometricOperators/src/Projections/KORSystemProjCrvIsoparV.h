#ifndef KORSystemProjCrvIsoparV_h
#define KORSystemProjCrvIsoparV_h

#include "Projections/KORSystemProjCrvIsopar.h"

// The curve projected normally onto the line v = w of the surface: the system in (u, t).
class KORSystemProjCrvIsoparV : public KORSystemProjCrvIsopar
{
public:
  KORSystemProjCrvIsoparV(const KORMathFunctionXY* const iSurface[3], const KORMathFunctionX* const iCurve[3],
                          double iV)
    : KORSystemProjCrvIsopar(iSurface, iCurve, iV, FixedParameter::V)
  {
  }
  const char* IsA() const override { return "KORSystemProjCrvIsoparV"; }
};

#endif
