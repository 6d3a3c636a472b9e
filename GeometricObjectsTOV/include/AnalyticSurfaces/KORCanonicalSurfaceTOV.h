#ifndef KORCanonicalSurfaceTOV_h
#define KORCanonicalSurfaceTOV_h

#include "KORSurParamRefMonoPatch.h"
#include "KORSurfaceTOV.h"

// Base of the one-patch analytic surfaces (plane, cylinder, cone, sphere, torus): one patch, numbered
// (1, 1), whose global parameters are its local ones (a mono-patch reference held by value), and
// whose patch equations are also its global equations.
class KORCanonicalSurfaceTOV : public KORSurfaceTOV
{
  KORDeclareTOVMetaClass

public:
  ~KORCanonicalSurfaceTOV() override;

  // (1, 1).
  void GetNumberOfComponent(long& oNbPatchesU, long& oNbPatchesV) const override;
  using KORSurfaceTOV::GetNumberOfComponent;
  // The member mono-patch reference.
  const KORSurParamReference* GetParamReference() const override;
  // Patch (1, 1) only (input error 0x20006): the maximum limits.
  void GetInternalMaxLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const override;
  using KORSurfaceTOV::GetInternalMaxLimits;
  // Offsets 0, one patch in each direction, no auxiliary function.
  void GetEquationsSize(long& oOffsetU, long& oNbU, long& oOffsetV, long& oNbV, long& oNbAux) const override;
  // The equations of patch (1, 1); nothing is stored in the global slots.
  void GetGlobalEquation(const KORMathFunctionXY*& oX, const KORMathFunctionXY*& oY,
                         const KORMathFunctionXY*& oZ) const override;
  // 1.
  unsigned char HasImplicitEquation() const override;
  // 1 for the iso-parameters 1 and 2.
  unsigned char HasMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const override;

protected:
  KORCanonicalSurfaceTOV();
  KORCanonicalSurfaceTOV(const KORCanonicalSurfaceTOV& iOther);
  KORCanonicalSurfaceTOV& operator=(const KORCanonicalSurfaceTOV& iOther);

  // A parameter or limits on the member reference, patch 1 in both directions.
  KORSurParam MakeParam(double iU, double iV) const;
  KORSurLimits MakeLimits(double iUMin, double iVMin, double iUMax, double iVMax) const;

private:
  KORSurParamRefMonoPatch _reference;
};

#endif
