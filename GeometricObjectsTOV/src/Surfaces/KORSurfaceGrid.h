#ifndef KORSurfaceGrid_h
#define KORSurfaceGrid_h

#include "KORMathGridOfVectors.h"
#include "KORMathVector.h"

// The nodes of the surfaces' grid evaluations and the writer of their vector grids.

// Node iNode of iCount values from iLow to iHigh: the first half stepped from iLow, the second half
// stepped back from iHigh, so that both ends are exact and the last node never passes iHigh (a node
// beyond it could fall on a patch past the last one); iLow alone for one node.
inline double KORSurfaceGridValue(double iLow, double iHigh, long iCount, long iNode)
{
  const double step = iCount < 2 ? 0.0 : (iHigh - iLow) / static_cast<double>(iCount - 1);
  if (iNode <= iCount / 2)
    return iLow + static_cast<double>(iNode) * step;
  return iHigh + static_cast<double>(iNode - iCount + 1) * step;
}

// Writes a vector at a running index of a grid read row after row; nothing beyond its ends nor in a
// null grid.
inline void KORSetGridVector(KORMathGridOfVectors* ioGrid, long iIndex, const KORMathVector& iVector)
{
  if (!ioGrid)
    return;
  const long columns = ioGrid->GetNumberOfColumns();
  if (columns <= 0 || iIndex < 0 || iIndex >= ioGrid->GetNumberOfRows() * columns)
    return;
  ioGrid->SetVector(iVector, iIndex / columns, iIndex % columns);
}

#endif
