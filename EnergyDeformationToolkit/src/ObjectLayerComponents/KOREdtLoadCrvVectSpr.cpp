#include "KORCrvParam.h"
#include "KOREdtLoadCrvVectSpr.h"
#include "KOREdtLoadVectorSpring.h"
#include "KOREnergyDeformableCurve.h"
#include "KORMathVector.h"
#include "ObjectLayer/KOREdtObjectTools.h"

KOREdtLoadCrvVectSpr::KOREdtLoadCrvVectSpr(KOREnergyDeformableCurve* model, DS_dmod* dmod) : KOREnergyDeformableLoad(model, dmod)
{
  SetType(KOREdtLoadCrvVectSprType);
}

KOREdtLoadCrvVectSpr::~KOREdtLoadCrvVectSpr() = default;

void KOREdtLoadCrvVectSpr::SetParamAndTarget(KORCrvParam& param, KORMathVector* target)
{
  _param = param.GetParam();
  KOREdtStoreTarget(_target, target, GetDomainScale());
  Update();
}

void KOREdtLoadCrvVectSpr::CreateDMComponent()
{
  double dpt[1] = {_param};
  SetTag(KOREdtAddVectorSpring(GetDS_dmod(), GetDS_dmodTag(), GetDomainFlag(), 0, dpt, _target.get(), GetGain()));
}
