#include "KOREdtCstrnPtPCrv.h"

#include "DMCstrnInterface.h"
#include "KORCrvParam.h"
#include "KOREnergyDeformableCurve.h"
#include "KORSurParam.h"
#include "KORMathVector2D.h"
#include "ObjectLayer/KOREdtObjectTools.h"

namespace
{
constexpr int kPtPCrvTangentBit = 32;
} // namespace

KOREdtCstrnPtPCrv::KOREdtCstrnPtPCrv(KOREnergyDeformableCurve* model, DS_dmod* dmod)
  : KOREnergyDeformableConstraint(model, dmod)
{
  SetType(KOREdtCstrnPtPCrvType);
}

KOREdtCstrnPtPCrv::~KOREdtCstrnPtPCrv() = default;

void KOREdtCstrnPtPCrv::SetPoint(KORCrvParam& param)
{
  _param = param.GetParam();
  Update();
}

void KOREdtCstrnPtPCrv::SetPoint(KORCrvParam* param)
{
  if (param)
    SetPoint(*param);
}

void KOREdtCstrnPtPCrv::ConstrainPosition(KORSurParam* position)
{
  const double uv[2] = {position ? position->GetParamU() : 0.0, position ? position->GetParamV() : 0.0};
  KOREdtStoreTarget(_position, position ? uv : nullptr, 2);
  KOREnergyDeformableConstraint::ConstrainPosition();
  Update();
}

void KOREdtCstrnPtPCrv::ConstrainTangent(KORMathVector2D* tangent, double gain)
{
  const double uv[2] = {tangent ? tangent->GetX() : 0.0, tangent ? tangent->GetY() : 0.0};
  KOREdtStoreTarget(_tangent, tangent ? uv : nullptr, 2, GetDomainScale());
  _tang_gain = gain;
  ConstrainBehaviorBit(kPtPCrvTangentBit);
  Update();
}

int KOREdtCstrnPtPCrv::IsTangentConstrained() const
{
  return IsBehaviorBitConstrained(kPtPCrvTangentBit);
}

void KOREdtCstrnPtPCrv::ReleaseTangent()
{
  ReleaseBehaviorBit(kPtPCrvTangentBit);
}

void KOREdtCstrnPtPCrv::CreateDMComponent()
{
  int rtn_err = 0;
  double dpt = _param;
  SetTag(DM_add_pt_cstrn(rtn_err, GetDS_dmod(), GetDS_dmodTag(), nullptr, GetDomainFlag(), &dpt, _position.get(),
                         _tangent.get(), nullptr, ds_src_user, GetBehavior(), _tang_gain, -1));
}
