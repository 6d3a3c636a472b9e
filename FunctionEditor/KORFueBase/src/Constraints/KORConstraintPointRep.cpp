#include "KORConstraintPointRep.h"

#include "KORConstraintPoint.h"
#include "KORGraphicPrimitive.h"
#include "KORRender.h"

KORConstraintPointRep::KORConstraintPointRep(KORConstraintPoint* iConstraint) : KORConstraintRep(iConstraint) {}

KORConstraintPointRep::~KORConstraintPointRep() { KORGraphicPrimitive::Destroy(_primitive); }

void KORConstraintPointRep::DrawShading(KORRender& iRender, int)
{
  if (!iRender.AcceptRepresentation(this))
    return;
  if (_primitive)
    iRender.Draw2DPrimitive(_primitive);
}

void KORConstraintPointRep::Update()
{
  KORGraphicPrimitive::Destroy(_primitive);
  _primitive = nullptr;
}

void KORConstraintPointRep::SetPrimitive(KORGraphicPrimitive* iPrimitive)
{
  if (iPrimitive == _primitive)
    return;
  KORGraphicPrimitive::Destroy(_primitive);
  _primitive = iPrimitive;
}
