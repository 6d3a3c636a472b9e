#ifndef KOREdtLoadPCrvVectSpr_h
#define KOREdtLoadPCrvVectSpr_h

#include "KOREnergyDeformableLoad.h"

#include <memory>

class KORCrvParam;
class KOREnergyDeformableCurve;
class KORMathVector2D;

// Vector spring pulling the tangent of a deformable parameter-plane curve at a parameter towards a target vector.
class KOREdtLoadPCrvVectSpr : public KOREnergyDeformableLoad
{
public:
  KOREdtLoadPCrvVectSpr(KOREnergyDeformableCurve* model, DS_dmod* dmod);
  ~KOREdtLoadPCrvVectSpr() override;

  // The target is stored divided by the model's domain scale.
  void SetParamAndTarget(KORCrvParam& param, KORMathVector2D* target);

private:
  void CreateDMComponent() override;

  double _param = 0.0;
  std::unique_ptr<double[]> _target;
};

#endif
