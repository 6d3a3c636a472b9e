#include "KORConstraintTangentRep.h"

#include "KORConstraintTangent.h"
#include "KORGraphicPrimitive.h"
#include "KORRender.h"

namespace
{
void Replace(KORGraphicPrimitive*& ioHeld, KORGraphicPrimitive* iPrimitive)
{
  if (iPrimitive == ioHeld)
    return;
  KORGraphicPrimitive::Destroy(ioHeld);
  ioHeld = iPrimitive;
}
} // namespace

KORConstraintTangentRep::KORConstraintTangentRep(KORConstraintTangent* iConstraint) : KORConstraintRep(iConstraint)
{
}

KORConstraintTangentRep::~KORConstraintTangentRep()
{
  KORGraphicPrimitive::Destroy(_first);
  KORGraphicPrimitive::Destroy(_second);
}

void KORConstraintTangentRep::DrawShading(KORRender& iRender, int)
{
  if (!iRender.AcceptRepresentation(this))
    return;
  if (_first)
    iRender.Draw2DPrimitive(_first);
  if (_second)
    iRender.Draw2DPrimitive(_second);
}

void KORConstraintTangentRep::Update()
{
  Replace(_first, nullptr);
  Replace(_second, nullptr);
}

void KORConstraintTangentRep::SetFirstPrimitive(KORGraphicPrimitive* iPrimitive) { Replace(_first, iPrimitive); }

void KORConstraintTangentRep::SetSecondPrimitive(KORGraphicPrimitive* iPrimitive) { Replace(_second, iPrimitive); }
