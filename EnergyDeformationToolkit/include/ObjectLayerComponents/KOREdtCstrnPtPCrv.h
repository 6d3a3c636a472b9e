#ifndef KOREdtCstrnPtPCrv_h
#define KOREdtCstrnPtPCrv_h

#include "KOREnergyDeformableConstraint.h"

#include <memory>

class KORCrvParam;
class KORMathVector2D;
class KORSurParam;
class KOREnergyDeformableCurve;

// Point constraint on a deformable curve of a parameter plane: (u, v) position and tangent at a curve
// parameter.
class KOREdtCstrnPtPCrv : public KOREnergyDeformableConstraint
{
public:
  KOREdtCstrnPtPCrv(KOREnergyDeformableCurve* model, DS_dmod* dmod);
  ~KOREdtCstrnPtPCrv() override;

  void SetPoint(KORCrvParam& param);
  void SetPoint(KORCrvParam* param);
  void ConstrainPosition(KORSurParam* position);
  void ConstrainTangent(KORMathVector2D* tangent, double gain);
  int IsTangentConstrained() const;
  void ReleaseTangent();

private:
  void CreateDMComponent() override;

  double _tang_gain = 1.0;
  double _param = 0.0;
  std::unique_ptr<double[]> _position;
  std::unique_ptr<double[]> _tangent;
};

#endif
