#ifndef KOROperatorEdgeCrvSur_h
#define KOROperatorEdgeCrvSur_h

#include "KORTOVOperator.h"

// Base left to client operators between an edge curve and a surface; none of
// the library's operators derives from it.
class KOROperatorEdgeCrvSur : public KORTOVOperator
{
public:
  explicit KOROperatorEdgeCrvSur(KORGeoFactory* iFactory);
  // A copy works in the same factory under an identifier of its own; it does
  // not share the source's configuration, which the source may own.
  KOROperatorEdgeCrvSur(const KOROperatorEdgeCrvSur& iOther);
  KOROperatorEdgeCrvSur& operator=(const KOROperatorEdgeCrvSur& iOther);
  ~KOROperatorEdgeCrvSur() override;
};

#endif
