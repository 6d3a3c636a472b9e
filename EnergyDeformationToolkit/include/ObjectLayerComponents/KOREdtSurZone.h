#ifndef KOREdtSurZone_h
#define KOREdtSurZone_h

#include "KOREnergyDeformableComponent.h"

class KORSurParam;
class KOREnergyDeformableSurface;

// Area constraint over a rectangle of a deformable surface's parameter plane: the rectangle is held, or with
// the free-area flag the rest of the surface is.
class KOREdtSurZone : public KOREnergyDeformableComponent
{
public:
  KOREdtSurZone(KOREnergyDeformableSurface* model, DS_dmod* dmod);
  ~KOREdtSurZone() override;

  void SetActivity(int activity) override;
  void SetDomain(KORSurParam& first, KORSurParam& second, int free_area);
  void ToggleFreeArea();

private:
  void CreateDMComponent() override;

  int _free_area = 0;
  double _first[2] = {0.0, 0.0};
  double _second[2] = {0.0, 0.0};
};

#endif
