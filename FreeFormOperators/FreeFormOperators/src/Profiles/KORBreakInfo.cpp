#include "KORBreakInfo.h"

#include "KORCrvEvalCommand.h"
#include "KORMathDirection.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORPCurve.h"
#include "KORSurParam.h"
#include "KORSurface.h"

KORBreakInfo::~KORBreakInfo()
{
  _plane = nullptr;
  _support = nullptr;
  _reserved2 = 0;
}

void KORBreakInfo::EvalExternalConstraint(KORMathPlane*& oPlane) const
{
  oPlane = nullptr;
  if (_plane)
  {
    oPlane = new KORMathPlane(*_plane);
    return;
  }
  // Without a plane and without a support there is no constraint to give.
  if (!_support || !_support->GetSurface())
    return;
  KORSurParam uv;
  _support->EvalUV(_crvParam, KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
  const KORSurface* surface = _support->GetSurface();
  KORMathPoint point;
  KORMathDirection normal;
  surface->EvalPoint(uv, point);
  surface->EvalNormal(uv, normal);
  oPlane = new KORMathPlane(point, normal);
}
