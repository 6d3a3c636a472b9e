#include "KOREnergyDeformableLoad.h"

#include "DMLoadInterface.h"

KOREnergyDeformableLoad::KOREnergyDeformableLoad(KOREnergyDeformableModel* model, DS_dmod* dmod)
  : KOREnergyDeformableComponent(model, dmod)
{
}

void KOREnergyDeformableLoad::SetActivity(int activity)
{
  StoreActivity(activity);
  if (activity == 0)
    Remove();
  else if (GetTag() < 0)
    CreateDMComponent();
}

void KOREnergyDeformableLoad::SetGain(double gain)
{
  _gain = gain;
  SendGain(gain);
}

void KOREnergyDeformableLoad::SendGain(double gain)
{
  if (GetTag() < 0)
    return;
  int rtn_err = 0;
  int kind = DM_get_load_type_id(rtn_err, GetDS_dmod(), GetTag());
  DM_set_load_gain(rtn_err, GetDS_dmod(), kind, GetTag(), gain, 0, 0);
}
