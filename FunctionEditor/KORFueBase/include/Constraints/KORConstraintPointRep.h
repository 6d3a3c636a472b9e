#ifndef KORConstraintPointRep_h
#define KORConstraintPointRep_h

#include "KORConstraintRep.h"

class KORConstraintPoint;
class KORGraphicPrimitive;

// The mark of a value constraint: one primitive, dropped by Update.
class KORConstraintPointRep : public KORConstraintRep
{
public:
  explicit KORConstraintPointRep(KORConstraintPoint* iConstraint);
  ~KORConstraintPointRep() override;

  void DrawShading(KORRender& iRender, int iInside) override;
  void Update() override;

  // Takes over the caller's reference; the one held before is destroyed.
  void SetPrimitive(KORGraphicPrimitive* iPrimitive);
  KORGraphicPrimitive* GetPrimitive() const { return _primitive; }

private:
  KORGraphicPrimitive* _primitive = nullptr;
};

#endif
