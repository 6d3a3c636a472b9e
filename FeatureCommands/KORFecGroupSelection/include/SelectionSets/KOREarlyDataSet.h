#ifndef KOREarlyDataSet_h
#define KOREarlyDataSet_h

#include "KOREasyEarlyData.h"

// The values of a selection set ("Set"): the integer list (index 1: N, the member positions used) and
// the member-path features at positions 1..N (absent until the first is stored; a position may be
// empty). Saved with the document.
class KOREarlyDataSet : public KOREasyEarlyData
{
public:
  // Null when it cannot be allocated.
  static KOREarlyDataSet* Create();
  static void Erase(KOREarlyDataSet* iData) { delete iData; }
  KOREarlyDataSet(const KOREarlyDataSet& iOther);
  ~KOREarlyDataSet() override;

  // Integers copied; the member objects through CopySpecObjects in modes 0 and 3, as the same references
  // in the others.
  KOREasyEarlyData* Copy(KOREarlySpecAttr* iSpec, const char* iAttribute, int iMode) const override;
  const char* GetName() const override { return "Set"; }
  int GetSizeInBytes() const override;
  void StoreValueDescriptions(const char* iAttribute, KOREarlySpecDescription& ioDescription) override;

  KORListValKORISpecObject_var* GetSpecObjects() const override { return _specObjects; }
  void SetSpecObjects(KORListValKORISpecObject_var* iList) override;
  void AllocateSpecObjects(int iCount) override;

private:
  KOREarlyDataSet();
  KORListValKORISpecObject_var* _specObjects = nullptr;
};

#endif
