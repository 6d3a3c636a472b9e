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
  KOREdtStoreTarget(_first, a);
  KOREdtStoreTarget(_second, a ? b : nullptr);
  Update();
}

void KOREdtLoadSurPress::CreateDMComponent()
{
  SetTag(KOREdtAddPressure(GetDS_dmod(), GetDS_dmodTag(), GetDomainFlag(), _first.get(), _second.get(), GetGain()));
}
