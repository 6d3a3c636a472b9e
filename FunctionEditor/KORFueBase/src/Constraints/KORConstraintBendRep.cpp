#include "KORConstraintBendRep.h"

#include "KORConstraintBend.h"
#include "KORGraphicPrimitive.h"
#include "KORRender.h"

KORConstraintBendRep::KORConstraintBendRep(KORConstraintBend* iConstraint) : KORConstraintRep(iConstraint) {}

KORConstraintBendRep::~KORConstraintBendRep() { KORGraphicPrimitive::Destroy(_primitive); }

void KORConstraintBendRep::DrawShading(KORRender& iRender, int)
{
  if (!iRender.AcceptRepresentation(this) || !_primitive)
    return;
  iRender.Draw2DPrimitive(_primitive);
  iRender.DrawAnnotationText2D(_text, _anchor->GetX(), _anchor->GetY(), BASE_LEFT, _textAttribute);
}

void KORConstraintBendRep::Update()
{
  KORGraphicPrimitive::Destroy(_primitive);
  _primitive = nullptr;
}

void KORConstraintBendRep::SetPrimitive(KORGraphicPrimitive* iPrimitive)
{
  if (iPrimitive == _primitive)
    return;
  KORGraphicPrimitive::Destroy(_primitive);
  _primitive = iPrimitive;
}

void KORConstraintBendRep::SetText(const KORUnicodeString& iText, int iAttribute)
{
  _text = iText;
  _textAttribute = iAttribute;
}
