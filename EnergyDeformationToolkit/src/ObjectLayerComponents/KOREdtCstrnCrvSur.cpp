#include "KOREdtCstrnCrvSur.h"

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
constexpr int kCrvSurTangentBit = 32;
} // namespace

KOREdtCstrnCrvSur::KOREdtCstrnCrvSur(KOREnergyDeformableSurface* model, DS_dmod* dmod)
  : KOREnergyDeformableConstraint(model, dmod)
{
  SetType(KOREdtCstrnCrvSurType);
}

KOREdtCstrnCrvSur::~KOREdtCstrnCrvSur()
{
  FreeCurve();
}

void KOREdtCstrnCrvSur::FreeCurve()
{
  int rtn_err = 0;
  if (_shape)
    DM_delete_pfunc(rtn_err, _shape);
  _record.reset();
}

void KOREdtCstrnCrvSur::SetCurve(KORPCurve* curve)
{
  FreeCurve();
  if (curve && curve->IsATypeOf(KOREdtPNurbsTypeId))
    _shape = ReadWriteGeometries::GetDS_pfuncFromNurbsOrPNurbs(curve, 1.0);
  else if (curve)
    _record = std::make_unique<CBTrueEdgeData>(CBTrueEdgeData{curve, GetDomainScale()});
  Update();
}

void KOREdtCstrnCrvSur::ConstrainPosition()
{
  KOREnergyDeformableConstraint::ConstrainPosition();
}

void KOREdtCstrnCrvSur::ConstrainTangent(double gain)
{
  _tang_gain = gain;
  ConstrainBehaviorBit(kCrvSurTangentBit);
  Update();
}

int KOREdtCstrnCrvSur::IsTangentConstrained() const
{
  return IsBehaviorBitConstrained(kCrvSurTangentBit);
}

void KOREdtCstrnCrvSur::ReleaseTangent()
{
  ReleaseBehaviorBit(kCrvSurTangentBit);
}

void KOREdtCstrnCrvSur::CreateDMComponent()
{
  int rtn_err = 0;
  if (_shape)
  {
    // The kernel keeps the shape given; the constraint keeps a copy for the next rebuild.
    DS_pfunc* given = _shape;
    _shape = DM_copy_pfunc(rtn_err, given);
    SetTag(DM_add_crv_cstrn(rtn_err, GetDS_dmod(), GetDS_dmodTag(), nullptr, GetDomainFlag(), given, nullptr, nullptr,
                            nullptr, ds_src_user, GetBehavior(), _tang_gain, -1));
    return;
  }
  if (_record)
    SetTag(DM_add_crv_cstrn(rtn_err, GetDS_dmod(), GetDS_dmodTag(), nullptr, 0, nullptr, nullptr, DS_true_edge_eval,
                            _record.get(), ds_src_user, GetBehavior(), _tang_gain, -1));
}
