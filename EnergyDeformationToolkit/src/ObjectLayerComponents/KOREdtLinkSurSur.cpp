#include "KOREdtLinkSurSur.h"

#include "CBImplementation.h"
#include "DMCstrnInterface.h"
#include "DMPfuncInterface.h"
#include "DSSupportCallbacks.h"
#include "KOREnergyDeformableSurface.h"
#include "KORPCurve.h"
#include "ObjectLayer/KOREdtObjectTools.h"
#include "ReadWriteGeometries.h"

namespace
{
// The four bits of a behaviour group: first held, first following, second held, second following.
constexpr int kLinkPositionBits[4] = {0x8, 0x10, 0x200, 0x400};
constexpr int kLinkTangentBits[4] = {0x20, 0x40, 0x800, 0x1000};
} // namespace

KOREdtLinkSurSur::KOREdtLinkSurSur(KOREnergyDeformableSurface* first, KOREnergyDeformableSurface* second,
                                   DS_dmod* first_dmod, DS_dmod* second_dmod, KORPCurve* first_curve,
                                   KORPCurve* second_curve)
  : KOREnergyDeformableComponent(first, first_dmod), _second(second), _second_dmod(second_dmod)
{
  SetType(KOREdtLinkSurSurType);
  const bool shapes = first_curve && second_curve && first_curve->IsATypeOf(KOREdtPNurbsTypeId) &&
                      second_curve->IsATypeOf(KOREdtPNurbsTypeId);
  if (shapes)
  {
    _first_shape = ReadWriteGeometries::GetDS_pfuncFromNurbsOrPNurbs(first_curve, 1.0);
    _second_shape = ReadWriteGeometries::GetDS_pfuncFromNurbsOrPNurbs(second_curve, 1.0);
  }
  else
  {
    const double scale = first ? first->GetDomainScale() : 1.0;
    _first_record = std::make_unique<CBTrueEdgeData>(CBTrueEdgeData{first_curve, scale});
    _second_record = std::make_unique<CBTrueEdgeData>(CBTrueEdgeData{second_curve, scale});
  }
  SetActivity(1);
}

KOREdtLinkSurSur::~KOREdtLinkSurSur()
{
  int rtn_err = 0;
  if (_first_shape)
    DM_delete_pfunc(rtn_err, _first_shape);
  if (_second_shape)
    DM_delete_pfunc(rtn_err, _second_shape);
}

void KOREdtLinkSurSur::SetActivity(int activity)
{
  const int wasActive = IsActive();
  StoreActivity(activity);
  if (GetTag() < 0)
  {
    if (activity)
      CreateDMComponent();
    return;
  }
  if (activity && !wasActive)
    NotifyOfBehavior();
  else if (!activity && wasActive)
  {
    int rtn_err = 0;
    DM_set_cstrn_behavior(rtn_err, GetDS_dmod(), GetTag(), 0);
  }
}

void KOREdtLinkSurSur::SetBehaviorGroup(const int bits[4], Behavior behavior, KOREnergyDeformableSurface* surface)
{
  const bool second = surface == _second;
  _behavior &= ~(bits[0] | bits[1] | bits[2] | bits[3]);
  switch (behavior)
  {
  case 1:
    _behavior |= bits[0] | bits[2];
    break;
  case 2:
    _behavior |= second ? bits[2] : bits[0];
    break;
  case 3:
    _behavior |= second ? (bits[1] | bits[2]) : (bits[0] | bits[3]);
    break;
  case 4:
    _behavior |= bits[1] | bits[3];
    break;
  default:
    break;
  }
  NotifyOfBehavior();
}

KOREdtLinkSurSur::Behavior KOREdtLinkSurSur::GetBehaviorGroup(const int bits[4],
                                                               KOREnergyDeformableSurface*& surface) const
{
  const auto set = [this](int bit) { return (_behavior & bit) != 0; };
  Behavior result = set(bits[0]) && set(bits[2]) ? 1 : 5;
  if (set(bits[1]) && set(bits[2]))
  {
    surface = _second;
    result = 3;
  }
  if (set(bits[0]) && set(bits[3]))
  {
    surface = static_cast<KOREnergyDeformableSurface*>(GetModel());
    result = 3;
  }
  if (set(bits[1]) && set(bits[3]))
    result = 4;
  return result;
}

void KOREdtLinkSurSur::SetPositionBehavior(Behavior behavior, KOREnergyDeformableSurface* surface)
{
  SetBehaviorGroup(kLinkPositionBits, behavior, surface);
}

void KOREdtLinkSurSur::SetTangentBehavior(Behavior behavior, KOREnergyDeformableSurface* surface)
{
  SetBehaviorGroup(kLinkTangentBits, behavior, surface);
}

KOREdtLinkSurSur::Behavior KOREdtLinkSurSur::GetPositionBehavior(KOREnergyDeformableSurface*& surface) const
{
  return GetBehaviorGroup(kLinkPositionBits, surface);
}

KOREdtLinkSurSur::Behavior KOREdtLinkSurSur::GetTangentBehavior(KOREnergyDeformableSurface*& surface) const
{
  return GetBehaviorGroup(kLinkTangentBits, surface);
}

KOREnergyDeformableSurface* KOREdtLinkSurSur::GetOtherModel(KOREnergyDeformableSurface* surface) const
{
  return surface == _second ? static_cast<KOREnergyDeformableSurface*>(GetModel()) : _second;
}

void KOREdtLinkSurSur::NotifyOfBehavior()
{
  if (GetTag() < 0)
    return;
  int rtn_err = 0;
  DM_set_cstrn_behavior(rtn_err, GetDS_dmod(), GetTag(), _behavior);
}

void KOREdtLinkSurSur::CreateDMComponent()
{
  int rtn_err = 0;
  int tag_shift = 0;
  if (_first_shape && _second_shape)
  {
    // The kernel takes the two shapes; copies stay for a rebuild after Remove.
    DS_pfunc* first = _first_shape;
    DS_pfunc* second = _second_shape;
    _first_shape = DM_copy_pfunc(rtn_err, first);
    _second_shape = DM_copy_pfunc(rtn_err, second);
    SetTag(DM_add_link_cstrn(rtn_err, tag_shift, GetDS_dmod(), _second_dmod, 0, first, second, nullptr, nullptr,
                             nullptr, _behavior, 1.0, -1));
    return;
  }
  if (_first_record && _second_record)
    SetTag(DM_add_link_cstrn(rtn_err, tag_shift, GetDS_dmod(), _second_dmod, 2, nullptr, nullptr,
                             _first_record.get(), _second_record.get(), DS_true_edge_eval, _behavior, 1.0, -1));
}
