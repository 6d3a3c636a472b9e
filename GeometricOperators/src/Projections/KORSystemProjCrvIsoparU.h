#ifndef KORSystemProjCrvIsoparU_h
#define KORSystemProjCrvIsoparU_h

#include "Projections/KORSystemProjCrvIsopar.h"

// The curve projected normally onto the line u = w of the surface: the system in (v, t).
class KORSystemProjCrvIsoparU : public KORSystemProjCrvIsopar
{
public:
  KORSystemProjCrvIsoparU(const KORMathFunctionXY* const iSurface[3], const KORMathFunctionX* const iCurve[3],
                          double iU)
    : KORSystemProjCrvIsopar(iSurface, iCurve, iU, FixedParameter::U)
  {
  }
  const char* IsA() const override { return "KORSystemProjCrvIsoparU"; }
};

#endif
