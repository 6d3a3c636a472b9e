#ifndef KORMathSetOfVectors_h
#define KORMathSetOfVectors_h

#include "KORMathValueSet.h"
#include "KORMathVector.h"

// A set of 3-D vectors indexed from 0 (derivatives of evaluation results).
class KORMathSetOfVectors : public KORMathValueSet<KORMathVector>
{
public:
  explicit KORMathSetOfVectors(long iCount = 0) : KORMathValueSet(iCount) {}
  KORMathSetOfVectors(long iCount, const KORMathVector* iVectors) : KORMathValueSet(iCount, iVectors) {}

  const char* IsA() const;
  int IsAKindOf(const char* iName) const;

  long GetNumberOfVectors() const { return GetNumberOfElements(); }
  const KORMathVector& GetVector(long iIndex) const { return Get(iIndex); }
  void GetVector(long iIndex, KORMathVector& oVector) const { oVector = Get(iIndex); }
  void SetVector(const KORMathVector& iVector, long iIndex) { Set(iIndex, iVector); }
  void AddVector(const KORMathVector& iVector) { Add(iVector); }
  const KORMathVector* GetVectors() const { return Data(); }
};

#endif
