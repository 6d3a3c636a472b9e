#ifndef KOREdtLoadCrvVectSpr_h
#define KOREdtLoadCrvVectSpr_h

#include "KOREnergyDeformableLoad.h"

#include <memory>

class KORCrvParam;
class KOREnergyDeformableCurve;
class KORMathVector;

// Vector spring pulling the tangent of a deformable 3-D curve at a parameter towards a target vector.
class KOREdtLoadCrvVectSpr : public KOREnergyDeformableLoad
{
public:
  KOREdtLoadCrvVectSpr(KOREnergyDeformableCurve* model, DS_dmod* dmod);
  ~KOREdtLoadCrvVectSpr() override;

  // The target is stored divided by the model's domain scale.
  void SetParamAndTarget(KORCrvParam& param, KORMathVector* target);

private:
  void CreateDMComponent() override;

  double _param = 0.0;
  std::unique_ptr<double[]> _target;
};

#endif
