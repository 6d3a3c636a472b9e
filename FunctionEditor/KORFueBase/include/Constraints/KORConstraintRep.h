#ifndef KORConstraintRep_h
#define KORConstraintRep_h

#include "KOR2DRep.h"
#include "KORMathPoint2Df.h"

class KORConstraint;

// The mark of a constraint in a plot. The base draws nothing; each kind has its own.
class KORConstraintRep : public KOR2DRep
{
public:
  explicit KORConstraintRep(KORConstraint* iConstraint);
  ~KORConstraintRep() override;

  virtual KORConstraint* GetConstraint() { return _constraint; }
  // Drops what the mark was drawn from; the base holds nothing.
  virtual void Update();

  const KORMathPoint2Df& GetAnchorPoint() const { return *_anchor; }

protected:
  KORMathPoint2Df* _anchor = nullptr;

private:
  KORConstraint* _constraint = nullptr;
};

#endif
