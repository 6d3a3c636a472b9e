#ifndef KOREdtLoadCrvAttr_h
#define KOREdtLoadCrvAttr_h

#include "KOREnergyDeformableLoad.h"

#include <memory>

class KOREnergyDeformableCurve;
class KORMathPoint;

// Attractor of a deformable 3-D curve towards a point, with a distance power.
class KOREdtLoadCrvAttr : public KOREnergyDeformableLoad
{
public:
  KOREdtLoadCrvAttr(KOREnergyDeformableCurve* model, DS_dmod* dmod);
  ~KOREdtLoadCrvAttr() override;

  void SetPoint(KORMathPoint* point, int power);
  // The kernel attractor holds the opposite of the gain.
  void SetGain(double gain) override;

private:
  void CreateDMComponent() override;

  int _power = 2;
  std::unique_ptr<double[]> _point;
};

#endif
