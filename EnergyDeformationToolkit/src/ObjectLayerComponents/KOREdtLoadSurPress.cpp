#include "DMLoadInterface.h"
#include "KOREdtLoadPressure.h"
#include "KOREdtLoadSurPress.h"
#include "KOREnergyDeformableSurface.h"
#include "KORSurParam.h"
#include "ObjectLayer/KOREdtObjectTools.h"

KOREdtLoadSurPress::KOREdtLoadSurPress(KOREnergyDeformableSurface* model, DS_dmod* dmod) : KOREnergyDeformableLoad(model, dmod)
{
  SetType(KOREdtLoadSurPressType);
}

KOREdtLoadSurPress::~KOREdtLoadSurPress() = default;

void KOREdtLoadSurPress::SetDomain(KORSurParam* a, KORSurParam* b)
{
  const double first[2] = {a ? a->GetParamU() : 0.0, a ? a->GetParamV() : 0.0};
  const double second[2] = {b ? b->GetParamU() : 0.0, b ? b->GetParamV() : 0.0};
  KOREdtStoreTarget(_first, a ? first : nullptr, 2);
  KOREdtStoreTarget(_second, a && b ? second : nullptr, 2);
  Update();
}

void KOREdtLoadSurPress::CreateDMComponent()
{
  SetTag(KOREdtAddPressure(GetDS_dmod(), GetDS_dmodTag(), GetDomainFlag(), _first.get(), _second.get(), GetGain()));
}
