#ifndef KORBagRep_h
#define KORBagRep_h

#include "KORRep.h"

#include <vector>

class KORBaseUnknown;

// Base of the bags: a representation that gathers representations kept by others (the extensions that
// built them), without owning them; a child must outlive the bag or be taken out first. A child added
// with the object that keeps it holds a reference on that object while it stays in the bag.
class KORBagRep : public KORRep
{
public:
  ~KORBagRep() override;
  // Null, or a representation already in the bag, adds nothing (and takes no reference).
  void AddChild(KORRep* iChild, KORBaseUnknown* iKeeper = nullptr);
  using KORRep::AddChild;
  void RemoveChild(const KORRep* iChild);
  const std::vector<KORRep*>& GetChildList() const { return _referenced; }
  void ListChildren(std::vector<const KORRep*>& oChildren) const override;

protected:
  KORBagRep() = default;

private:
  std::vector<KORRep*> _referenced;
  // The keeper of each child, or null.
  std::vector<KORBaseUnknown*> _keepers;
};

#endif
