#include "KOREdtCstrnPtSur.h"

#include "DMCstrnInterface.h"
#include "DMTagInterface.h"
#include "KOREnergyDeformableSurface.h"
#include "KORMathDirection.h"
#include "KORMathDirection2D.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORSurParam.h"
#include "ObjectLayer/KOREdtObjectTools.h"

namespace
{
constexpr int kPtSurFirstTangentBit = 32;
constexpr int kPtSurSecondTangentBit = 2048;
constexpr int kPtSurNormalBit = 0x20000000;

int ptSurTangentBit(int which)
{
  return which == 1 ? kPtSurFirstTangentBit : kPtSurSecondTangentBit;
}
} // namespace

KOREdtCstrnPtSur::KOREdtCstrnPtSur(KOREnergyDeformableSurface* model, DS_dmod* dmod)
  : KOREnergyDeformableConstraint(model, dmod)
{
  SetType(KOREdtCstrnPtSurType);
}

KOREdtCstrnPtSur::~KOREdtCstrnPtSur() = default;

void KOREdtCstrnPtSur::SetPoint(KORSurParam& param)
{
  _domain_pt[0] = param.GetParamU();
  _domain_pt[1] = param.GetParamV();
  Update();
}

void KOREdtCstrnPtSur::ConstrainPosition(KORMathPoint* position)
{
  KOREdtStoreTarget(_position, position);
  KOREnergyDeformableConstraint::ConstrainPosition();
  Update();
}

void KOREdtCstrnPtSur::ConstrainNormal(KORMathDirection* normal)
{
  KOREdtStoreTarget(_normal, normal);
  ConstrainBehaviorBit(kPtSurNormalBit);
  Update();
}

int KOREdtCstrnPtSur::IsNormalConstrained() const
{
  return IsBehaviorBitConstrained(kPtSurNormalBit);
}

void KOREdtCstrnPtSur::ReleaseNormal()
{
  ReleaseBehaviorBit(kPtSurNormalBit);
}

void KOREdtCstrnPtSur::ConstrainTangent(int which, KORMathDirection2D& domain_dir, KORMathVector* tangent)
{
  double* dir = which == 1 ? _domain_dir1 : _domain_dir2;
  dir[0] = domain_dir.GetX();
  dir[1] = domain_dir.GetY();
  KOREdtStoreTarget(which == 1 ? _tangent1 : _tangent2, tangent, GetDomainScale());
  ConstrainBehaviorBit(ptSurTangentBit(which));
  Update();
}

int KOREdtCstrnPtSur::IsTangentConstrained(int which) const
{
  return IsBehaviorBitConstrained(ptSurTangentBit(which));
}

void KOREdtCstrnPtSur::ReleaseTangent(int which)
{
  ReleaseBehaviorBit(ptSurTangentBit(which));
}

void KOREdtCstrnPtSur::CreateDMComponent()
{
  int rtn_err = 0;
  DS_dmod* dmod = GetDS_dmod();
  double dpt[2] = {_domain_pt[0], _domain_pt[1]};
  const int tag = DM_add_pt_cstrn(rtn_err, dmod, GetDS_dmodTag(), nullptr, GetDomainFlag(), dpt, _position.get(),
                                  _normal.get(), nullptr, ds_src_user, GetBehavior(), 1.0, -1);
  SetTag(tag);
  if (tag < 0)
    return;
  if (IsBehaviorBitConstrained(kPtSurFirstTangentBit))
  {
    DM_set_cstrn_pttan_uv_dir(rtn_err, dmod, tag, _domain_dir1, 2);
    DM_set_pt_xyz(rtn_err, dmod, tag, 2, _tangent1.get(), nullptr, 0);
  }
  if (IsBehaviorBitConstrained(kPtSurSecondTangentBit))
  {
    DM_set_cstrn_pttan_uv_dir(rtn_err, dmod, tag, _domain_dir2, 3);
    DM_set_pt_xyz(rtn_err, dmod, tag, 3, _tangent2.get(), nullptr, 0);
  }
}
