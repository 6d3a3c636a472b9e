#ifndef KOREarlyDataSetPath_h
#define KOREarlyDataSetPath_h

#include "KOREasyEarlyData.h"

// The values of a member path ("SetPath"): the integer list (index 1: K, the elements of the path) and
// the external links at positions 1..K (five empty ones at first), the path's elements from its top
// down to the picked object. Saved with the document.
class KOREarlyDataSetPath : public KOREasyEarlyData
{
public:
  static KOREarlyDataSetPath* Create();
  static void Erase(KOREarlyDataSetPath* iData) { delete iData; }
  KOREarlyDataSetPath(const KOREarlyDataSetPath& iOther);
  ~KOREarlyDataSetPath() override;

  // Integers copied; the links through CopyExternals.
  KOREasyEarlyData* Copy(KOREarlySpecAttr* iSpec, const char* iAttribute, int iMode) const override;
  const char* GetName() const override { return "SetPath"; }
  int GetSizeInBytes() const override;
  void StoreValueDescriptions(const char* iAttribute, KOREarlySpecDescription& ioDescription) override;

private:
  KOREarlyDataSetPath();
};

#endif
