#ifndef KORSimCurveTOV_h
#define KORSimCurveTOV_h

#include "KOREdgeCurveRefTOV.h"

#include <memory>

class KORListPtrKORCrvLimits;
class KORListPtrKORCurve;
class KORRawCollint;

inline constexpr KORTOVClassConstants KORSimCurveTOVConstants{"KORSimCurveTOV", 192, 0x03430004u, 200};

// The edge curve of curves found to run together, each with its orientation (persistent type 192).
// The reference curve is the first one with a closed form, else the first plain 3D curve, else the
// first curve; every other curve is related to it linearly between their limits. Records as for the
// intersection curve.
class KORSimCurveTOV : public KOREdgeCurveRefTOV
{
  KORDeclareTOVClass

public:
  KORSimCurveTOV();
  ~KORSimCurveTOV() override;

  // One limits and one orientation (1 or -1) per curve, lists ranked from 1. Input error 0x20005
  // ("Components count of a SimCurve") without curves, 0x20001 for a missing curve, limits or
  // orientation. iModification 0 is the factory's creation.
  void Set(KORListPtrKORCurve& iCurves, KORListPtrKORCrvLimits& iLimits, KORRawCollint& iOrientations,
           double iMaxGap, short iModification = 1);
  // Adds a curve over its current limits (the first one becomes the reference curve), or replaces
  // the mapping of a curve already there.
  void Append(KORCurve* iCurve);
  void Append(KORCurve* iCurve, double iMaxGap, short iOrientation);
  // The limits given for the reference curve (empty on a copy).
  const KORCrvLimits& GetReferenceLimits() const { return _referenceLimits; }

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

  KORCrvLimits _referenceLimits;
  std::unique_ptr<OldRecord> _oldRecord;
};

#endif
