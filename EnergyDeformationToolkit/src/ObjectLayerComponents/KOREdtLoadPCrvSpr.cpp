#include "DMLoadInterface.h"
#include "KORCrvParam.h"
#include "KOREdtLoadPCrvSpr.h"
#include "KOREnergyDeformableCurve.h"
#include "KORSurParam.h"
#include "ObjectLayer/KOREdtObjectTools.h"

KOREdtLoadPCrvSpr::KOREdtLoadPCrvSpr(KOREnergyDeformableCurve* model, DS_dmod* dmod) : KOREnergyDeformableLoad(model, dmod)
{
  SetType(KOREdtLoadPCrvSprType);
}

KOREdtLoadPCrvSpr::~KOREdtLoadPCrvSpr() = default;

void KOREdtLoadPCrvSpr::SetSpringEnds(KORCrvParam& param, KORSurParam* free_point)
{
  _param = param.GetParam();
  KOREdtStoreTarget(_free_point, free_point);
  Update();
}

double KOREdtLoadPCrvSpr::GetSpringLength() const
{
  int rtn_err = 0;
  return DM_get_spring_length(rtn_err, GetDS_dmod(), GetTag());
}

void KOREdtLoadPCrvSpr::CreateDMComponent()
{
  int rtn_err = 0;
  double dpt[1] = {_param};
  SetTag(DM_add_spring(rtn_err, GetDS_dmod(), GetDS_dmodTag(), GetDomainFlag(), dpt, _free_point.get(),
                       _free_point ? 1 : 0, GetGain(), -1));
}
