#include "DMLoadInterface.h"
#include "KOREdtLoadSurAttr.h"
#include "KOREnergyDeformableSurface.h"
#include "KORMathPoint.h"
#include "ObjectLayer/KOREdtObjectTools.h"

KOREdtLoadSurAttr::KOREdtLoadSurAttr(KOREnergyDeformableSurface* model, DS_dmod* dmod) : KOREnergyDeformableLoad(model, dmod)
{
  SetType(KOREdtLoadSurAttrType);
}

KOREdtLoadSurAttr::~KOREdtLoadSurAttr() = default;

void KOREdtLoadSurAttr::SetPoint(KORMathPoint* point, int power)
{
  KOREdtStoreTarget(_point, point);
  _power = power;
  Update();
}

void KOREdtLoadSurAttr::SetGain(double gain)
{
  StoreGain(gain);
  // The kernel attractor pulls with the opposite of the layer's gain.
  SendGain(-gain);
}

void KOREdtLoadSurAttr::CreateDMComponent()
{
  int rtn_err = 0;
  SetTag(DM_add_attractor(rtn_err, GetDS_dmod(), GetDS_dmodTag(), _point.get(), _power, -GetGain(), -1));
}
