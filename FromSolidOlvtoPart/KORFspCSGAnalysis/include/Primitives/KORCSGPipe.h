#ifndef KORCSGPipe_h
#define KORCSGPipe_h

#include "KORCSGSweep.h"

// A legacy pipe: a circle of constant radius swept along a centre curve of legacy curves, rebuilt as
// a sweep whose profile circle sits across the centre curve's free end.
class KORCSGPipe : public KORCSGSweep
{
  KORDeclareClass

public:
  KORCSGPipe(int iJele, KORCSGSolid* iSolid);
  ~KORCSGPipe() override;

  void InitInternalValues() override;
  KORISketch_var CreateSketch() override;
  KORISpecObject_var CreateCenterCrv() override;

  double GetRadius() const { return _radius; }

private:
  // The plane the centre curve's sketch is drawn on, from the centre elements' ends: through the
  // reference element's start; between composite curves, the plane the last one gives.
  KORMathPlane CenterPlane(const int* iCentre, int iCount);

  double _radius = 0.0;
};

// 1 when the legacy pipe is rebuilt as a sweep, 0 when it is carried as a datum.
int KORCSGPipeSpec(KORCSGSolid* iSolid, int iJele);

#endif
