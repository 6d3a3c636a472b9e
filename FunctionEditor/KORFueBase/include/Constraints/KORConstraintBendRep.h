#ifndef KORConstraintBendRep_h
#define KORConstraintBendRep_h

#include "KORConstraintRep.h"
#include "KORUnicodeString.h"

class KORConstraintBend;
class KORGraphicPrimitive;

// The mark of a bend constraint: one primitive and a text written at the anchor point with its
// drawing attribute. The text goes with the primitive: without one, nothing is written.
class KORConstraintBendRep : public KORConstraintRep
{
public:
  explicit KORConstraintBendRep(KORConstraintBend* iConstraint);
  ~KORConstraintBendRep() override;

  void DrawShading(KORRender& iRender, int iInside) override;
  void Update() override;

  // Takes over the caller's reference; the one held before is destroyed.
  void SetPrimitive(KORGraphicPrimitive* iPrimitive);
  KORGraphicPrimitive* GetPrimitive() const { return _primitive; }
  void SetText(const KORUnicodeString& iText, int iAttribute);
  void SetAnchorPoint(const KORMathPoint2Df& iPoint) { *_anchor = iPoint; }
  const KORUnicodeString& GetText() const { return _text; }
  int GetTextAttribute() const { return _textAttribute; }

private:
  KORGraphicPrimitive* _primitive = nullptr;
  KORUnicodeString _text;
  int _textAttribute = 0;
};

#endif
