#include "KOREnergyDeformableModel.h"

#include "DMJournal.h"
#include "DMPatchInterface.h"
#include "DMScaleInterface.h"
#include "DMSolveInterface.h"
#include "DMModelInterface.h"
#include "KOREdtTrace.h"
#include "KOREnergyDeformableConstraint.h"
#include "KOREnergyDeformableLoad.h"
#include "KORListPtrKOREnergyDeformableComponent.h"
#include "KORListPtrKOREnergyDeformableModel.h"
#include "KORTrace.h"

#include <cmath>
#include <string>

KOREnergyDeformableModel::KOREnergyDeformableModel()
{
  BuildDefaultModel();
}

void KOREnergyDeformableModel::BuildDefaultModel()
{
  _parent = nullptr;
  _constraints = new KORListPtrKOREnergyDeformableComponent;
  _loads = new KORListPtrKOREnergyDeformableComponent;
  _children = new KORListPtrKOREnergyDeformableModel;
}

KOREnergyDeformableModel::~KOREnergyDeformableModel()
{
  for (KOREnergyDeformableComponent* constraint : *_constraints)
    delete constraint;
  for (KOREnergyDeformableComponent* load : *_loads)
    delete load;
  while (_children->Size() > 0)
  {
    KOREnergyDeformableModel* child = (*_children)[1];
    _children->RemovePosition(1);
    delete child;
  }
  delete _constraints;
  delete _loads;
  delete _children;
  int rtn_err = 0;
  if (_parent)
  {
    _parent->_children->RemoveValue(this);
    if (_dmod)
      DM_rm_patch(rtn_err, _dmod, GetTag());
  }
  else if (_dmod)
    DM_delete_dmod(rtn_err, _dmod);
}

void KOREnergyDeformableModel::InitializePropertiesAsAChild(KOREnergyDeformableModel* parent, int patch_tag)
{
  _parent = parent;
  parent->_children->Append(this);
  int rtn_err = 0;
  _dmod = DM_find_patch_by_tag(rtn_err, parent->_dmod, patch_tag);
  InitializeProperties();
  DM_set_patch_continuity(rtn_err, _dmod, 1);
}

void KOREnergyDeformableModel::InitializeProperties()
{
  int rtn_err = 0;
  const double scale = DM_get_dmod_domain_scale(rtn_err, _dmod);
  // A model the kernel did not make keeps the unit scale, so that targets divided by it stay finite.
  if (rtn_err == 0 && std::isfinite(scale) && scale > 0.0)
    _domain_scale = scale;
}

void KOREnergyDeformableModel::UpdateGeometry()
{
  for (KOREnergyDeformableModel* child : *_children)
    child->UpdateGeometry();
}

int KOREnergyDeformableModel::GetNbOfChildren() const
{
  return _children->Size();
}

KOREnergyDeformableModel* KOREnergyDeformableModel::GetChildAt(int i) const
{
  return (*_children)[i + 1];
}

KOREnergyDeformableConstraint* KOREnergyDeformableModel::CreateConstraint(KOREdtTypes type)
{
  // A load or link handed back as a constraint would be used as one: only constraint codes.
  if (type < KOREdtCstrnPtCrvType || type > KOREdtCstrnCrvSurType)
    return nullptr;
  auto* constraint = static_cast<KOREnergyDeformableConstraint*>(CreateComponent(type));
  if (constraint)
    _constraints->Append(constraint);
  return constraint;
}

KOREnergyDeformableLoad* KOREnergyDeformableModel::CreateLoad(KOREdtTypes type)
{
  if (type < KOREdtLoadCrvPressType || type > KOREdtLoadSurCrvSprType)
    return nullptr;
  auto* load = static_cast<KOREnergyDeformableLoad*>(CreateComponent(type));
  if (load)
    _loads->Append(load);
  return load;
}

int KOREnergyDeformableModel::GetNbOfConstraints() const
{
  return _constraints->Size();
}

KOREnergyDeformableConstraint* KOREnergyDeformableModel::GetConstraintAt(int i) const
{
  return static_cast<KOREnergyDeformableConstraint*>((*_constraints)[i + 1]);
}

int KOREnergyDeformableModel::GetNbOfLoads() const
{
  return _loads->Size();
}

KOREnergyDeformableLoad* KOREnergyDeformableModel::GetLoadAt(int i) const
{
  return static_cast<KOREnergyDeformableLoad*>((*_loads)[i + 1]);
}

void KOREnergyDeformableModel::RemoveComponent(KOREnergyDeformableComponent* component)
{
  if (!component)
    return;
  const KOREdtTypes type = component->GetType();
  KORListPtrKOREnergyDeformableComponent* list = nullptr;
  if (type >= KOREdtCstrnPtCrvType && type <= KOREdtCstrnCrvSurType)
    list = _constraints;
  else if (type >= KOREdtLoadCrvPressType && type <= KOREdtLoadSurCrvSprType)
    list = _loads;
  if (list && list->RemoveValue(component) != 0)
    delete component;
}

int KOREnergyDeformableModel::GetDefaultShapeMechanism() const
{
  int rtn_err = 0;
  return DM_get_default_shape(rtn_err, _dmod);
}

void KOREnergyDeformableModel::SetDefaultShapeMechanism(int shape_flag)
{
  int rtn_err = 0;
  DM_set_default_shape(rtn_err, _dmod, shape_flag, 0);
}

void KOREnergyDeformableModel::SetContinuityAsAChild(int continuity)
{
  if (!_parent)
    return;
  int rtn_err = 0;
  DM_set_patch_continuity(rtn_err, _dmod, continuity);
}

int KOREnergyDeformableModel::GetContinuityAsAChild() const
{
  if (!_parent)
    return -1;
  int rtn_err = 0;
  return DM_get_patch_continuity(rtn_err, _dmod);
}

int KOREnergyDeformableModel::Solve()
{
  int rtn_err = 0;
  DM_solve(rtn_err, _dmod, 1, 0.0);
  Report(rtn_err);
  UpdateGeometry();
  return rtn_err;
}

void KOREnergyDeformableModel::Report(int& rtn_err)
{
  if (rtn_err == 0)
    return;
  const KORTrace* trace = KOREdtTrace();
  trace->TraPutLN("ERROR ERROR ERROR using framework EnergyDeformationToolkit:");
  switch (rtn_err)
  {
  case -137:
    trace->TraPutLN("Two or more conflicting constraints");
    break;
  case -125:
    trace->TraPutLN("Attempt to link a surface along a PCurve which is not monotonic");
    break;
  case -124:
    trace->TraPutLN("Attempt to link two surfaces along two PCurves which have not the linearly related speed");
    break;
  case -123:
    trace->TraPutLN("A parameter is out of range");
    break;
  default:
    trace->TraPutLN(("Unknown error number: " + std::to_string(rtn_err)).c_str());
    break;
  }
  rtn_err = 1;
}

double KOREnergyDeformableModel::GetGamma() const
{
  int rtn_err = 0;
  return DM_get_gamma(rtn_err, _dmod);
}

void KOREnergyDeformableModel::SetGamma(double gamma)
{
  int rtn_err = 0;
  DM_set_gamma(rtn_err, _dmod, gamma, 1);
}

int KOREnergyDeformableModel::GetEnergyOrder() const
{
  int rtn_err = 0;
  return static_cast<int>(DM_get_delta(rtn_err, _dmod));
}

void KOREnergyDeformableModel::SetEnergyOrder(int order)
{
  int rtn_err = 0;
  DM_set_delta(rtn_err, _dmod, static_cast<double>(order), 1);
}

int KOREnergyDeformableModel::GetTag() const
{
  int rtn_err = 0;
  return DM_get_dmod_tag(rtn_err, _dmod);
}

void KOREnergyDeformableModel::Journalize(char* file_name)
{
  int rtn_err = 0;
  DM_journal_on(rtn_err, file_name, 2);
}
