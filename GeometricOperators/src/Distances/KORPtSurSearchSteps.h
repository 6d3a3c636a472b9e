#ifndef KORPtSurSearchSteps_h
#define KORPtSurSearchSteps_h

#include "Distances/KOREquationDistancePtSur.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "KORMathAttrIntegerValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathBox.h"
#include "KORMathInterval2D.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <array>
#include <vector>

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

// A patch of a search and the squared distance from the point to its box.
struct KORPtSurPatch
{
  double squareDistance;
  long patchU;
  long patchV;
};

// The patches of the rectangle [iLow, iHigh] of iSurface with their box distances from iPoint, u
// patches outer, into ioPatches (cleared first; kept by the caller so that a search allocates once);
// nearest first when iNearestFirst.
void KORListPatches(const KORMathPoint& iPoint, const KORSurface* iSurface, const KORSurParam& iLow,
                    const KORSurParam& iHigh, bool iNearestFirst, std::vector<KORPtSurPatch>& ioPatches);

// The local box (u low, u high, v low, v high) of patch (iPatchU, iPatchV) of iSurface cut to the
// rectangle [iLow, iHigh]; ioScratch receives the patch's limits.
void KORPatchLocalBox(const KORSurface* iSurface, long iPatchU, long iPatchV, const KORSurParam& iLow,
                      const KORSurParam& iHigh, double* oBox, KORSurLimits& ioScratch);

// Minimises the squared distance from iPoint on each listed patch of iSurface within the rectangle
// [iLow, iHigh], with iOptions. A patch whose box lies farther than ioBound (squared) is skipped;
// ioBound is read before each patch, so that a caller may lower it from iOnMinimum (patches listed
// nearest first then end the search at the first one beyond it). Each minimum the minimiser reports
// goes to iOnMinimum(param, squareDistance). The caller holds the equations.
//
// Each patch is one polynomial piece: a grid of KORPtSurPatchSamples^2 samples refined by descent
// finds its minima at a fraction of the cost of enclosing its values (the patch boxes and the bound
// already keep the search to the patches that matter).
inline constexpr long KORPtSurPatchSamples = 5;

template <class OnMinimum>
void KORSearchPatches(const KORMathPoint& iPoint, const KORSurface* iSurface, const KORSurParam& iLow,
                      const KORSurParam& iHigh, const std::vector<KORPtSurPatch>& iPatches, bool iNearestFirst,
                      const KORMathAttrList& iOptions, const double& ioBound, OnMinimum&& iOnMinimum)
{
  KOREquationDistancePtSur distance(iPoint, nullptr, nullptr, nullptr);
  KORMathSetOfPointsND minima(2);
  KORSurLimits limits;
  const KORMathAttrString grid(AttrGridGlobalOptimum);
  const KORMathAttrIntegerValue samplesU(AttrSamplingPointsX, KORPtSurPatchSamples);
  const KORMathAttrIntegerValue samplesV(AttrSamplingPointsY, KORPtSurPatchSamples);
  KORMathAttrList options(iOptions);
  options.AddAttribute(grid);
  options.AddAttribute(samplesU);
  options.AddAttribute(samplesV);
  for (const KORPtSurPatch& patch : iPatches)
  {
    if (patch.squareDistance > ioBound)
    {
      if (iNearestFirst)
        break;
      continue;
    }
    const long i = patch.patchU, j = patch.patchV;
    double box[4];
    KORPatchLocalBox(iSurface, i, j, iLow, iHigh, box, limits);
    const KORMathFunctionXY* xyz[3] = {nullptr, nullptr, nullptr};
    iSurface->GetEquation(i, j, xyz[0], xyz[1], xyz[2]);
    distance.SetCoordinates(xyz[0], xyz[1], xyz[2]);
    minima.Reset();
    distance.Minimize(KORMathInterval2D(box[0], box[1], box[2], box[3]), minima, &options);
    for (long k = 0; k < minima.GetNumberOfPoints(); ++k)
    {
      const double* uv = minima.GetPoint(k);
      KORSurParam param;
      iSurface->CreateParam(uv[0], i, uv[1], j, param);
      iOnMinimum(param, KORSurfacePointAt(*iSurface, param).SquareDistanceTo(iPoint));
    }
  }
}

// Searches the four borders of the rectangle [iLow, iHigh] of iSurface for a point nearer iPoint than
// ioBest; on success ioBest and ioParam take the nearest. Each border is searched patch by patch on
// the surface's own equations, and only along the patches whose boxes can still beat the bound, so
// that no border curve has to be made.
bool KORSearchBorders(const KORSurface* iSurface, const KORMathPoint& iPoint, const KORSurParam& iLow,
                      const KORSurParam& iHigh, double& ioBest, KORSurParam& ioParam);

#endif
