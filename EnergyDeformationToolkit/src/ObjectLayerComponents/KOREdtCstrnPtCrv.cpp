#include "KOREdtCstrnPtCrv.h"

#include "DMCstrnInterface.h"
#include "KORCrvParam.h"
#include "KOREnergyDeformableCurve.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "ObjectLayer/KOREdtObjectTools.h"

namespace
{
constexpr int kPtCrvTangentBit = 32;
} // namespace

KOREdtCstrnPtCrv::KOREdtCstrnPtCrv(KOREnergyDeformableCurve* model, DS_dmod* dmod)
  : KOREnergyDeformableConstraint(model, dmod)
{
  SetType(KOREdtCstrnPtCrvType);
}

KOREdtCstrnPtCrv::~KOREdtCstrnPtCrv() = default;

void KOREdtCstrnPtCrv::SetPoint(KORCrvParam& param)
{
  _param = param.GetParam();
  Update();
}

void KOREdtCstrnPtCrv::SetPoint(KORCrvParam* param)
{
  if (param)
    SetPoint(*param);
}

void KOREdtCstrnPtCrv::ConstrainPosition(KORMathPoint* position)
{
  KOREdtStoreTarget(_position, position);
  KOREnergyDeformableConstraint::ConstrainPosition();
  Update();
}

void KOREdtCstrnPtCrv::ConstrainTangent(KORMathVector* tangent, double gain)
{
  KOREdtStoreTarget(_tangent, tangent, GetDomainScale());
  _tang_gain = gain;
  ConstrainBehaviorBit(kPtCrvTangentBit);
  Update();
}

int KOREdtCstrnPtCrv::IsTangentConstrained() const
{
  return IsBehaviorBitConstrained(kPtCrvTangentBit);
}

void KOREdtCstrnPtCrv::ReleaseTangent()
{
  ReleaseBehaviorBit(kPtCrvTangentBit);
}

void KOREdtCstrnPtCrv::CreateDMComponent()
{
  int rtn_err = 0;
  double dpt = _param;
  SetTag(DM_add_pt_cstrn(rtn_err, GetDS_dmod(), GetDS_dmodTag(), nullptr, GetDomainFlag(), &dpt, _position.get(),
                         _tangent.get(), nullptr, ds_src_user, GetBehavior(), _tang_gain, -1));
}
