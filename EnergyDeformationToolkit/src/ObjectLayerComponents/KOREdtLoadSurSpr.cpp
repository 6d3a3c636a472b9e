#include "DMLoadInterface.h"
#include "KOREdtLoadSurSpr.h"
#include "KOREnergyDeformableSurface.h"
#include "KORMathPoint.h"
#include "KORSurParam.h"
#include "ObjectLayer/KOREdtObjectTools.h"

KOREdtLoadSurSpr::KOREdtLoadSurSpr(KOREnergyDeformableSurface* model, DS_dmod* dmod) : KOREnergyDeformableLoad(model, dmod)
{
  SetType(KOREdtLoadSurSprType);
}

KOREdtLoadSurSpr::~KOREdtLoadSurSpr() = default;

void KOREdtLoadSurSpr::SetSpringEnds(KORSurParam& param, KORMathPoint* free_point)
{
  _domain_pt[0] = param.GetParamU();
  _domain_pt[1] = param.GetParamV();
  KOREdtStoreTarget(_free_point, free_point);
  Update();
}

double KOREdtLoadSurSpr::GetSpringLength() const
{
  int rtn_err = 0;
  return DM_get_spring_length(rtn_err, GetDS_dmod(), GetTag());
}

void KOREdtLoadSurSpr::CreateDMComponent()
{
  int rtn_err = 0;
  double dpt[2] = {_domain_pt[0], _domain_pt[1]};
  SetTag(DM_add_spring(rtn_err, GetDS_dmod(), GetDS_dmodTag(), GetDomainFlag(), dpt, _free_point.get(),
                       _free_point ? 1 : 0, GetGain(), -1));
}
