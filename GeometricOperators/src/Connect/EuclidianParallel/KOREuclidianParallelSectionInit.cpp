#include "KOREuclidianParallelSectionInit.h"

#include "KOREuclidianParallelTool.h"
#include "KORCurve.h"
#include "KORMathAttrIntegerValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathBox.h"
#include "KORMathFunctionX.h"
#include "KORMathFunctionXY.h"
#include "KORMathPoint.h"
#include "KORSurface.h"

#include <cmath>

namespace
{
// The sampling of the section search.
constexpr long kSectionSampling = 48;
} // namespace

KOREuclidianParallelSectionInit::KOREuclidianParallelSectionInit(KORCurve* iGuide, double iT0, KORSurface* iSurface,
                                                                 const KORSurLimits& iLimits,
                                                                 const KOREuclidianParallelTool* iTool)
  : KORConnectInit(2), _guide(iGuide), _t0(iT0), _surface(iSurface), _limits(iLimits), _tool(iTool),
    _guideUse(iGuide), _surfaceUse(iSurface)
{
  const KORMathFunctionX* c[3] = {};
  _guide->GetGlobalEquation(c[0], c[1], c[2]);
  const KORMathFunctionXY* s[3] = {};
  _surface->GetGlobalEquation(s[0], s[1], s[2]);
  _system = std::make_unique<KOREuclidianParallelInitSystem2>(c, s, _tool->GetRadiusFunction(), _t0);
}

KOREuclidianParallelSectionInit::~KOREuclidianParallelSectionInit() = default;

KORMathIntervalND KOREuclidianParallelSectionInit::Box() const
{
  double mins[2] = {};
  double maxs[2] = {};
  _limits.GetExtremities(mins[0], mins[1], maxs[0], maxs[1]);
  return KORMathIntervalND(2, mins, maxs);
}

long KOREuclidianParallelSectionInit::Run()
{
  _inits = KORMathSetOfPointsND(2);
  const KORMathFunctionX* c[3] = {};
  _guide->GetGlobalEquation(c[0], c[1], c[2]);
  const KORMathPoint point(c[0]->Eval(_t0), c[1]->Eval(_t0), c[2]->Eval(_t0));
  const double reach = std::fabs(_tool->GetRadiusFunction()->Eval(_t0));
  KORMathBox box;
  _surface->GetBox(_limits, box);
  if (!box.IsContaining(point, reach))
    return 0;
  const KORMathAttrIntegerValue samplingX(AttrSamplingPointsX, kSectionSampling);
  const KORMathAttrIntegerValue samplingY(AttrSamplingPointsY, kSectionSampling);
  KORMathAttrList options(samplingX);
  options.AddAttribute(samplingY);
  _system->Solve(Box(), _inits, &options);
  return 0;
}

KORBoolean KOREuclidianParallelSectionInit::Reconverge(double* ioPoint)
{
  return _system->SolveSafeNewton(Box(), ioPoint) ? 1 : 0;
}
