#ifndef KOREdtLoadSurVect_h
#define KOREdtLoadSurVect_h

#include "KOREnergyDeformableLoad.h"

#include <memory>

class KOREnergyDeformableSurface;
class KORMathDirection;

// Constant force vector on a deformable surface.
class KOREdtLoadSurVect : public KOREnergyDeformableLoad
{
public:
  KOREdtLoadSurVect(KOREnergyDeformableSurface* model, DS_dmod* dmod);
  ~KOREdtLoadSurVect() override;

  void SetVector(KORMathDirection* vector);

private:
  void CreateDMComponent() override;

  std::unique_ptr<double[]> _vector;
};

#endif
