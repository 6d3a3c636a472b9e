#ifndef KOREdtLoadPCrvAttr_h
#define KOREdtLoadPCrvAttr_h

#include "KOREnergyDeformableLoad.h"

#include <memory>

class KOREnergyDeformableCurve;
class KORSurParam;

// Attractor of a deformable parameter-plane curve towards a (u, v) point, with a distance power.
class KOREdtLoadPCrvAttr : public KOREnergyDeformableLoad
{
public:
  KOREdtLoadPCrvAttr(KOREnergyDeformableCurve* model, DS_dmod* dmod);
  ~KOREdtLoadPCrvAttr() override;

  void SetPoint(KORSurParam* point, int power);
  // The kernel attractor holds the opposite of the gain.
  void SetGain(double gain) override;

private:
  void CreateDMComponent() override;

  int _power = 2;
  std::unique_ptr<double[]> _point;
};

#endif
