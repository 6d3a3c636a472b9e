#ifndef KOREdtLoadSurCrvSpr_h
#define KOREdtLoadSurCrvSpr_h

#include "KOREnergyDeformableLoad.h"

#include <memory>

class DS_pfunc;
class KORCurve;
class KOREnergyDeformableSurface;
class KORPNurbs;

// Curve spring pulling a deformable surface along a parameter-plane curve towards a target curve.
class KOREdtLoadSurCrvSpr : public KOREnergyDeformableLoad
{
public:
  KOREdtLoadSurCrvSpr(KOREnergyDeformableSurface* model, DS_dmod* dmod);
  ~KOREdtLoadSurCrvSpr() override;

  // target: a 3-D NURBS curve, or a parameter-plane NURBS on a NURBS surface (fitted in space); another
  // kind is refused on the diagnostic trace and the previous target kept. A null target: the image of the
  // domain curve.
  void SetSpringEnds(KORPNurbs* domain_curve, KORCurve* target);

private:
  void CreateDMComponent() override;
  void DeleteShape(DS_pfunc*& shape);

  DS_pfunc* _domain_curve = nullptr;
  DS_pfunc* _target_curve = nullptr;
};

#endif
