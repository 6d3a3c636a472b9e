#include "DMLoadInterface.h"
#include "KORCrvParam.h"
#include "KOREdtLoadPCrvPress.h"
#include "KOREdtLoadPressure.h"
#include "KOREnergyDeformableCurve.h"
#include "ObjectLayer/KOREdtObjectTools.h"

KOREdtLoadPCrvPress::KOREdtLoadPCrvPress(KOREnergyDeformableCurve* model, DS_dmod* dmod) : KOREnergyDeformableLoad(model, dmod)
{
  SetType(KOREdtLoadPCrvPressType);
}

KOREdtLoadPCrvPress::~KOREdtLoadPCrvPress() = default;

void KOREdtLoadPCrvPress::SetDomain(KORCrvParam* a, KORCrvParam* b)
{
  _mode = !a ? 2 : (b ? 1 : 0);
  _first = a ? a->GetParam() : 0.0;
  _second = a && b ? b->GetParam() : 0.0;
  Update();
}

void KOREdtLoadPCrvPress::CreateDMComponent()
{
  double first = _first;
  double second = _second;
  SetTag(KOREdtAddPressure(GetDS_dmod(), GetDS_dmodTag(), GetDomainFlag(), _mode == 2 ? nullptr : &first,
                           _mode == 1 ? &second : nullptr, GetGain()));
}
