#ifndef ConstrainedSetOfSurParams_h
#define ConstrainedSetOfSurParams_h

#include "KORListPtrKOREnergyDeformableComponent.h"

class KOREnergyDeformableSurface;
class KORLine;
class KORPCurve;
class KORSetOfSurParams;

// One constrained curve or point set of a reflection line: its surface parameters, the neon whose
// reflection must show there, the gain and the vector springs made for it.
class ConstrainedSetOfSurParams
{
public:
  // owns_params: the parameter set is deleted with this object.
  ConstrainedSetOfSurParams(KORPCurve* pcurve, KORSetOfSurParams* params, int owns_params,
                            KOREnergyDeformableSurface* model, KORLine* neon, double gain);
  ConstrainedSetOfSurParams(const ConstrainedSetOfSurParams&) = delete;
  ConstrainedSetOfSurParams& operator=(const ConstrainedSetOfSurParams&) = delete;
  // Deletes the parameter set when owned; the springs belong to the model.
  ~ConstrainedSetOfSurParams();

  KORPCurve* pcurve;
  KORSetOfSurParams* params;
  int owns_params;
  KORListPtrKOREnergyDeformableComponent components;
  KOREnergyDeformableSurface* model;
  KORLine* neon;
  double gain;
};

#endif
