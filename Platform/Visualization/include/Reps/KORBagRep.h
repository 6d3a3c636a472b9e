#ifndef KORBagRep_h
#define KORBagRep_h

#include "KORRep.h"

#include <vector>

// Base of the bags: a representation that gathers representations kept by others (the extensions that
// built them), without owning them; a child must outlive the bag or be taken out first.
class KORBagRep : public KORRep
{
public:
  // Null, or a representation already in the bag, adds nothing.
  void AddChild(KORRep* iChild);
  using KORRep::AddChild;
  void RemoveChild(const KORRep* iChild);
  const std::vector<KORRep*>& GetChildList() const { return _referenced; }
  void ListChildren(std::vector<const KORRep*>& oChildren) const override;

protected:
  KORBagRep() = default;

private:
  std::vector<KORRep*> _referenced;
};

#endif
