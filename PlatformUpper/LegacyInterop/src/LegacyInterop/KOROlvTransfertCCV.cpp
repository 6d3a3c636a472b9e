#include "KOROlvTransfertCCV.h"

#include "KOROlvCurrentModelScope.h"
#include "KOROlvRoutines.h"
#include "KOROlvTransfertCurve.h"

namespace
{
// The element whose curve stands for iElement: the 3D curve under a curve on a surface (0: none).
int PieceSource(int iModel, int iElement)
{
  int type = 0, subtype = 0, third = 0, code = 0;
  girtps(iModel, iElement, type, subtype, third, code);
  if (code)
    return 0;
  if (type != 12)
    return iElement;
  int curve = 0, further = 0;
  gscted(iModel, iElement, curve, further, code);
  return code ? 0 : curve;
}
} // namespace

KORListPtrKORCurve KOROlvTransfertCCV(KORGeoFactory* iFactory, int iModel, const std::vector<int>& iElements,
                                      int& oPieces)
{
  KORListPtrKORCurve pieces;
  oPieces = 0;
  const KOROlvCurrentModelScope current(iModel);
  if (!iFactory || !current.Valid())
    return pieces;
  for (int element : iElements)
  {
    const int source = PieceSource(iModel, element);
    if (!source)
      continue;
    for (KORCurve* curve : KOROlvTransfertCurve(iFactory, iModel, {source}))
    {
      if (curve)
        pieces.Append(curve);
    }
  }
  oPieces = pieces.Size();
  return pieces;
}
