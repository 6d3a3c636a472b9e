#include "KOREdtSurZone.h"

#include "DMCstrnInterface.h"
#include "DMPatchInterface.h"
#include "DMShapeSettingsInterface.h"
#include "KOREnergyDeformableSurface.h"
#include "KORSurParam.h"
#include "ObjectLayer/KOREdtObjectTools.h"

KOREdtSurZone::KOREdtSurZone(KOREnergyDeformableSurface* model, DS_dmod* dmod)
  : KOREnergyDeformableComponent(model, dmod)
{
  SetType(KOREdtSurZoneType);
}

KOREdtSurZone::~KOREdtSurZone() = default;

void KOREdtSurZone::SetActivity(int activity)
{
  SwitchKernelState(activity);
}

void KOREdtSurZone::SetDomain(KORSurParam& first, KORSurParam& second, int free_area)
{
  _free_area = free_area;
  _first[0] = first.GetParamU();
  _first[1] = first.GetParamV();
  _second[0] = second.GetParamU();
  _second[1] = second.GetParamV();
  Update();
}

void KOREdtSurZone::ToggleFreeArea()
{
  _free_area = !_free_area;
  Update();
}

void KOREdtSurZone::CreateDMComponent()
{
  int rtn_err = 0;
  DS_zone* zone = DM_build_square_zone(rtn_err, GetDS_dmod(), GetDomainFlag(), _first, _second);
  if (!zone)
  {
    SetTag(rtn_err);
    return;
  }
  SetTag(DM_add_area_cstrn(rtn_err, GetDS_dmod(), GetDS_dmodTag(), _free_area, zone, KOREdtSeamData, -1));
}
