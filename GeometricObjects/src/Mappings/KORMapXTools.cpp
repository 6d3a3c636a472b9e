#include "Mappings/KORMapXTools.h"

#include "KORCloneManager.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <algorithm>

namespace KORMapXTools
{
namespace
{
constexpr unsigned int kMapXEdgeCurveType = 0x3400003;
} // namespace

KORCrvParam ParamOn(const KORCurve* iCurve, double iValue)
{
  KORCrvParam param;
  iCurve->CreateParam(iValue, param);
  return param;
}

void EvalAt(const KORCurve* iCurve, double iValue, KORMathPoint& oPoint, KORMathVector* oFirst,
            KORMathVector* oSecond)
{
  KORCrvEvalCommand command(KORCrvEvalCommand::PointFlag);
  if (oFirst)
    command.OrderEvalFirstDeriv();
  if (oSecond)
    command.OrderEvalSecondDeriv();
  iCurve->Eval(ParamOn(iCurve, iValue), command, &oPoint, oFirst, oSecond, nullptr);
}

double EdgeCurveGap(const KORCurve* iCurve)
{
  if (!iCurve || !iCurve->IsATypeOf(kMapXEdgeCurveType))
    return 0.0;
  const KOREdgeCurve* edgeCurve = dynamic_cast<const KOREdgeCurve*>(iCurve);
  return edgeCurve ? edgeCurve->GetMaxGap() : 0.0;
}

const KORCurve* ImageOf(KORCloneManager& ioManager, const KORCurve* iCurve)
{
  if (!iCurve)
    return nullptr;
  KORITOVObject* image = ioManager.ComputeImage(const_cast<KORCurve*>(iCurve));
  return dynamic_cast<const KORCurve*>(image);
}

double Resolution(const KORCurve* iCurve)
{
  const KORGeoFactory* factory = iCurve->GetContainer();
  return factory ? factory->GetResolution() : 0.0;
}

double Clamp(double iValue, double iLow, double iHigh)
{
  const double low = std::min(iLow, iHigh);
  const double high = std::max(iLow, iHigh);
  if (iValue < low)
    return low;
  if (iValue > high)
    return high;
  return iValue;
}
} // namespace KORMapXTools
