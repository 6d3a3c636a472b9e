#ifndef KORCSGDatum_h
#define KORCSGDatum_h

#include "KORCSGPrimitive.h"
#include "KORRawCollint.h"
#include "KORUnicodeString.h"

class KORCSGSplit;

// A primitive migrated as isolated result geometry rather than as a feature: it keeps the legacy
// elements it stands for, whether they came from the solid's own B-rep, the element's external-links
// word and, when it cuts a split, that split. Each datum kind migrates itself.
class KORCSGDatum : public KORCSGPrimitive
{
  KORDeclareClass

public:
  // Raises "Impossible" when the external-links word cannot be read.
  KORCSGDatum(int iJele, KORCSGSolid* iSolid);
  // For the limits of an until operation: the element list is the one element given.
  KORCSGDatum(int iJele, KORCSGSolid* iSolid, int iElement);
  ~KORCSGDatum() override;

  int IsADatum() override { return 1; }
  // The label of the datum feature; the face is not used.
  KORUnicodeString BuildEtiquette(int iItysur, int iNumsur) override;

  // The label of the sub-element of the datum feature that face (iItysur, iNumsur) of the node came
  // from; empty without elements.
  virtual KORUnicodeString BuildSubEltEtiquette(int iItysur, int iNumsur);
  virtual KORRawCollint GetElementList() const { return _elements; }
  // 0 when the list is empty.
  virtual int GetFirstElement() const { return _elements.Size() > 0 ? _elements[1] : 0; }
  virtual void SetElementList(const KORRawCollint& iElements) { _elements = iElements; }
  virtual void SetMadeFromBrep() { _madeFromBrep = 1; }
  virtual int IsMadeFromBrep() const { return _madeFromBrep; }
  virtual int HasExternalLinks() const { return _externalLinks; }
  // The split is not owned.
  virtual void SetSplit(KORCSGSplit* iSplit);
  virtual int IsFromSplit() const { return _fromSplit; }
  virtual KORCSGSplit* GetSplit() const { return _split; }

protected:
  // Makes the solid's legacy model current before a legacy read.
  void MakeModelCurrent() const;

private:
  void ReadExternalLinks();

  KORRawCollint _elements;
  int _madeFromBrep = 0;
  int _externalLinks = 0;
  int _fromSplit = 0;
  KORCSGSplit* _split = nullptr;
};

#endif
