#ifndef KOREdtLoadSurSpr_h
#define KOREdtLoadSurSpr_h

#include "KOREnergyDeformableLoad.h"

#include <memory>

class KOREnergyDeformableSurface;
class KORMathPoint;
class KORSurParam;

// Spring from a point of a deformable surface to a free point (the surface's own point when unset).
class KOREdtLoadSurSpr : public KOREnergyDeformableLoad
{
public:
  KOREdtLoadSurSpr(KOREnergyDeformableSurface* model, DS_dmod* dmod);
  ~KOREdtLoadSurSpr() override;

  void SetSpringEnds(KORSurParam& param, KORMathPoint* free_point);
  double GetSpringLength() const;

private:
  void CreateDMComponent() override;

  double _domain_pt[2] = {0.0, 0.0};
  std::unique_ptr<double[]> _free_point;
};

#endif
