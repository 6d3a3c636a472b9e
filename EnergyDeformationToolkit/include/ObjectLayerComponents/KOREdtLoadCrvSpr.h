#ifndef KOREdtLoadCrvSpr_h
#define KOREdtLoadCrvSpr_h

#include "KOREnergyDeformableLoad.h"

#include <memory>

class KORCrvParam;
class KOREnergyDeformableCurve;
class KORMathPoint;

// Spring from a point of a deformable 3-D curve to a free point (the curve's own point when unset).
class KOREdtLoadCrvSpr : public KOREnergyDeformableLoad
{
public:
  KOREdtLoadCrvSpr(KOREnergyDeformableCurve* model, DS_dmod* dmod);
  ~KOREdtLoadCrvSpr() override;

  void SetSpringEnds(KORCrvParam& param, KORMathPoint* free_point);
  double GetSpringLength() const;

private:
  void CreateDMComponent() override;

  double _param = 0.0;
  std::unique_ptr<double[]> _free_point;
};

#endif
