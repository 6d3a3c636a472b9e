#include "KORSurParametricExtendMk2.h"

#include "KORFrFNurbsBipar.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"
#include "KORNurbsSurface.h"
#include "KORSurLimits.h"
#include "PowerOperators/KORPowerCreate.h"
#include "PowerOperators/KORPowerEndTarget.h"
#include "Support/KORFrFRunAtCreation.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr const char* kSurExtendOperatorName = "KORSurParametricExtend";

// The domain of a surface in a direction (1 u, 2 v), from its current or its maximal limits.
void SurExtendDomain(const KORNurbsSurface* iSurface, long iDirection, bool iMaximal, double& oStart, double& oEnd)
{
  KORSurLimits limits;
  if (iMaximal)
    iSurface->GetMaxLimits(limits);
  else
    iSurface->GetLimits(limits);
  double u0 = 0.0, v0 = 0.0, u1 = 0.0, v1 = 0.0;
  limits.GetExtremities(u0, v0, u1, v1);
  oStart = iDirection == 1 ? u0 : v0;
  oEnd = iDirection == 1 ? u1 : v1;
}

const KORKnotVector* SurExtendKnots(const KORNurbsSurface* iSurface, long iDirection)
{
  return iDirection == 1 ? iSurface->GetKnotVectorU() : iSurface->GetKnotVectorV();
}
} // namespace

KORSurParametricExtendMk2::KORSurParametricExtendMk2(KORNurbsSurface* iSurface, const KORSurParam& iParam,
                                                     double iRatio)
  : _surface(iSurface), _param(iParam)
{
  SetExtensionRatio(iRatio);
}

void KORSurParametricExtendMk2::SetExtensionParam(const KORSurParam& iParam) { _param = iParam; }

void KORSurParametricExtendMk2::SetExtensionRatio(const double& iRatio)
{
  double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
  SurExtendDomain(_surface, 1, false, u0, u1);
  SurExtendDomain(_surface, 2, false, v0, v1);
  double u = 0.0, v = 0.0;
  _param.GetParams(u, v);
  const double nearU = std::min(std::fabs(u0 - u), std::fabs(u1 - u));
  const double nearV = std::min(std::fabs(v0 - v), std::fabs(v1 - v));
  // Ties go to v, and then to the start.
  const long direction = nearU >= nearV ? 2 : 1;
  const bool atStart = direction == 2 ? std::fabs(v0 - v) <= std::fabs(v1 - v) : std::fabs(u1 - u) >= std::fabs(u0 - u);
  const KORKnotVector* knots = SurExtendKnots(_surface, direction);
  _target = KORPowerEndTarget(*knots, atStart, iRatio);
  _direction = direction;
  _knotIndex = atStart ? 1 : knots->GetNumberOfKnots();
}

void KORSurParametricExtendMk2::Run()
{
  double start = 0.0, end = 0.0;
  SurExtendDomain(_surface, _direction, true, start, end);
  const bool atStart = _knotIndex == 1;
  const KORPowerEndMove move = KORPowerMoveOf(start, end, atStart, _target);
  if (move == KORPowerEndMove::None)
    return;
  if (move == KORPowerEndMove::Extend)
  {
    KORFrFNurbsBipar patch(_surface, nullptr);
    KORFrFNurbsMultiForm rows(&patch, _direction);
    rows.ParametricExtend(_knotIndex, _target);
    patch.SetGlobal(&rows, _direction);
    patch.ExtrapolANurbsSurface(_surface);
    patch.SetGlobalNurbsSurface(_surface);
    return;
  }
  // Cut by its limits: a rewritten surface would keep its parameter ranges and so change parameters
  // on the part kept.
  KORSurLimits limits;
  _surface->GetLimits(limits);
  double u0 = 0.0, v0 = 0.0, u1 = 0.0, v1 = 0.0;
  limits.GetExtremities(u0, v0, u1, v1);
  double& moved = _direction == 1 ? (atStart ? u0 : u1) : (atStart ? v0 : v1);
  KORPowerCheckTarget(_target, _direction == 1 ? (atStart ? u1 : u0) : (atStart ? v1 : v0), atStart);
  moved = _target;
  limits.SetExtremities(u0, v0, u1, v1, _surface->GetParamReference());
  _surface->SetLimits(limits);
}

KORSurParametricExtend* CreateSurParametricExtend(KORNurbsSurface* iSurface, KORSurParam iParam,
                                                  const double& iRatio, KORSkillValue iMode)
{
  if (!iSurface)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kSurExtendOperatorName, "KORNurbsSurface");
  return KORFrFRunAtCreation(
    KORPowerNew<KORSurParametricExtendMk2>(kSurExtendOperatorName, iSurface, iParam, iRatio), iMode);
}

void Remove(KORSurParametricExtend*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
