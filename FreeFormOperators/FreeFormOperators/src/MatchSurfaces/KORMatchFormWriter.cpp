#include "KORMatchFormWriter.h"

#include "KORGeoFactory.h"
#include "KORMatchRows.h"
#include "KORMathDirection.h"
#include "KORMathNurbsBipar.h"
#include "KORMathNurbsMultiForm.h"
#include "KORPLine.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"

void KORMatchWriteForm(KORMathNurbsBipar& ioForm, long iRowDirection, const double* iRange, KORNurbsSurface* ioSurface)
{
  KORMathNurbsMultiForm rows(&ioForm, iRowDirection);
  rows.ChangeParametricSpace(iRange[0], iRange[1]);
  ioForm.SetGlobal(&rows, iRowDirection);
  ioForm.SetGlobalNurbsSurface(ioSurface);
}

void KORMatchWriteMovedRow(const KORMathNurbsBipar& iForm, long iSide, long iRow, long iCount, const double* iX,
                           const KORMathDirection* iMoves, long iMoveStride, long iRowDirection, const double* iRange,
                           KORNurbsSurface* ioSurface)
{
  KORMathNurbsBipar moved(iForm);
  const long countU = moved.GetNumberOfCPsU();
  const long countV = moved.GetNumberOfCPsV();
  for (long i = 1; i <= iCount; ++i)
  {
    const KORMatchPoleIndex at = KORMatchPole(iSide, i, iRow, countU, countV);
    const KORMathPoint pole = *moved.GetOneControlPoint(at.u, at.v) + iX[i - 1] * iMoves[(i - 1) * iMoveStride];
    moved.SetOneControlPoint(at.u, at.v, &pole);
  }
  KORMatchWriteForm(moved, iRowDirection, iRange, ioSurface);
}

KORPLine* KORMatchCreateBorderLine(KORGeoFactory* iFactory, KORSurface* iSurface, long iSide)
{
  KORSurLimits limits;
  iSurface->GetLimits(limits);
  double u0 = 0.0, v0 = 0.0, u1 = 0.0, v1 = 0.0;
  limits.GetExtremities(u0, v0, u1, v1);
  const double ends[4][4] = {{u0, v0, u1, v0}, {u0, v0, u0, v1}, {u0, v1, u1, v1}, {u1, v0, u1, v1}};
  const double* at = ends[iSide < 0 || iSide > 3 ? 0 : iSide];
  KORSurParam start, end;
  iSurface->CreateParam(at[0], at[1], start);
  iSurface->CreateParam(at[2], at[3], end);
  return iFactory->CreatePLine(start, end, iSurface);
}
