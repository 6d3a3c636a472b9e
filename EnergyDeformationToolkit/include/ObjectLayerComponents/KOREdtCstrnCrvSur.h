#ifndef KOREdtCstrnCrvSur_h
#define KOREdtCstrnCrvSur_h

#include "KOREnergyDeformableConstraint.h"

#include <memory>

class DS_pfunc;
class KORPCurve;
class KOREnergyDeformableSurface;
struct CBTrueEdgeData;

// Curve constraint on a deformable surface along a curve of its parameter plane: a parameter-plane NURBS
// becomes a kernel curve, any other curve is evaluated through the modeler (a true edge).
class KOREdtCstrnCrvSur : public KOREnergyDeformableConstraint
{
public:
  KOREdtCstrnCrvSur(KOREnergyDeformableSurface* model, DS_dmod* dmod);
  ~KOREdtCstrnCrvSur() override;

  void SetCurve(KORPCurve* curve);
  void ConstrainPosition();
  void ConstrainTangent(double gain);
  int IsTangentConstrained() const;
  void ReleaseTangent();

private:
  void CreateDMComponent() override;
  void FreeCurve();

  double _tang_gain = 1.0;
  DS_pfunc* _shape = nullptr;
  std::unique_ptr<CBTrueEdgeData> _record;
};

#endif
