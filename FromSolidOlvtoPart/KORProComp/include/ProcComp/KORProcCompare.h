#ifndef KORProcCompare_h
#define KORProcCompare_h

#include "KORClassMacros.h"
#include "KORFeature.h"

class KORFeatureDocument;
class KORIComparable;

// A comparison feature ("ProcCompare" and its kinds), served as KORIProcCompare: an extension of a
// converted feature, kept in the comparison container of the converted feature's document. Its state
// is its attributes; the base kind's operations do nothing.
class KORProcCompare : public KORFeature
{
  KORDeclareClass

public:
  explicit KORProcCompare(const char* iType);

  // KORIProcCompare.
  virtual void CompareInput() {}
  virtual void CompareOutput() {}
  virtual void UpdateError() {}
  virtual void SetLink(void*) {}

  // Compares a converted body with its legacy reference: volume and area within a fraction of the
  // reference, centres within a distance (when the reference has one), length within a fraction; a
  // reference measure that is not positive is not compared. 0 when compared or when the reference
  // has no body (no flag set), 1 when the new body has none. Null bodies raise the internal error.
  virtual int CompareBody(KORIComparable* iNewBody, KORIComparable* iReferenceBody, double iRelativeTolerance,
                          double iCentreTolerance, double iLengthTolerance, int& oVolumeDiffers,
                          int& oSurfaceDiffers, int& oCentreDiffers, int& oLengthDiffers);

  // The converted feature this comparison extends; null once it left its document.
  KORFeature* GetExtendedFeature() const;
  void SetExtendedFeature(const KORFeature* iFeature);

protected:
  // The attribute key of that name (the caller does not release it); raises the internal error when
  // the feature has none.
  KORISpecAttrKey* KeyOf(const char* iName) const;
  // The object of a legacy element of the model, as the link an attribute holds; raises the internal
  // error when it cannot be bound.
  static KORBaseUnknown_var BindLegacy(int iElement, int iModel);

private:
  KORFeatureDocument* _extendedDocument = nullptr;
  long _extendedId = 0;
};

#endif
