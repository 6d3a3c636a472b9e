#ifndef KORMergedCurveTOV_h
#define KORMergedCurveTOV_h

#include "KOREdgeCurveRefTOV.h"

#include <memory>

class KORMathSetOfPointsND;

inline constexpr KORTOVClassConstants KORMergedCurveTOVConstants{"KORMergedCurveTOV", 193, 0x03420004u, 80};

// The edge curve of two confused curves merged along corresponding parameters, or linearly
// (persistent type 193). The curve with a closed form is preferred as reference. Records as for the
// intersection curve; the old record carries the corresponding parameters.
class KORMergedCurveTOV : public KOREdgeCurveRefTOV
{
  KORDeclareTOVClass

public:
  KORMergedCurveTOV();
  ~KORMergedCurveTOV() override;

  // Merge along iParams (point k: parameter on iCurve1, parameter on iCurve2); the limits widen to
  // hold every point. Input error 0x2001a for one curve given twice, 0x20013 for fewer than 2
  // points, 0x20001 for a missing curve. iModification 0 is the factory's creation.
  void Set(const KORCurve* iCurve1, const KORCrvLimits& iLimits1, const KORCurve* iCurve2,
           const KORCrvLimits& iLimits2, const KORMathSetOfPointsND& iParams, double iMaxGap,
           short iModification = 1);
  // Linear merge between the limits; iCurve1 alone without iCurve2 (input error 0x20001 "First Curve"
  // without iCurve1).
  void Set(const KORCurve* iCurve1, const KORCrvLimits& iLimits1, const KORCurve* iCurve2,
           const KORCrvLimits& iLimits2, short iModification = 1) override;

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
