#ifndef KOREdtLoadSurVectSpr_h
#define KOREdtLoadSurVectSpr_h

#include "KOREnergyDeformableLoad.h"

#include <memory>

class KOREnergyDeformableSurface;
class KORMathVector;
class KORSurParam;

// Vector spring pulling the normal or a tangent of a deformable surface at a point towards a target vector.
class KOREdtLoadSurVectSpr : public KOREnergyDeformableLoad
{
public:
  KOREdtLoadSurVectSpr(KOREnergyDeformableSurface* model, DS_dmod* dmod);
  ~KOREdtLoadSurVectSpr() override;

  // 0 the normal, 1 the first tangent, 2 the second tangent.
  using Behavior = int;
  // A tangent target is stored divided by the model's domain scale, a normal target as given.
  void SetParamAndTarget(KORSurParam& param, Behavior behavior, KORMathVector* target);

private:
  void CreateDMComponent() override;

  double _domain_pt[2] = {0.0, 0.0};
  std::unique_ptr<double[]> _target;
  Behavior _behavior = 0;
};

#endif
