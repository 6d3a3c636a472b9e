#ifndef KORFillSurfaceG1MultiFormMk2_h
#define KORFillSurfaceG1MultiFormMk2_h

#include "Fill/KORFillSurfaceMk2.h"

// The caller's combs, a count other than four: sub-patches around a fill centre, each kept in all its
// C2 pieces.
class KORFillSurfaceG1MultiFormMk2 : public KORFillSurfaceMk2
{
public:
  KORFillSurfaceG1MultiFormMk2(KORGeoFactory* iFactory, long iNbSides, long iNbMultiForms,
                               const KORFrFNurbsMultiForm** iMultiForms, const long* iOrders);
  void Run() override;

protected:
  void CalculPeignes() override;
  long AdjacentSideOf(long iIndex, long iSide) const override { return AdjacentSideOfPieces(iIndex, iSide, true); }
};

#endif
