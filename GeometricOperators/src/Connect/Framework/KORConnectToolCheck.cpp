#include "Connect/Framework/KORConnectToolCheck.h"

#include "KORConstantFilletTool.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORGeoOpeThrow.h"
#include "KORMathFunctionX.h"
#include "KORVariableFilletTool.h"

#include <cmath>

namespace
{
// Samples of the variable radius along the spine: a law that is not finite somewhere inside its
// pieces shows it at one of them at least where its pieces are not finer.
constexpr int kConnectRadiusSamples = 64;

bool ConnectVariableRadiusIsFinite(const KORVariableFilletTool& iTool)
{
  const KORMathFunctionX* radius = iTool.GetRadiusFunction();
  const KORCurve* spine = iTool.GetSpine();
  if (!radius || !spine)
    return true;
  KORCrvLimits limits;
  spine->GetLimits(limits);
  double low = 0.0;
  double high = 0.0;
  limits.GetExtremities(low, high);
  for (int k = 0; k <= kConnectRadiusSamples; ++k)
  {
    const double t = low + (high - low) * k / kConnectRadiusSamples;
    if (!std::isfinite(radius->Eval(t)))
      return false;
  }
  return true;
}
} // namespace

void KORCheckConnectToolRadius(const KORConnectTool* iTool)
{
  if (!iTool)
    return;
  // Once a run, on tools of other classes that give the same type too.
  bool finite = true;
  if (const auto* constant = dynamic_cast<const KORConstantFilletTool*>(iTool))
    finite = std::isfinite(constant->GetRadius());
  else if (const auto* variable = dynamic_cast<const KORVariableFilletTool*>(iTool))
    finite = ConnectVariableRadiusIsFinite(*variable);
  if (!finite)
    KORGeoOpThrowInError("GeoOpInSweepInvalidRadius_ERR_3007");
}
