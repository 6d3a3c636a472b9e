#ifndef KOR2DBagRep_h
#define KOR2DBagRep_h

#include "KORBagRep.h"
#include "KORGraphicAttributeSet.h"

class KOR2DRep;

// A bag of representations in a parameter plane. Its 2D representations know it as their parent and
// leave it when they are destroyed. Drawn with its own attribute set, then its children.
class KOR2DBagRep final : public KORBagRep
{
public:
  ~KOR2DBagRep() override;
  using KORBagRep::AddChild;
  using KORBagRep::RemoveChild;
  void AddChild(KOR2DRep* iChild);
  void RemoveChild(KOR2DRep* iChild);

  // The box around the bounding boxes of its children (none without a child bounded).
  void ComputeBoundingElement();
  // A child's bounds changed: the box grows to take them in (it may stay larger than needed until the
  // next ComputeBoundingElement, which keeps a change of one child from costing a pass over all).
  void ChildBoundsChanged(const KORRep* iChild);

  void SetGraphicAttributeSet(const KORGraphicAttributeSet& iSet) { _set = iSet; }
  const KORGraphicAttributeSet& GetGraphicAttributeSet() const { return _set; }
  void DrawShading(KORRender& iRender, int iInside) override;

private:
  KORGraphicAttributeSet _set;
  // Whether the box bounds at least one child (an empty box bounds nothing).
  bool _bounded = false;
};

#endif
