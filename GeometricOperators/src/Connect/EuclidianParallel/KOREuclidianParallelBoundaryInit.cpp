#include "KOREuclidianParallelBoundaryInit.h"

#include "KOREuclidianParallelTool.h"
#include "KORCurve.h"
#include "KORLaw.h"
#include "KORMathAttrIntegerValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathBox.h"
#include "KORMathFunctionXY.h"
#include "KORPCurve.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>

namespace
{
// The sampling of the boundary search.
constexpr long kBoundarySampling = 6;
} // namespace

double KOREuclidianParallelLargestRadius(const KOREuclidianParallelTool& iTool)
{
  double low = 0.0;
  double high = 0.0;
  iTool.GetRadius()->GetExtremums(low, high);
  return std::max(std::fabs(low), std::fabs(high));
}

KOREuclidianParallelBoundaryInit::KOREuclidianParallelBoundaryInit(KORCurve* iGuide, const KORCrvLimits& iGuideLimits,
                                                                   KORPCurve* iPCurve, const KORCrvLimits& iLimits,
                                                                   const KOREuclidianParallelTool* iTool)
  : KORConnectInit(2), _guide(iGuide), _guideLimits(iGuideLimits), _tool(iTool), _guideUse(iGuide)
{
  SetPCurve(iPCurve, iLimits);
}

KOREuclidianParallelBoundaryInit::~KOREuclidianParallelBoundaryInit() = default;

void KOREuclidianParallelBoundaryInit::SetPCurve(KORPCurve* iPCurve, const KORCrvLimits& iLimits)
{
  _system.reset();
  _pcurveUse = std::make_unique<KOREquationUse<KORPCurve>>(iPCurve);
  _pcurve = iPCurve;
  _limits = iLimits;
  const KORMathFunctionX* c[3] = {};
  _guide->GetGlobalEquation(c[0], c[1], c[2]);
  const KORMathFunctionXY* s[3] = {};
  iPCurve->GetSurface()->GetGlobalEquation(s[0], s[1], s[2]);
  const KORMathFunctionX* u = nullptr;
  const KORMathFunctionX* v = nullptr;
  iPCurve->GetGlobalEquationUV(u, v);
  _system = std::make_unique<KOREuclidianParallelInitSystem>(c, s, u, v, _tool->GetRadiusFunction());
}

KORMathIntervalND KOREuclidianParallelBoundaryInit::Box() const
{
  const double mins[2] = {_guideLimits.GetLowParam(), _limits.GetLowParam()};
  const double maxs[2] = {_guideLimits.GetHighParam(), _limits.GetHighParam()};
  return KORMathIntervalND(2, mins, maxs);
}

long KOREuclidianParallelBoundaryInit::Run()
{
  _inits = KORMathSetOfPointsND(2);
  KORMathBox guideBox;
  _guide->GetBox(_guideLimits, guideBox);
  KORMathBox curveBox;
  _pcurve->GetBox(_limits, curveBox);
  if (!guideBox.IsIntersecting(curveBox, KOREuclidianParallelLargestRadius(*_tool)))
    return 0;
  const KORMathAttrString discretization(AttrDiscretizationMethod, 1);
  const KORMathAttrString noSingularity(AttrNoSingularityTreatment, 1);
  const KORMathAttrIntegerValue samplingX(AttrSamplingPointsX, kBoundarySampling);
  const KORMathAttrIntegerValue samplingY(AttrSamplingPointsY, kBoundarySampling);
  KORMathAttrList options(discretization);
  options.AddAttribute(noSingularity);
  options.AddAttribute(samplingX);
  options.AddAttribute(samplingY);
  _system->Solve(Box(), _inits, &options);
  return 0;
}

KORBoolean KOREuclidianParallelBoundaryInit::Reconverge(double* ioPoint)
{
  return _system->SolveSafeNewton(Box(), ioPoint) ? 1 : 0;
}
