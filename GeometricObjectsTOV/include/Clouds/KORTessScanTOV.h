#ifndef KORTessScanTOV_h
#define KORTessScanTOV_h

#include "KORTessClayTOV.h"

class KORScan;

inline constexpr KORTOVClassConstants KORTessScanTOVConstants{"KORTessScanTOV", 41, 0x0C200003u, 75};

// A tessellation over an older scan (persistent type 41).
class KORTessScanTOV : public KORTessClayTOV
{
  KORDeclareTOVClass

public:
  KORTessScanTOV();
  ~KORTessScanTOV() override;
  KORTessScanTOV(const KORTessScanTOV&) = delete;
  KORTessScanTOV& operator=(const KORTessScanTOV&) = delete;

  void Set(KORScan* iReference, long iNbPrimitives, const long* iPrimitives, const long* iNeighbours,
           const unsigned long* iActivity, short iModified);
  // No primitive is sorted by box: always null.
  long* GetPrimitivesInABox(long iBox) const override;

  int GetType() const override;
  long GetSize() const override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  void Move3D(KORTransfoManager& iManager) override;
  void Dump(KORTOVOutput& oOutput) const override;
  void Stream(KORTOVStream& ioStream) const override;
  void UnStream(KORTOVStream& ioStream) override;
};

#endif
