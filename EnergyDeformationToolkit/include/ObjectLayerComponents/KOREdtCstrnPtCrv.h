#ifndef KOREdtCstrnPtCrv_h
#define KOREdtCstrnPtCrv_h

#include "KOREnergyDeformableConstraint.h"

#include <memory>

class KORCrvParam;
class KORMathPoint;
class KORMathVector;
class KOREnergyDeformableCurve;

// Point constraint on a deformable 3-D curve: position and tangent at a curve parameter.
class KOREdtCstrnPtCrv : public KOREnergyDeformableConstraint
{
public:
  KOREdtCstrnPtCrv(KOREnergyDeformableCurve* model, DS_dmod* dmod);
  ~KOREdtCstrnPtCrv() override;

  void SetPoint(KORCrvParam& param);
  void SetPoint(KORCrvParam* param);
  // A null position frees the target but keeps the position bit.
  void ConstrainPosition(KORMathPoint* position);
  // The tangent is stored divided by the model's domain scale.
  void ConstrainTangent(KORMathVector* tangent, double gain);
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
