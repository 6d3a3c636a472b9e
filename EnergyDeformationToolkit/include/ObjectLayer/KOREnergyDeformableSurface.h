#ifndef KOREnergyDeformableSurface_h
#define KOREnergyDeformableSurface_h

#include "KOREnergyDeformableModel.h"

class KOREdtLinkSurSur;
class KOREdtSurZone;
class KORNurbsSurface;
class KORPCurve;
class KORPNurbs;
class KORSurParam;

// Deformable model of a NURBS surface. A root surface also holds the links that join it to other root
// surfaces (shared with the other surface) and its zones. The caller's surface is written in place.
class KOREnergyDeformableSurface : public KOREnergyDeformableModel
{
public:
  explicit KOREnergyDeformableSurface(KORNurbsSurface* surface);
  ~KOREnergyDeformableSurface() override;

  // 2, 3, 6, 9, 12, 15, 18, 19; else null.
  KOREnergyDeformableComponent* CreateComponent(KOREdtTypes type) override;
  void UpdateGeometry() override;
  // Links and zones are taken out of their lists and deleted too.
  void RemoveComponent(KOREnergyDeformableComponent* component) override;
  // The model's solve, then the siblings' geometry is written back too.
  int Solve() override;

  // A child patch over the parameter rectangle bounded by the seams; null when the kernel refuses it.
  KOREnergyDeformableSurface* CreateChild(KORSurParam& low, KORSurParam& high, int seam_count, KORPNurbs** seams,
                                          int refinement);
  using KOREnergyDeformableModel::InitializePropertiesAsAChild;
  void InitializePropertiesAsAChild(KOREnergyDeformableModel* parent, int patch_tag, int seam_count);

  void GetAlpha(double& au, double& av, double& atheta) const;
  void SetAlpha(double au, double av, double atheta);
  void GetBeta(double& bu, double& bv, double& btheta) const;
  void SetBeta(double bu, double bv, double btheta);

  // Joins this surface along curve to other along other_curve; null when either surface is a child.
  KOREdtLinkSurSur* CreateLinkWith(KOREnergyDeformableSurface* other, KORPCurve* curve, KORPCurve* other_curve);
  KOREdtSurZone* CreateZone();
  int GetNbOfZones() const;
  KOREdtSurZone* GetZoneAt(int i) const;

  // The other root surfaces joined to this one by links.
  int GetNbOfSiblings() const;
  KOREnergyDeformableSurface* GetSiblingAt(int i) const;
  int IsSiblingOf(KOREnergyDeformableSurface* surface) const;

protected:
  void BuildDefaultSurface();

private:
  KOREnergyDeformableSurface();
  void RemoveLink(KOREdtLinkSurSur* link);

  KORListPtrKOREnergyDeformableComponent* _links = nullptr;
  KORListPtrKOREnergyDeformableComponent* _zones = nullptr;
};

#endif
