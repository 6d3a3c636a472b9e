#include "DMLoadInterface.h"
#include "KORCrvParam.h"
#include "KOREdtLoadCrvSpr.h"
#include "KOREnergyDeformableCurve.h"
#include "KORMathPoint.h"
#include "ObjectLayer/KOREdtObjectTools.h"

KOREdtLoadCrvSpr::KOREdtLoadCrvSpr(KOREnergyDeformableCurve* model, DS_dmod* dmod) : KOREnergyDeformableLoad(model, dmod)
{
  SetType(KOREdtLoadCrvSprType);
}

KOREdtLoadCrvSpr::~KOREdtLoadCrvSpr() = default;

void KOREdtLoadCrvSpr::SetSpringEnds(KORCrvParam& param, KORMathPoint* free_point)
{
  _param = param.GetParam();
  KOREdtStoreTarget(_free_point, free_point);
  Update();
}

double KOREdtLoadCrvSpr::GetSpringLength() const
{
  int rtn_err = 0;
  return DM_get_spring_length(rtn_err, GetDS_dmod(), GetTag());
}

void KOREdtLoadCrvSpr::CreateDMComponent()
{
  int rtn_err = 0;
  double dpt[1] = {_param};
  SetTag(DM_add_spring(rtn_err, GetDS_dmod(), GetDS_dmodTag(), GetDomainFlag(), dpt, _free_point.get(),
                       _free_point ? 1 : 0, GetGain(), -1));
}
