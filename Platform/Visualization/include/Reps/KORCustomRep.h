#ifndef KORCustomRep_h
#define KORCustomRep_h

#include "KORGraphicAttributeSet.h"
#include "KORRep.h"

#include <memory>
#include <vector>

class KORGraphicPrimitive;

// Base of the custom representations: graphic primitives, each with its own attribute set. AddGP takes
// over the caller's reference to the primitive; RemoveGP hands it back; the representation releases the
// primitives it still holds when it is destroyed.
class KORCustomRep : public KORRep
{
public:
  ~KORCustomRep() override;

  // False, with nothing kept, for a null primitive or one already held.
  bool AddGP(KORGraphicPrimitive* iPrimitive, const KORGraphicAttributeSet& iSet = KORGraphicAttributeSet());
  // Takes the primitive out (its reference goes back to the caller); false when it is not held.
  bool RemoveGP(KORGraphicPrimitive* iPrimitive);
  // Puts iNew in the place of iOld (iNew's reference is taken over, iOld's goes back to the caller);
  // the attribute set stays unless one is given. False, with nothing changed, when iOld is not held or
  // iNew is null or already held.
  bool Modify(KORGraphicPrimitive* iOld, KORGraphicPrimitive* iNew, const KORGraphicAttributeSet* iSet);

  int GetGPCount() const { return static_cast<int>(_entries.size()); }
  // Null out of range.
  KORGraphicPrimitive* GetGP(int iIndex) const;
  KORGraphicAttributeSet* GetAttribut(int iIndex);

  int GetGraphicPrimitiveCount() const override { return GetGPCount(); }
  const KORGraphicPrimitive* GetGraphicPrimitive(int iIndex) const override { return GetGP(iIndex); }
  const KORGraphicAttributeSet* GetGraphicPrimitiveAttribut(int iIndex) const override;

protected:
  KORCustomRep() = default;

private:
  int Find(const KORGraphicPrimitive* iPrimitive) const;

  struct Entry
  {
    KORGraphicPrimitive* primitive;
    std::unique_ptr<KORGraphicAttributeSet> set;
  };
  std::vector<Entry> _entries;
};

#endif
