#ifndef KORPtSurSearchSteps_h
#define KORPtSurSearchSteps_h

#include "Distances/KOREquationDistancePtSur.h"
#include "KORMathAttrList.h"
#include "KORMathBox.h"
#include "KORMathInterval2D.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <array>

class KORGeoFactory;

// The steps that the point/surface searches share: a coarse 3 x 3 grid that bounds the distance,
// minimisation patch by patch with pruning by the patch boxes, and the search along the borders of
// the search rectangle. Distances are squared throughout.

// The 3 x 3 grid of a search rectangle with its points, built on first need and kept while the
// rectangle stays.
class KORPtSurGridCache
{
public:
  bool IsBuilt() const { return _built; }
  void Invalidate() { _built = false; }
  // Entry 3 i + j at ratios (0.5 i, 0.5 j) between iLow and iHigh, with its point of iSurface.
  void Build(const KORSurface* iSurface, const KORSurParam& iLow, const KORSurParam& iHigh);
  // Lowers ioBest to the grid entries strictly nearer iPoint, taking the nearest's parameter; true
  // when one was.
  bool Lower(const KORMathPoint& iPoint, double& ioBest, KORSurParam& ioParam) const;

private:
  std::array<KORMathPoint, 9> _points;
  std::array<KORSurParam, 9> _params;
  bool _built = false;
};

// Minimises the squared distance from iPoint patch by patch over the rectangle [iLow, iHigh] of
// iSurface, u patches outer, with iOptions. A patch whose box lies farther than ioBound (squared) is
// skipped; ioBound is read before each patch, so a caller may lower it from iOnMinimum. Each minimum
// the minimiser reports goes to iOnMinimum(param, squareDistance). The caller holds the equations.
template <class OnMinimum>
void KORSearchPatches(const KORMathPoint& iPoint, const KORSurface* iSurface, const KORSurParam& iLow,
                      const KORSurParam& iHigh, const KORMathAttrList& iOptions, const double& ioBound,
                      OnMinimum&& iOnMinimum)
{
  const long pu0 = iLow.GetPatchNumberU(), pv0 = iLow.GetPatchNumberV();
  const long pu1 = iHigh.GetPatchNumberU(), pv1 = iHigh.GetPatchNumberV();
  KOREquationDistancePtSur distance(iPoint, nullptr, nullptr, nullptr);
  KORMathSetOfPointsND minima(2);
  KORMathBox box;
  KORSurLimits limits;
  for (long i = pu0; i <= pu1; ++i)
    for (long j = pv0; j <= pv1; ++j)
    {
      iSurface->GetInternalMaxBoundingBox(i, j, box);
      if (box.SquareDistanceTo(iPoint) > ioBound)
        continue;
      iSurface->GetInternalMaxLimits(i, j, limits);
      double uLow, vLow, uHigh, vHigh;
      long patch;
      limits.GetLocalExtremities(uLow, vLow, uHigh, vHigh, patch, patch, patch, patch);
      if (i == pu0)
        uLow = iLow.GetLocalParamU();
      if (i == pu1)
        uHigh = iHigh.GetLocalParamU();
      if (j == pv0)
        vLow = iLow.GetLocalParamV();
      if (j == pv1)
        vHigh = iHigh.GetLocalParamV();
      const KORMathFunctionXY* xyz[3] = {nullptr, nullptr, nullptr};
      iSurface->GetEquation(i, j, xyz[0], xyz[1], xyz[2]);
      distance.SetCoordinates(xyz[0], xyz[1], xyz[2]);
      minima.Reset();
      distance.Minimize(KORMathInterval2D(uLow, uHigh, vLow, vHigh), minima, &iOptions);
      for (long k = 0; k < minima.GetNumberOfPoints(); ++k)
      {
        const double* uv = minima.GetPoint(k);
        const KORSurParam param = iSurface->CreateParam(uv[0], i, uv[1], j);
        iOnMinimum(param, iSurface->EvalPoint(param).SquareDistanceTo(iPoint));
      }
    }
}

// Searches the four borders of the rectangle [iLow, iHigh] of iSurface (curves made and removed in
// iFactory) for a point nearer iPoint than ioBest; on success ioBest and ioParam take the nearest.
// A border that cannot be extracted or searched (an input error of the object library) is skipped.
bool KORSearchBorders(KORGeoFactory* iFactory, const KORSurface* iSurface, const KORMathPoint& iPoint,
                      const KORSurParam& iLow, const KORSurParam& iHigh, double& ioBest, KORSurParam& ioParam);

#endif
