#ifndef KORSetOfSurParams_h
#define KORSetOfSurParams_h

#include "KORParamData.h"
#include "KORSurParamReference.h"

#include <memory>

class KORSurParam;

// A growable array of surface parameters sharing one reference, one array of records per direction.
// Entries are addressed from 0 to GetNumberOfPoints() - 1; indices are not checked.
class KORSetOfSurParams
{
public:
  KORSetOfSurParams() = default;
  // Storage for iCount entries (none when iCount <= 0); their values are those of a default record.
  KORSetOfSurParams(const KORSurParam& iParam, long iCount);
  KORSetOfSurParams(const KORSurParamReference* iReference, long iCount);
  // The copy holds exactly the source's entries in use.
  KORSetOfSurParams(const KORSetOfSurParams& iSource);
  KORSetOfSurParams& operator=(const KORSetOfSurParams& iSource);
  ~KORSetOfSurParams() = default;

  long GetNumberOfPoints() const { return _count; }
  // Grows the storage when needed, never shrinks it; entries in place keep their values.
  void SetNumberOfPoints(long iCount);
  const KORSurParamReference* GetReference() const { return _reference; }
  void SetReference(const KORSurParamReference* iReference) { _reference = iReference; }
  void SetReference(const KORSurParam& iParam);

  // Stores the records of iParam; its reference is ignored.
  void SetPoint(long iIndex, const KORSurParam& iParam);
  void SetPoint(long iIndex, const KORParamData& iDataU, const KORParamData& iDataV);
  void GetPoint(long iIndex, KORSurParam& oParam) const;
  void GetArrayPositions(const KORParamData*& oPositionsU, const KORParamData*& oPositionsV) const;
  // Fits the storage to the entries in use.
  void Compress();

private:
  // Storage of iCapacity entries per direction (none when not positive) keeping the first iKept ones.
  void Reallocate(long iCapacity, long iKept);

  std::unique_ptr<KORParamData[]> _positionsU;
  std::unique_ptr<KORParamData[]> _positionsV;
  long _count = 0;
  const KORSurParamReference* _reference = &KORDefaultSurParamReference;
  long _capacity = 0;
};

#endif
