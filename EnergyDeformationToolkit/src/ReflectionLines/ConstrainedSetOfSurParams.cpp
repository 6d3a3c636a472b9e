#include "ConstrainedSetOfSurParams.h"

#include "KORSetOfSurParams.h"

ConstrainedSetOfSurParams::ConstrainedSetOfSurParams(KORPCurve* iPCurve, KORSetOfSurParams* iParams, int iOwnsParams,
                                                     KOREnergyDeformableSurface* iModel, KORLine* iNeon,
                                                     double iGain)
  : pcurve(iPCurve), params(iParams), owns_params(iOwnsParams), model(iModel), neon(iNeon), gain(iGain)
{
}

ConstrainedSetOfSurParams::~ConstrainedSetOfSurParams()
{
  if (owns_params)
    delete params;
}
