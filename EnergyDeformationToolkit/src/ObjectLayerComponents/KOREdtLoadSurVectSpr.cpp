#include "KOREdtLoadSurVectSpr.h"
#include "KOREdtLoadVectorSpring.h"
#include "KOREnergyDeformableSurface.h"
#include "KORMathVector.h"
#include "KORSurParam.h"
#include "ObjectLayer/KOREdtObjectTools.h"

KOREdtLoadSurVectSpr::KOREdtLoadSurVectSpr(KOREnergyDeformableSurface* model, DS_dmod* dmod) : KOREnergyDeformableLoad(model, dmod)
{
  SetType(KOREdtLoadSurVectSprType);
}

KOREdtLoadSurVectSpr::~KOREdtLoadSurVectSpr() = default;

void KOREdtLoadSurVectSpr::SetParamAndTarget(KORSurParam& param, Behavior behavior, KORMathVector* target)
{
  _domain_pt[0] = param.GetParamU();
  _domain_pt[1] = param.GetParamV();
  _behavior = behavior;
  KOREdtStoreTarget(_target, target, behavior > 0 ? GetDomainScale() : 1.0);
  Update();
}

void KOREdtLoadSurVectSpr::CreateDMComponent()
{
  double dpt[2] = {_domain_pt[0], _domain_pt[1]};
  SetTag(KOREdtAddVectorSpring(GetDS_dmod(), GetDS_dmodTag(), GetDomainFlag(), _behavior, dpt, _target.get(), GetGain()));
}
