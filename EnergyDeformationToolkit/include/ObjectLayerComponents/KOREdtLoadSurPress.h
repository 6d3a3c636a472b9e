#ifndef KOREdtLoadSurPress_h
#define KOREdtLoadSurPress_h

#include "KOREnergyDeformableLoad.h"

#include <memory>

class KOREnergyDeformableSurface;
class KORSurParam;

// Pressure on a deformable surface: at a point or over a parameter rectangle (the whole surface by default).
class KOREdtLoadSurPress : public KOREnergyDeformableLoad
{
public:
  KOREdtLoadSurPress(KOREnergyDeformableSurface* model, DS_dmod* dmod);
  ~KOREdtLoadSurPress() override;

  // a alone: a point; a and b: the rectangle between them; null a: the whole surface.
  void SetDomain(KORSurParam* a, KORSurParam* b);

private:
  void CreateDMComponent() override;

  std::unique_ptr<double[]> _first;
  std::unique_ptr<double[]> _second;
};

#endif
