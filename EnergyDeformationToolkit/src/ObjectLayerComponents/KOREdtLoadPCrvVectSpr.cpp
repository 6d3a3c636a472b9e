#include "KORCrvParam.h"
#include "KOREdtLoadPCrvVectSpr.h"
#include "KOREdtLoadVectorSpring.h"
#include "KOREnergyDeformableCurve.h"
#include "KORMathVector2D.h"
#include "ObjectLayer/KOREdtObjectTools.h"

KOREdtLoadPCrvVectSpr::KOREdtLoadPCrvVectSpr(KOREnergyDeformableCurve* model, DS_dmod* dmod) : KOREnergyDeformableLoad(model, dmod)
{
  SetType(KOREdtLoadPCrvVectSprType);
}

KOREdtLoadPCrvVectSpr::~KOREdtLoadPCrvVectSpr() = default;

void KOREdtLoadPCrvVectSpr::SetParamAndTarget(KORCrvParam& param, KORMathVector2D* target)
{
  _param = param.GetParam();
  KOREdtStoreTarget(_target, target, GetDomainScale());
  Update();
}

void KOREdtLoadPCrvVectSpr::CreateDMComponent()
{
  double dpt[1] = {_param};
  SetTag(KOREdtAddVectorSpring(GetDS_dmod(), GetDS_dmodTag(), GetDomainFlag(), 0, dpt, _target.get(), GetGain()));
}
