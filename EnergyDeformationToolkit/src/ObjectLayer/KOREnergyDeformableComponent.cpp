#include "KOREnergyDeformableComponent.h"

#include "DMShapeSettingsInterface.h"
#include "DMTagInterface.h"
#include "KOREnergyDeformableModel.h"

KOREnergyDeformableComponent::KOREnergyDeformableComponent(KOREnergyDeformableModel* model, DS_dmod* dmod)
  : _model(model), _dmod(dmod)
{
}

KOREnergyDeformableComponent::~KOREnergyDeformableComponent()
{
  Remove();
}

void KOREnergyDeformableComponent::SetActivity(int activity)
{
  _activity = activity;
}

void KOREnergyDeformableComponent::Remove()
{
  if (_tag >= 0)
  {
    int rtn_err = 0;
    DS_dmod* detached = nullptr;
    DM_rm_tag_object(rtn_err, _dmod, _tag, detached, 0);
  }
  _tag = -1;
}

int KOREnergyDeformableComponent::GetDS_dmodTag() const
{
  return _model->GetTag();
}

double KOREnergyDeformableComponent::GetDomainScale() const
{
  return _model->GetDomainScale();
}

int KOREnergyDeformableComponent::GetDomainFlag() const
{
  return _model->GetDomainFlag();
}

void KOREnergyDeformableComponent::Update()
{
  if (_tag < 0)
    return;
  Remove();
  if (_activity)
    CreateDMComponent();
}

void KOREnergyDeformableComponent::SwitchKernelState(int activity)
{
  _activity = activity;
  if (_tag >= 0)
  {
    int rtn_err = 0;
    DM_set_cstrn_state(rtn_err, _dmod, _tag, activity);
  }
  else if (activity)
    CreateDMComponent();
}
