#include "DMLoadInterface.h"
#include "KOREdtLoadCrvAttr.h"
#include "KOREnergyDeformableCurve.h"
#include "KORMathPoint.h"
#include "ObjectLayer/KOREdtObjectTools.h"

KOREdtLoadCrvAttr::KOREdtLoadCrvAttr(KOREnergyDeformableCurve* model, DS_dmod* dmod) : KOREnergyDeformableLoad(model, dmod)
{
  SetType(KOREdtLoadCrvAttrType);
}

KOREdtLoadCrvAttr::~KOREdtLoadCrvAttr() = default;

void KOREdtLoadCrvAttr::SetPoint(KORMathPoint* point, int power)
{
  KOREdtStoreTarget(_point, point);
  _power = power;
  Update();
}

void KOREdtLoadCrvAttr::SetGain(double gain)
{
  StoreGain(gain);
  // The kernel attractor pulls with the opposite of the layer's gain.
  SendGain(-gain);
}

void KOREdtLoadCrvAttr::CreateDMComponent()
{
  int rtn_err = 0;
  SetTag(DM_add_attractor(rtn_err, GetDS_dmod(), GetDS_dmodTag(), _point.get(), _power, -GetGain(), -1));
}
