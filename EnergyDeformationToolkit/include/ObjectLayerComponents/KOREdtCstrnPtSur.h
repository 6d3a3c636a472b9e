#ifndef KOREdtCstrnPtSur_h
#define KOREdtCstrnPtSur_h

#include "KOREnergyDeformableConstraint.h"

#include <memory>

class KORMathDirection;
class KORMathDirection2D;
class KORMathPoint;
class KORMathVector;
class KORSurParam;
class KOREnergyDeformableSurface;

// Point constraint on a deformable surface: position, normal and the two tangents at a surface parameter.
class KOREdtCstrnPtSur : public KOREnergyDeformableConstraint
{
public:
  KOREdtCstrnPtSur(KOREnergyDeformableSurface* model, DS_dmod* dmod);
  ~KOREdtCstrnPtSur() override;

  void SetPoint(KORSurParam& param);
  void ConstrainPosition(KORMathPoint* position);
  void ConstrainNormal(KORMathDirection* normal);
  int IsNormalConstrained() const;
  void ReleaseNormal();
  // which 1: the first tangent (bit 32), any other value the second (bit 2048); the tangent is stored
  // divided by the model's domain scale.
  void ConstrainTangent(int which, KORMathDirection2D& domain_dir, KORMathVector* tangent);
  int IsTangentConstrained(int which) const;
  void ReleaseTangent(int which);

private:
  void CreateDMComponent() override;

  double _domain_pt[2] = {0.0, 0.0};
  std::unique_ptr<double[]> _position;
  std::unique_ptr<double[]> _normal;
  double _domain_dir1[2] = {0.0, 0.0};
  std::unique_ptr<double[]> _tangent1;
  double _domain_dir2[2] = {0.0, 0.0};
  std::unique_ptr<double[]> _tangent2;
};

#endif
