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
  const double xyz[3] = {target ? target->GetX() : 0.0, target ? target->GetY() : 0.0, target ? target->GetZ() : 0.0};
  KOREdtStoreTarget(_target, target ? xyz : nullptr, 3, behavior > 0 ? GetDomainScale() : 1.0);
  Update();
}

void KOREdtLoadSurVectSpr::CreateDMComponent()
{
  double dpt[2] = {_domain_pt[0], _domain_pt[1]};
  SetTag(KOREdtAddVectorSpring(GetDS_dmod(), GetDS_dmodTag(), GetDomainFlag(), _behavior, dpt, _target.get(), GetGain()));
}
