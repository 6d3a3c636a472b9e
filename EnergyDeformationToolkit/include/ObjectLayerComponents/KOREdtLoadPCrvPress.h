#ifndef KOREdtLoadPCrvPress_h
#define KOREdtLoadPCrvPress_h

#include "KOREnergyDeformableLoad.h"

#include <memory>

class KORCrvParam;
class KOREnergyDeformableCurve;

// Pressure on a deformable parameter-plane curve: at a point, over an interval or over the whole curve.
class KOREdtLoadPCrvPress : public KOREnergyDeformableLoad
{
public:
  KOREdtLoadPCrvPress(KOREnergyDeformableCurve* model, DS_dmod* dmod);
  ~KOREdtLoadPCrvPress() override;

  // Null a: the whole curve; a alone: a point; a and b: the interval between them.
  void SetDomain(KORCrvParam* a, KORCrvParam* b);

private:
  void CreateDMComponent() override;

  int _mode = 0;
  double _first = 0.0;
  double _second = 0.0;
};

#endif
