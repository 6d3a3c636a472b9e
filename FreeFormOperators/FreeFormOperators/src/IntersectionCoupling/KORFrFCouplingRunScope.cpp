#include "KORFrFCouplingRunScope.h"

#include "KORCouplingType.h"
#include "KORFrFCoupling.h"
#include "KORFrFIntersectionCoupling.h"
#include "KORFrFSweepShape.h"

KORFrFCouplingRunScope::KORFrFCouplingRunScope(long iCount, KORFrFSweepShape* const* iShapes)
{
  for (long i = 0; iShapes && i < iCount; ++i)
  {
    KORFrFCoupling* coupling = iShapes[i] ? iShapes[i]->GetCoupling() : nullptr;
    if (!coupling)
      continue;
    KORCouplingType type = KORParametricCoupling;
    coupling->GetType(type);
    if (type != KORIntersectionCoupling)
      continue;
    auto* intersection = static_cast<KORFrFIntersectionCoupling*>(coupling);
    intersection->OpenRunScope();
    _couplings.push_back(intersection);
  }
}

KORFrFCouplingRunScope::~KORFrFCouplingRunScope()
{
  for (KORFrFIntersectionCoupling* coupling : _couplings)
    coupling->CloseRunScope();
}
