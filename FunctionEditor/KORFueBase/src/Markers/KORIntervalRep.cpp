#include "KORIntervalRep.h"

#include "KOR2DBoundingSphere.h"
#include "KOR2DLineGP.h"
#include "KORFunction.h"
#include "KORGraphicFunction.h"
#include "KORInterval.h"
#include "KORPrimaryFunction.h"
#include "KORRender.h"
#include "KORYAxis.h"

#include <cmath>

KORIntervalRep::KORIntervalRep(KORPrimaryFunction* iPiece) : _piece(iPiece)
{
  ComputeGeometry();
  _position = _piece ? static_cast<float>(_piece->GetIntervalStart()) : 0.f;
  BuildLine();
}

KORIntervalRep::~KORIntervalRep() { KORGraphicPrimitive::Destroy(_line); }

KORPrimaryFunction* KORIntervalRep::GetPrimaryFunction() { return _piece; }

void KORIntervalRep::ComputeGeometry()
{
  double lower = 0.0, upper = 0.0;
  KORInterval::GetBounds(_piece, lower, upper);
  _lower = static_cast<float>(lower);
  _upper = upper;
  KORFunction* function = _piece ? _piece->GetFunction() : nullptr;
  KORGraphicFunction* graphic = function ? function->GetGraphicFunction() : nullptr;
  KORYAxis* axis = graphic ? graphic->GetYAxis() : nullptr;
  if (!axis)
  {
    _bottom = 0.f;
    _top = 1.f;
    return;
  }
  const float s = static_cast<float>(axis->GetScaleMagnitude());
  _bottom = static_cast<float>(axis->GetMinToDisplay()) * s;
  _top = static_cast<float>(axis->GetMaxToDisplay()) * s;
}

void KORIntervalRep::BuildLine()
{
  KORGraphicPrimitive::Destroy(_line);
  const float points[4] = {_position, _bottom, _position, _top};
  _line = new KOR2DLineGP(points, 2, 1, 0);
  const float centre[2] = {_position, (_bottom + _top) / 2.f};
  SetBoundingElement(KOR2DBoundingSphere(centre, std::fabs(_top - _bottom) / 2.f, 0.f));
  UpdateParentsBounding();
}

void KORIntervalRep::Modify(float iX, int iSilent)
{
  _position = iX;
  if (!(iX >= _lower) || !(iX <= _upper))
    return;
  BuildLine();
  if (_piece)
    _piece->SetIntervalStart(iX, iSilent);
}

void KORIntervalRep::Update()
{
  ComputeGeometry();
  Modify(_position, 1);
}

void KORIntervalRep::DrawShading(KORRender& iRender, int)
{
  if (!_line || !iRender.AcceptRepresentation(this))
    return;
  iRender.SetCurrentAttribute(GetGraphicAttributeSet());
  iRender.Draw2DPrimitive(_line);
}
