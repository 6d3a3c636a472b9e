#ifndef KOR2DRep_h
#define KOR2DRep_h

#include "KORGraphicAttributeSet.h"
#include "KORRep.h"

#include <vector>

class KOR2DBagRep;

// A representation of a parameter plane drawn by code of its own (DrawShading). It knows the bags it
// is in and leaves them when it is destroyed; it asks them to recompute their bounds when its own
// change. Its attribute set is what the render draws it with.
class KOR2DRep : public KORRep
{
public:
  ~KOR2DRep() override;

  void SetGraphicAttributeSet(const KORGraphicAttributeSet& iSet) { _set = iSet; }
  const KORGraphicAttributeSet& GetGraphicAttributeSet() const { return _set; }
  void SetColorRGBA(unsigned int iRed, unsigned int iGreen, unsigned int iBlue, unsigned int iAlpha)
  {
    _set.SetColorRGBA(iRed, iGreen, iBlue, iAlpha);
  }

  KOR2DRep* As2DRep() override { return this; }

  const std::vector<KOR2DBagRep*>& GetParents() const { return _parents; }
  // Every bag holding this representation recomputes its bounding element.
  void UpdateParentsBounding();

private:
  friend class KOR2DBagRep;
  void AddParent(KOR2DBagRep* iBag);
  void RemoveParent(KOR2DBagRep* iBag);

  KORGraphicAttributeSet _set;
  std::vector<KOR2DBagRep*> _parents;

protected:
  KOR2DRep() = default;
};

#endif
