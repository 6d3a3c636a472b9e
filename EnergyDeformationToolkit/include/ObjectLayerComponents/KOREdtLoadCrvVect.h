#ifndef KOREdtLoadCrvVect_h
#define KOREdtLoadCrvVect_h

#include "KOREnergyDeformableLoad.h"

#include <memory>

class KOREnergyDeformableCurve;
class KORMathDirection;

// Constant force vector on a deformable 3-D curve.
class KOREdtLoadCrvVect : public KOREnergyDeformableLoad
{
public:
  KOREdtLoadCrvVect(KOREnergyDeformableCurve* model, DS_dmod* dmod);
  ~KOREdtLoadCrvVect() override;

  void SetVector(KORMathDirection* vector);

private:
  void CreateDMComponent() override;

  std::unique_ptr<double[]> _vector;
};

#endif
