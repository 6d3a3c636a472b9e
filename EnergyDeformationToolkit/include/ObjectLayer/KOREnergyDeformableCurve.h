#ifndef KOREnergyDeformableCurve_h
#define KOREnergyDeformableCurve_h

#include "KOREnergyDeformableModel.h"

class KORCrvParam;
class KORCurve;
class KORNurbsCurve;
class KORPNurbs;

// Deformable model of a 3-D NURBS curve or of a NURBS curve in a surface's parameter plane (a 2-D image).
// The caller's curve is not owned: the solved shape is written into it.
class KOREnergyDeformableCurve : public KOREnergyDeformableModel
{
public:
  explicit KOREnergyDeformableCurve(KORNurbsCurve* curve);
  explicit KOREnergyDeformableCurve(KORPNurbs* curve);

  void InitializePropertiesAsAChild(KOREnergyDeformableModel* parent, int patch_tag) override;
  // 3-D curve: 0, 4, 7, 10, 13, 16; parameter-plane curve: 1, 5, 8, 11, 14, 17; else null.
  KOREnergyDeformableComponent* CreateComponent(KOREdtTypes type) override;
  void UpdateGeometry() override;

  // A child patch over the parameter interval; null when the kernel refuses it.
  KOREnergyDeformableCurve* CreateChild(KORCrvParam& low, KORCrvParam& high, int refinement);

  double GetAlpha() const;
  void SetAlpha(double alpha);
  double GetBeta() const;
  void SetBeta(double beta);

private:
  KOREnergyDeformableCurve() = default;
  void Create(KORCurve* curve);
  // 3 for a model of a 3-D curve, 2 for a parameter-plane curve.
  int ImageDimension() const;
};

#endif
