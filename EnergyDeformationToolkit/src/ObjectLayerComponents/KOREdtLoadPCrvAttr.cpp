#include "DMLoadInterface.h"
#include "KOREdtLoadPCrvAttr.h"
#include "KOREnergyDeformableCurve.h"
#include "KORSurParam.h"
#include "ObjectLayer/KOREdtObjectTools.h"

KOREdtLoadPCrvAttr::KOREdtLoadPCrvAttr(KOREnergyDeformableCurve* model, DS_dmod* dmod) : KOREnergyDeformableLoad(model, dmod)
{
  SetType(KOREdtLoadPCrvAttrType);
}

KOREdtLoadPCrvAttr::~KOREdtLoadPCrvAttr() = default;

void KOREdtLoadPCrvAttr::SetPoint(KORSurParam* point, int power)
{
  KOREdtStoreTarget(_point, point);
  _power = power;
  Update();
}

void KOREdtLoadPCrvAttr::SetGain(double gain)
{
  StoreGain(gain);
  // The kernel attractor pulls with the opposite of the layer's gain.
  SendGain(-gain);
}

void KOREdtLoadPCrvAttr::CreateDMComponent()
{
  int rtn_err = 0;
  SetTag(DM_add_attractor(rtn_err, GetDS_dmod(), GetDS_dmodTag(), _point.get(), _power, -GetGain(), -1));
}
