#include "KOREnergyDeformableCurve.h"

#include "DMDisplayInterface.h"
#include "DMModelInterface.h"
#include "DMPatchInterface.h"
#include "DMPfuncInterface.h"
#include "DMSolveInterface.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KOREdtCstrnPtCrv.h"
#include "KOREdtCstrnPtPCrv.h"
#include "KOREdtLoadCrvAttr.h"
#include "KOREdtLoadCrvPress.h"
#include "KOREdtLoadCrvSpr.h"
#include "KOREdtLoadCrvVect.h"
#include "KOREdtLoadCrvVectSpr.h"
#include "KOREdtLoadPCrvAttr.h"
#include "KOREdtLoadPCrvPress.h"
#include "KOREdtLoadPCrvSpr.h"
#include "KOREdtLoadPCrvVect.h"
#include "KOREdtLoadPCrvVectSpr.h"
#include "KOREdtObjectTools.h"
#include "KORGeoFactory.h"
#include "KORNurbsCurve.h"
#include "KORPNurbs.h"
#include "ReadWriteGeometries.h"

KOREnergyDeformableCurve::KOREnergyDeformableCurve(KORNurbsCurve* curve)
{
  Create(curve);
}

KOREnergyDeformableCurve::KOREnergyDeformableCurve(KORPNurbs* curve)
{
  Create(curve);
}

void KOREnergyDeformableCurve::Create(KORCurve* curve)
{
  DS_pfunc* shape = ReadWriteGeometries::GetDS_pfuncFromNurbsOrPNurbs(curve, 1.0);
  _geometry = curve;
  int rtn_err = 0;
  // A curve the kernel cannot take leaves a model without kernel model: every DM_ call on it is refused.
  if (shape)
    _dmod = DM_make_dmod_curve(rtn_err, shape, this, 2, 2, 1.0, 5.0, 0.0, 0.0, 1.0, 0.0, 0.0);
  if (!_dmod)
    DM_delete_pfunc(rtn_err, shape);
  InitializeProperties();
}

int KOREnergyDeformableCurve::ImageDimension() const
{
  int rtn_err = 0;
  const int dimension = DM_get_image_dim(rtn_err, _dmod);
  if (rtn_err == 0)
    return dimension;
  return _geometry && _geometry->IsATypeOf(KOREdtPNurbsTypeId) ? 2 : 3;
}

void KOREnergyDeformableCurve::InitializePropertiesAsAChild(KOREnergyDeformableModel* parent, int patch_tag)
{
  KOREnergyDeformableModel::InitializePropertiesAsAChild(parent, patch_tag);
  int rtn_err = 0;
  double scale = 1.0;
  KORGeometry* parentGeometry = parent->GetGeometry();
  DS_pfunc* shape = DM_get_dmod_pfunc(rtn_err, _dmod);
  if (parentGeometry && shape)
    _geometry = ReadWriteGeometries::GetNurbsOrPNurbsFromDS_pfunc(shape, parentGeometry->GetContainer(), scale);
}

KOREnergyDeformableComponent* KOREnergyDeformableCurve::CreateComponent(KOREdtTypes type)
{
  if (ImageDimension() == 3)
  {
    switch (type)
    {
    case KOREdtCstrnPtCrvType:
      return new KOREdtCstrnPtCrv(this, _dmod);
    case KOREdtLoadCrvPressType:
      return new KOREdtLoadCrvPress(this, _dmod);
    case KOREdtLoadCrvVectType:
      return new KOREdtLoadCrvVect(this, _dmod);
    case KOREdtLoadCrvAttrType:
      return new KOREdtLoadCrvAttr(this, _dmod);
    case KOREdtLoadCrvSprType:
      return new KOREdtLoadCrvSpr(this, _dmod);
    case KOREdtLoadCrvVectSprType:
      return new KOREdtLoadCrvVectSpr(this, _dmod);
    default:
      return nullptr;
    }
  }
  switch (type)
  {
  case KOREdtCstrnPtPCrvType:
    return new KOREdtCstrnPtPCrv(this, _dmod);
  case KOREdtLoadPCrvPressType:
    return new KOREdtLoadPCrvPress(this, _dmod);
  case KOREdtLoadPCrvVectType:
    return new KOREdtLoadPCrvVect(this, _dmod);
  case KOREdtLoadPCrvAttrType:
    return new KOREdtLoadPCrvAttr(this, _dmod);
  case KOREdtLoadPCrvSprType:
    return new KOREdtLoadPCrvSpr(this, _dmod);
  case KOREdtLoadPCrvVectSprType:
    return new KOREdtLoadPCrvVectSpr(this, _dmod);
  default:
    return nullptr;
  }
}

void KOREnergyDeformableCurve::UpdateGeometry()
{
  int rtn_err = 0;
  DS_pfunc* shape = DM_get_dmod_pfunc(rtn_err, _dmod);
  if (shape && _geometry)
    ReadWriteGeometries::GetNurbsOrPNurbsFromDS_pfunc(shape, static_cast<KORCurve*>(_geometry));
  KOREnergyDeformableModel::UpdateGeometry();
}

KOREnergyDeformableCurve* KOREnergyDeformableCurve::CreateChild(KORCrvParam& low, KORCrvParam& high, int refinement)
{
  auto* child = new KOREnergyDeformableCurve;
  void* seam_data[2] = {KOREdtSeamData, KOREdtSeamData};
  int rtn_err = 0;
  const int tag = DM_add_curve_patch(rtn_err, _dmod, GetDomainFlag(), low.GetParam(), high.GetParam(), refinement,
                                     child, seam_data);
  // A patch the kernel refused gives no child (it would be a model without kernel model).
  if (rtn_err != 0 || tag < 0)
  {
    delete child;
    return nullptr;
  }
  child->InitializePropertiesAsAChild(this, tag);
  return child;
}

double KOREnergyDeformableCurve::GetAlpha() const
{
  int rtn_err = 0;
  double alpha[3] = {0.0, 0.0, 0.0};
  DM_get_alpha(rtn_err, _dmod, alpha);
  return alpha[0];
}

void KOREnergyDeformableCurve::SetAlpha(double alpha)
{
  int rtn_err = 0;
  DM_set_alpha(rtn_err, _dmod, &alpha, 0);
}

double KOREnergyDeformableCurve::GetBeta() const
{
  int rtn_err = 0;
  double beta[3] = {0.0, 0.0, 0.0};
  DM_get_beta(rtn_err, _dmod, beta);
  return beta[0];
}

void KOREnergyDeformableCurve::SetBeta(double beta)
{
  int rtn_err = 0;
  DM_set_beta(rtn_err, _dmod, &beta, 0);
}
