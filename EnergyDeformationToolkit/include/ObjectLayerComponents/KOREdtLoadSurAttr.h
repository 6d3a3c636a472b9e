#ifndef KOREdtLoadSurAttr_h
#define KOREdtLoadSurAttr_h

#include "KOREnergyDeformableLoad.h"

#include <memory>

class KOREnergyDeformableSurface;
class KORMathPoint;

// Attractor of a deformable surface towards a point, with a distance power.
class KOREdtLoadSurAttr : public KOREnergyDeformableLoad
{
public:
  KOREdtLoadSurAttr(KOREnergyDeformableSurface* model, DS_dmod* dmod);
  ~KOREdtLoadSurAttr() override;

  void SetPoint(KORMathPoint* point, int power);
  // The kernel attractor holds the opposite of the gain.
  void SetGain(double gain) override;

private:
  void CreateDMComponent() override;

  int _power = 2;
  std::unique_ptr<double[]> _point;
};

#endif
