#ifndef KOREdtLoadPCrvVect_h
#define KOREdtLoadPCrvVect_h

#include "KOREnergyDeformableLoad.h"

#include <memory>

class KOREnergyDeformableCurve;
class KORMathDirection2D;

// Constant force vector on a deformable parameter-plane curve.
class KOREdtLoadPCrvVect : public KOREnergyDeformableLoad
{
public:
  KOREdtLoadPCrvVect(KOREnergyDeformableCurve* model, DS_dmod* dmod);
  ~KOREdtLoadPCrvVect() override;

  void SetVector(KORMathDirection2D* vector);

private:
  void CreateDMComponent() override;

  std::unique_ptr<double[]> _vector;
};

#endif
