#ifndef KOREdtLoadCrvPress_h
#define KOREdtLoadCrvPress_h

#include "KOREnergyDeformableLoad.h"

#include <memory>

class KORCrvParam;
class KOREnergyDeformableCurve;

// Pressure on a deformable 3-D curve: at a point, over an interval or over the whole curve.
class KOREdtLoadCrvPress : public KOREnergyDeformableLoad
{
public:
  KOREdtLoadCrvPress(KOREnergyDeformableCurve* model, DS_dmod* dmod);
  ~KOREdtLoadCrvPress() override;

  // Null a: the whole curve; a alone: a point; a and b: the interval between them.
  void SetDomain(KORCrvParam* a, KORCrvParam* b);

private:
  void CreateDMComponent() override;

  int _mode = 0;
  double _first = 0.0;
  double _second = 0.0;
};

#endif
