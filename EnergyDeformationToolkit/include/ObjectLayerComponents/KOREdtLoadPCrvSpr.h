#ifndef KOREdtLoadPCrvSpr_h
#define KOREdtLoadPCrvSpr_h

#include "KOREnergyDeformableLoad.h"

#include <memory>

class KORCrvParam;
class KOREnergyDeformableCurve;
class KORSurParam;

// Spring from a point of a deformable parameter-plane curve to a free (u, v) point.
class KOREdtLoadPCrvSpr : public KOREnergyDeformableLoad
{
public:
  KOREdtLoadPCrvSpr(KOREnergyDeformableCurve* model, DS_dmod* dmod);
  ~KOREdtLoadPCrvSpr() override;

  void SetSpringEnds(KORCrvParam& param, KORSurParam* free_point);
  double GetSpringLength() const;

private:
  void CreateDMComponent() override;

  double _param = 0.0;
  std::unique_ptr<double[]> _free_point;
};

#endif
