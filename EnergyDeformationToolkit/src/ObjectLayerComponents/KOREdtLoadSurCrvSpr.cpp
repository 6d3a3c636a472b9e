#include "KOREdtLoadSurCrvSpr.h"

#include "DMLoadInterface.h"
#include "DMPfuncInterface.h"
#include "KORCurve.h"
#include "KOREdtTrace.h"
#include "KOREnergyDeformableSurface.h"
#include "KORGeoFactory.h"
#include "KORNurbsSurface.h"
#include "KORPNurbs.h"
#include "KORTrace.h"
#include "ObjectLayer/KOREdtObjectTools.h"
#include "ReadWriteGeometries.h"

KOREdtLoadSurCrvSpr::KOREdtLoadSurCrvSpr(KOREnergyDeformableSurface* model, DS_dmod* dmod)
  : KOREnergyDeformableLoad(model, dmod)
{
  SetType(KOREdtLoadSurCrvSprType);
}

KOREdtLoadSurCrvSpr::~KOREdtLoadSurCrvSpr()
{
  DeleteShape(_domain_curve);
  DeleteShape(_target_curve);
}

void KOREdtLoadSurCrvSpr::DeleteShape(DS_pfunc*& shape)
{
  int rtn_err = 0;
  if (shape)
    DM_delete_pfunc(rtn_err, shape);
  shape = nullptr;
}

void KOREdtLoadSurCrvSpr::SetSpringEnds(KORPNurbs* domain_curve, KORCurve* target)
{
  DeleteShape(_domain_curve);
  _domain_curve = ReadWriteGeometries::GetDS_pfuncFromNurbsOrPNurbs(domain_curve, 1.0);
  KORSurface* support = target && target->IsATypeOf(KOREdtPNurbsTypeId) ? static_cast<KORPNurbs*>(target)->GetSurface()
                                                                         : nullptr;
  if (!target)
    DeleteShape(_target_curve);
  else if (target->IsATypeOf(KOREdtNurbsCurveTypeId))
  {
    DeleteShape(_target_curve);
    _target_curve = ReadWriteGeometries::GetDS_pfuncFromNurbsOrPNurbs(target, 1.0);
  }
  else if (support && support->IsATypeOf(KOREdtNurbsSurfaceTypeId))
  {
    // A 3-D curve fitted to the image of the parameter-plane curve on its surface.
    DS_pfunc* curve = ReadWriteGeometries::GetDS_pfuncFromNurbsOrPNurbs(target, 1.0);
    DS_pfunc* surface = ReadWriteGeometries::GetDS_pfuncFromNurbsSurface(static_cast<KORNurbsSurface*>(support));
    DeleteShape(_target_curve);
    int rtn_err = 0;
    KORGeoFactory* factory = target->GetContainer();
    const double tolerance = factory ? factory->GetResolution(KORResolutionC0) : 0.001;
    if (curve && surface)
      _target_curve = DM_make_dcurve_image(rtn_err, 0, 1.0, curve, surface, tolerance);
    DeleteShape(curve);
    DeleteShape(surface);
  }
  else
    KOREdtTrace()->TraPutLN("ERROR in KOREdtLoadSurCrvSpr::SetSpringEnds: bad type for second argument");
  Update();
}

void KOREdtLoadSurCrvSpr::CreateDMComponent()
{
  // The kernel takes both curves (and may scale the domain curve): copies stay for a rebuild.
  int rtn_err = 0;
  DS_pfunc* domain = _domain_curve;
  DS_pfunc* target = _target_curve;
  _domain_curve = domain ? DM_copy_pfunc(rtn_err, domain) : nullptr;
  _target_curve = target ? DM_copy_pfunc(rtn_err, target) : nullptr;
  SetTag(DM_add_crv_load(rtn_err, GetDS_dmod(), GetDS_dmodTag(), GetDomainFlag(), domain, target, GetGain(), -1));
}
