#include "KORFrFCouplingCutReuse.h"

#include "KORCouplingType.h"
#include "KORFrFCoupling.h"
#include "KORFrFIntersectionCoupling.h"

KORFrFCouplingCutReuse::~KORFrFCouplingCutReuse()
{
  for (KORFrFIntersectionCoupling* coupling : _couplings)
    coupling->CloseCutReuse();
}

void KORFrFCouplingCutReuse::Add(KORFrFCoupling* iCoupling)
{
  if (!iCoupling)
    return;
  KORCouplingType type = KORParametricCoupling;
  iCoupling->GetType(type);
  if (type != KORIntersectionCoupling)
    return;
  auto* intersection = static_cast<KORFrFIntersectionCoupling*>(iCoupling);
  _couplings.push_back(intersection);
  intersection->OpenCutReuse();
}
