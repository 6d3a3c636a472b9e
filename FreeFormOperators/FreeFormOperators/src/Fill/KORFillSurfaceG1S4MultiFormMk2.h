#ifndef KORFillSurfaceG1S4MultiFormMk2_h
#define KORFillSurfaceG1S4MultiFormMk2_h

#include "Fill/KORFillSurfaceMk2.h"

// Exactly four caller's combs: one Coons patch kept in all its C2 pieces.
class KORFillSurfaceG1S4MultiFormMk2 : public KORFillSurfaceMk2
{
public:
  KORFillSurfaceG1S4MultiFormMk2(KORGeoFactory* iFactory, long iNbSides, const KORFrFNurbsMultiForm** iMultiForms,
                                 const long* iOrders);
  void Run() override;

protected:
  void CalculPeignes() override;
  long AdjacentSideOf(long iIndex, long iSide) const override;
};

#endif
