#ifndef KORSetOfCrvParams_h
#define KORSetOfCrvParams_h

#include "KORCrvParamReference.h"
#include "KORParamData.h"

#include <memory>

class KORCrvLimits;
class KORCrvParam;

// A growable array of curve parameters sharing one reference. Entries are addressed from 0 to
// GetNumberOfPoints() - 1; indices are not checked.
class KORSetOfCrvParams
{
public:
  KORSetOfCrvParams() = default;
  // Storage for iCount entries; their values are those of a default record.
  KORSetOfCrvParams(long iCount, const KORCrvParam& iParam);
  KORSetOfCrvParams(long iCount, const KORCrvParamReference* iReference);
  // iCount parameters evenly spaced in global parameter over the limits (raises on empty limits).
  KORSetOfCrvParams(long iCount, const KORCrvLimits& iLimits);
  // The copy holds exactly the source's entries in use.
  KORSetOfCrvParams(const KORSetOfCrvParams& iSource);
  KORSetOfCrvParams& operator=(const KORSetOfCrvParams& iSource);
  ~KORSetOfCrvParams() = default;

  long GetNumberOfPoints() const { return _count; }
  // Grows the storage when needed, never shrinks it; entries in place keep their values.
  void SetNumberOfPoints(long iCount);
  const KORCrvParamReference* GetReference() const { return _reference; }
  void SetReference(const KORCrvParamReference* iReference) { _reference = iReference; }

  // Stores the record of iParam; its reference is ignored.
  void SetPoint(long iIndex, const KORCrvParam& iParam);
  void SetPoint(long iIndex, const KORParamData& iData);
  void GetPoint(long iIndex, KORCrvParam& oParam) const;
  double GetPoint(long iIndex) const;
  const KORParamData* GetArrayPositions() const { return _positions.get(); }
  // Fits the storage to the entries in use.
  void Compress();

private:
  // Storage of iCapacity entries (none when not positive) keeping the first iKept ones.
  void Reallocate(long iCapacity, long iKept);

  std::unique_ptr<KORParamData[]> _positions;
  long _count = 0;
  const KORCrvParamReference* _reference = &KORDefaultCrvParamReference;
  long _capacity = 0;
};

#endif
