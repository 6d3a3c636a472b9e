#ifndef KORConstraintTangentRep_h
#define KORConstraintTangentRep_h

#include "KORConstraintRep.h"

class KORConstraintTangent;
class KORGraphicPrimitive;

// The mark of a slope constraint: two primitives, drawn first then second, dropped by Update.
class KORConstraintTangentRep : public KORConstraintRep
{
public:
  explicit KORConstraintTangentRep(KORConstraintTangent* iConstraint);
  ~KORConstraintTangentRep() override;

  void DrawShading(KORRender& iRender, int iInside) override;
  void Update() override;

  // Each takes over the caller's reference; the one held before is destroyed.
  void SetFirstPrimitive(KORGraphicPrimitive* iPrimitive);
  void SetSecondPrimitive(KORGraphicPrimitive* iPrimitive);
  KORGraphicPrimitive* GetFirstPrimitive() const { return _first; }
  KORGraphicPrimitive* GetSecondPrimitive() const { return _second; }

private:
  KORGraphicPrimitive* _first = nullptr;
  KORGraphicPrimitive* _second = nullptr;
};

#endif
