#include "KOROperatorEdgeCrvSur.h"

KOROperatorEdgeCrvSur::KOROperatorEdgeCrvSur(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}

KOROperatorEdgeCrvSur::KOROperatorEdgeCrvSur(const KOROperatorEdgeCrvSur& iOther)
  : KORTOVOperator(iOther.GetFactory())
{
}

// The factory is fixed at construction; the identifier and configuration stay
// the target's own.
KOROperatorEdgeCrvSur& KOROperatorEdgeCrvSur::operator=(const KOROperatorEdgeCrvSur&) { return *this; }

KOROperatorEdgeCrvSur::~KOROperatorEdgeCrvSur() = default;
