#include "KOREnergyDeformableSurface.h"

#include "DMErrorFrame.h"
#include "DMModelInterface.h"
#include "DMPatchInterface.h"
#include "DMPfuncInterface.h"
#include "DMSolveInterface.h"
#include "DMTagInterface.h"
#include "KOREdtCstrnCrvSur.h"
#include "KOREdtCstrnPtSur.h"
#include "KOREdtLinkSurSur.h"
#include "KOREdtLoadSurAttr.h"
#include "KOREdtLoadSurCrvSpr.h"
#include "KOREdtLoadSurPress.h"
#include "KOREdtLoadSurSpr.h"
#include "KOREdtLoadSurVect.h"
#include "KOREdtLoadSurVectSpr.h"
#include "KOREdtObjectTools.h"
#include "KOREdtSurZone.h"
#include "KORGeoFactory.h"
#include "KORListPtrKOREnergyDeformableComponent.h"
#include "KORNurbsSurface.h"
#include "KORPNurbs.h"
#include "KORSurParam.h"
#include "ReadWriteGeometries.h"

#include <vector>

namespace
{
// The tags of the root models joined by links to the model (itself included), freed at the end of a use.
struct SurfaceSiblingTags
{
  explicit SurfaceSiblingTags(DS_dmod* dmod)
  {
    int rtn_err = 0;
    DM_get_sibling_list(rtn_err, dmod, count, tags);
    if (rtn_err != 0)
      count = 0;
  }
  ~SurfaceSiblingTags() { DM_free(tags); }
  SurfaceSiblingTags(const SurfaceSiblingTags&) = delete;
  SurfaceSiblingTags& operator=(const SurfaceSiblingTags&) = delete;
  int Find(int tag) const
  {
    for (int k = 0; k < count; ++k)
      if (tags[k] == tag)
        return k;
    return -1;
  }
  int count = 0;
  int* tags = nullptr;
};
} // namespace

KOREnergyDeformableSurface::KOREnergyDeformableSurface()
{
  BuildDefaultSurface();
}

KOREnergyDeformableSurface::KOREnergyDeformableSurface(KORNurbsSurface* surface)
{
  BuildDefaultSurface();
  _links = new KORListPtrKOREnergyDeformableComponent;
  DS_pfunc* shape = ReadWriteGeometries::GetDS_pfuncFromNurbsSurface(surface);
  _geometry = surface;
  int rtn_err = 0;
  if (shape)
    _dmod = DM_make_dmod_surface(rtn_err, shape, this, 2, 2, 1.0, 1.0, 0.0, 5.0, 5.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0);
  if (!_dmod)
    DM_delete_pfunc(rtn_err, shape);
  KOREnergyDeformableModel::InitializeProperties();
}

void KOREnergyDeformableSurface::BuildDefaultSurface()
{
  _zones = new KORListPtrKOREnergyDeformableComponent;
}

KOREnergyDeformableSurface::~KOREnergyDeformableSurface()
{
  if (_links)
  {
    while (_links->Size() > 0)
      RemoveLink(static_cast<KOREdtLinkSurSur*>((*_links)[1]));
    delete _links;
  }
  for (KOREnergyDeformableComponent* zone : *_zones)
    delete zone;
  delete _zones;
}

void KOREnergyDeformableSurface::RemoveLink(KOREdtLinkSurSur* link)
{
  _links->RemoveValue(link);
  KOREnergyDeformableSurface* other = link->GetOtherModel(this);
  if (other && other != this && other->_links)
    other->_links->RemoveValue(link);
  delete link;
}

KOREnergyDeformableComponent* KOREnergyDeformableSurface::CreateComponent(KOREdtTypes type)
{
  switch (type)
  {
  case KOREdtCstrnPtSurType:
    return new KOREdtCstrnPtSur(this, _dmod);
  case KOREdtCstrnCrvSurType:
    return new KOREdtCstrnCrvSur(this, _dmod);
  case KOREdtLoadSurPressType:
    return new KOREdtLoadSurPress(this, _dmod);
  case KOREdtLoadSurVectType:
    return new KOREdtLoadSurVect(this, _dmod);
  case KOREdtLoadSurAttrType:
    return new KOREdtLoadSurAttr(this, _dmod);
  case KOREdtLoadSurSprType:
    return new KOREdtLoadSurSpr(this, _dmod);
  case KOREdtLoadSurVectSprType:
    return new KOREdtLoadSurVectSpr(this, _dmod);
  case KOREdtLoadSurCrvSprType:
    return new KOREdtLoadSurCrvSpr(this, _dmod);
  default:
    return nullptr;
  }
}

void KOREnergyDeformableSurface::UpdateGeometry()
{
  int rtn_err = 0;
  DS_pfunc* shape = DM_get_dmod_pfunc(rtn_err, _dmod);
  if (shape && _geometry)
    ReadWriteGeometries::GetNurbsSurfaceFromDS_pfunc(shape, static_cast<KORNurbsSurface*>(_geometry));
  KOREnergyDeformableModel::UpdateGeometry();
}

void KOREnergyDeformableSurface::RemoveComponent(KOREnergyDeformableComponent* component)
{
  if (!component)
    return;
  if (component->GetType() == KOREdtLinkSurSurType)
  {
    if (_links && _links->Locate(component) != 0)
      RemoveLink(static_cast<KOREdtLinkSurSur*>(component));
    return;
  }
  if (component->GetType() == KOREdtSurZoneType)
  {
    if (_zones->RemoveValue(component) != 0)
      delete component;
    return;
  }
  KOREnergyDeformableModel::RemoveComponent(component);
}

int KOREnergyDeformableSurface::Solve()
{
  const int result = KOREnergyDeformableModel::Solve();
  const int count = GetNbOfSiblings();
  for (int i = 0; i < count; ++i)
    if (KOREnergyDeformableSurface* sibling = GetSiblingAt(i))
      sibling->UpdateGeometry();
  return result;
}

KOREnergyDeformableSurface* KOREnergyDeformableSurface::CreateChild(KORSurParam& low, KORSurParam& high,
                                                                    int seam_count, KORPNurbs** seams, int refinement)
{
  if (seam_count < 0 || (seam_count > 0 && !seams))
    return nullptr;
  auto* child = new KOREnergyDeformableSurface;
  std::vector<void*> seam_data(static_cast<size_t>(seam_count), KOREdtSeamData);
  double low_pt[2] = {low.GetParamU(), low.GetParamV()};
  double high_pt[2] = {high.GetParamU(), high.GetParamV()};
  std::vector<DS_pfunc*> seam_shapes(static_cast<size_t>(seam_count), nullptr);
  for (int i = 0; i < seam_count; ++i)
    seam_shapes[static_cast<size_t>(i)] = ReadWriteGeometries::GetDS_pfuncFromNurbsOrPNurbs(seams[i], 1.0);
  int rtn_err = 0;
  const int tag = DM_add_surface_patch(rtn_err, _dmod, GetDomainFlag(), low_pt, high_pt, refinement, child,
                                       seam_count, seam_shapes.data(), seam_data.data());
  if (rtn_err != 0 || tag < 0)
  {
    // A refused patch leaves the seams with the caller.
    for (DS_pfunc*& shape : seam_shapes)
      if (shape)
        DM_delete_pfunc(rtn_err, shape);
    delete child;
    return nullptr;
  }
  child->InitializePropertiesAsAChild(this, tag, seam_count);
  return child;
}

void KOREnergyDeformableSurface::InitializePropertiesAsAChild(KOREnergyDeformableModel* parent, int patch_tag,
                                                              int /*seam_count*/)
{
  KOREnergyDeformableModel::InitializePropertiesAsAChild(parent, patch_tag);
  int rtn_err = 0;
  KORGeometry* parentGeometry = parent->GetGeometry();
  DS_pfunc* shape = DM_get_dmod_pfunc(rtn_err, _dmod);
  if (parentGeometry && shape)
    _geometry = ReadWriteGeometries::GetNurbsSurfaceFromDS_pfunc(shape, parentGeometry->GetContainer());
}

void KOREnergyDeformableSurface::GetAlpha(double& au, double& av, double& atheta) const
{
  int rtn_err = 0;
  double alpha[3] = {0.0, 0.0, 0.0};
  DM_get_alpha(rtn_err, _dmod, alpha);
  au = alpha[0];
  av = alpha[1];
  atheta = alpha[2];
}

void KOREnergyDeformableSurface::SetAlpha(double au, double av, double atheta)
{
  int rtn_err = 0;
  double alpha[3] = {au, av, atheta};
  DM_set_alpha(rtn_err, _dmod, alpha, 0);
}

void KOREnergyDeformableSurface::GetBeta(double& bu, double& bv, double& btheta) const
{
  int rtn_err = 0;
  double beta[3] = {0.0, 0.0, 0.0};
  DM_get_beta(rtn_err, _dmod, beta);
  bu = beta[0];
  bv = beta[1];
  btheta = beta[2];
}

void KOREnergyDeformableSurface::SetBeta(double bu, double bv, double btheta)
{
  int rtn_err = 0;
  double beta[3] = {bu, bv, btheta};
  DM_set_beta(rtn_err, _dmod, beta, 0);
}

KOREdtLinkSurSur* KOREnergyDeformableSurface::CreateLinkWith(KOREnergyDeformableSurface* other, KORPCurve* curve,
                                                             KORPCurve* other_curve)
{
  if (!other || _parent || other->_parent || !_links || !other->_links)
    return nullptr;
  auto* link = new KOREdtLinkSurSur(this, other, _dmod, other->_dmod, curve, other_curve);
  _links->Append(link);
  if (other != this)
    other->_links->Append(link);
  return link;
}

KOREdtSurZone* KOREnergyDeformableSurface::CreateZone()
{
  auto* zone = new KOREdtSurZone(this, _dmod);
  _zones->Append(zone);
  return zone;
}

int KOREnergyDeformableSurface::GetNbOfZones() const
{
  return _zones->Size();
}

KOREdtSurZone* KOREnergyDeformableSurface::GetZoneAt(int i) const
{
  return static_cast<KOREdtSurZone*>((*_zones)[i + 1]);
}

int KOREnergyDeformableSurface::GetNbOfSiblings() const
{
  const SurfaceSiblingTags siblings(_dmod);
  return siblings.count > 0 ? siblings.count - 1 : 0;
}

KOREnergyDeformableSurface* KOREnergyDeformableSurface::GetSiblingAt(int i) const
{
  const SurfaceSiblingTags siblings(_dmod);
  const int own = siblings.Find(GetTag());
  const int k = i < own ? i : i + 1;
  if (i < 0 || k >= siblings.count)
    return nullptr;
  int rtn_err = 0;
  DS_dmod* patch = DM_find_patch_by_tag(rtn_err, _dmod, siblings.tags[k]);
  if (!patch)
    return nullptr;
  return static_cast<KOREnergyDeformableSurface*>(DM_get_entity(rtn_err, patch));
}

int KOREnergyDeformableSurface::IsSiblingOf(KOREnergyDeformableSurface* surface) const
{
  if (!surface)
    return 0;
  const SurfaceSiblingTags siblings(_dmod);
  return siblings.Find(surface->GetTag()) >= 0 ? 1 : 0;
}
