#ifndef KORAnalysisPtSurGen_h
#define KORAnalysisPtSurGen_h

#include "Distances/KOREquationDistancePtSur.h"
#include "Distances/KORPtSurSearchSteps.h"
#include "KORMathMinimizeXY.h"
#include "KORPtSur.h"

#include <memory>

class KORMathFunctionXY;

// The general strategy of the point/surface engine: the nearest points of any surface without a
// strategy of its own (all local minima, or the absolute one). A local descent from a given
// parameter, a fast grid search, or the general search: a 3 x 3 grid bound, minimisation patch by
// patch with pruning by the patch boxes, then the four borders of the search limits. A procedural
// offset surface is searched on its reference surface.
class KORAnalysisPtSurGen : public KORPtSur
{
public:
  KORAnalysisPtSurGen(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORSurface* iSurface);

  void SetLimits(const KORSurLimits& iLimits) override;
  void Run() override;

private:
  // What differs when a procedural offset surface is searched on its reference.
  struct Searched
  {
    // Whose equations, patches and grid are searched.
    const KORSurface* equations;
    // The offset distance, 0 for a plain surface.
    double offset;
  };

  Searched SearchedSurface() const;
  bool IsOutsideMaximum();
  void RunLocal(const Searched& iSearched);
  void RunFast(const Searched& iSearched);
  void RunGeneral(const Searched& iSearched);
  // +1, -1 or 0 (|d| below iZero) for d = (P - S).N at iParam of iNormalSurface.
  long SignatureAt(const KORSurface* iNormalSurface, const KORSurParam& iParam, double iZero) const;
  double SquareDistanceAt(const KORSurParam& iParam) const;

  KORPtSurGridCache _grid;
  unsigned char _limitsChanged = 0;
  std::vector<KORPtSurPatch> _patches;
  // The function and the minimiser of the local descent, kept and re-aimed between runs: a
  // warm-started caller runs once per point.
  std::unique_ptr<KOREquationDistancePtSur> _localDistance;
  std::unique_ptr<KORMathMinimizeXY> _localMinimizer;
};

// The engine that serves a surface: the strategy of its kind, else the general one.
std::unique_ptr<KORPtSur> KORCreatePtSur(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORSurface* iSurface);

#endif
