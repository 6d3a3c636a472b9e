#include "Distances/KORPtSurSearchSteps.h"

#include <algorithm>

void KORPtSurGridCache::Build(const KORSurface* iSurface, const KORSurParam& iLow, const KORSurParam& iHigh)
{
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      KORSurParam& param = _params[3 * i + j];
      param.SetParam(0.5 * i, 0.5 * j, iLow, iHigh);
      iSurface->EvalPoint(param, _points[3 * i + j]);
    }
  _built = true;
}

bool KORPtSurGridCache::Lower(const KORMathPoint& iPoint, double& ioBest, KORSurParam& ioParam) const
{
  bool found = false;
  for (int k = 0; k < 9; ++k)
  {
    const double square = _points[k].SquareDistanceTo(iPoint);
    if (square < ioBest)
    {
      ioBest = square;
      ioParam = _params[k];
      found = true;
    }
  }
  return found;
}

void KORPatchLocalBox(const KORSurface* iSurface, long iPatchU, long iPatchV, const KORSurParam& iLow,
                      const KORSurParam& iHigh, double* oBox, KORSurLimits& ioScratch)
{
  iSurface->GetInternalMaxLimits(iPatchU, iPatchV, ioScratch);
  long index;
  ioScratch.GetLocalExtremities(oBox[0], oBox[2], oBox[1], oBox[3], index, index, index, index);
  if (iPatchU == iLow.GetPatchNumberU())
    oBox[0] = iLow.GetLocalParamU();
  if (iPatchU == iHigh.GetPatchNumberU())
    oBox[1] = iHigh.GetLocalParamU();
  if (iPatchV == iLow.GetPatchNumberV())
    oBox[2] = iLow.GetLocalParamV();
  if (iPatchV == iHigh.GetPatchNumberV())
    oBox[3] = iHigh.GetLocalParamV();
}

void KORListPatches(const KORMathPoint& iPoint, const KORSurface* iSurface, const KORSurParam& iLow,
                    const KORSurParam& iHigh, bool iNearestFirst, std::vector<KORPtSurPatch>& ioPatches)
{
  ioPatches.clear();
  KORMathBox box;
  for (long i = iLow.GetPatchNumberU(); i <= iHigh.GetPatchNumberU(); ++i)
    for (long j = iLow.GetPatchNumberV(); j <= iHigh.GetPatchNumberV(); ++j)
    {
      iSurface->GetInternalMaxBoundingBox(i, j, box);
      ioPatches.push_back({box.SquareDistanceTo(iPoint), i, j});
    }
  if (iNearestFirst)
    std::stable_sort(ioPatches.begin(), ioPatches.end(),
                     [](const KORPtSurPatch& iA, const KORPtSurPatch& iB) { return iA.squareDistance < iB.squareDistance; });
}
