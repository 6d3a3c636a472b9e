#ifndef KORIntCurveTOV_h
#define KORIntCurveTOV_h

#include "KOREdgeCurveRefTOV.h"

#include <memory>

class KORPCurve;

inline constexpr KORTOVClassConstants KORIntCurveTOVConstants{"KORIntCurveTOV", 191, 0x03410004u, 50};

// The edge curve of an intersection: two p-curves, one on each surface (persistent type 191).
// Records: the full record from V2R3 on, the mapping record in V2R2, and in V2R0 and V2R1 the old
// record (the two curves' limits and the linear map between them), completed by ConvertToV2R2 once
// the whole container is read.
class KORIntCurveTOV : public KOREdgeCurveRefTOV
{
  KORDeclareTOVClass

public:
  KORIntCurveTOV();
  ~KORIntCurveTOV() override;

  // The p-curve on a plane is preferred as reference, then the one on a cylinder; the two are related
  // linearly between their current limits, over their maximum limits. iModification 0 is the
  // factory's creation. Input error 0x20001 ("PCurve") for a missing p-curve.
  void Set(KORPCurve* iPCurve1, KORPCurve* iPCurve2, short iModification = 1);
  // The other p-curve of the pair; null for any other curve.
  const KORPCurve* GetCoPCurve(const KORPCurve* iPCurve) const;

  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  void UnStream(KORTOVStream& ioStream) override;

  // Older record forms.
  void StreamV2R0(KORTOVStream& ioStream) const;
  void UnStreamV2R0(KORTOVStream& ioStream);
  void ConvertToV2R2();
  void StreamV2R2(KORTOVStream& ioStream) const;
  void UnStreamV2R2(KORTOVStream& ioStream);

protected:
  KOREdgeCurveRefTOV* NewEmptyOfSameKind() const override;

private:
  struct OldRecord;
  std::unique_ptr<OldRecord> _oldRecord;
};

#endif
