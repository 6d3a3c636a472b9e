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
  KOREdtStoreTarget(_position, position);
  KOREnergyDeformableConstraint::ConstrainPosition();
  Update();
}

void KOREdtCstrnPtPCrv::ConstrainTangent(KORMathVector2D* tangent, double gain)
{
  KOREdtStoreTarget(_tangent, tangent, GetDomainScale());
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
