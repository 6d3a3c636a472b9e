#ifndef KORContactCurveTOV_h
#define KORContactCurveTOV_h

#include "KOREdgeCurveRefTOV.h"

class KORSurface;

inline constexpr KORTOVClassConstants KORContactCurveTOVConstants{"KORContactCurveTOV", 194, 0x03440004u, 50};

// An existing edge curve seen as the contact with one surface (persistent type 194). It holds no
// mapping: its curves, limits, gap, orientations and mappings are those of its edge curve, its
// evaluation that of the edge curve's reference curve. Without edge curve (after reading its empty
// record) every query answered by the edge curve raises internal error 0x2000e ("KORContactCurveTOV").
class KORContactCurveTOV : public KOREdgeCurveRefTOV
{
  KORDeclareTOVClass

public:
  KORContactCurveTOV();
  ~KORContactCurveTOV() override;

  // Holds the edge curve and the surface instead of the previous ones. iModification 0 is the
  // factory's creation.
  void Set(KOREdgeCurve* iEdgeCurve, KORSurface* iSurface, short iModification = 1);
  void SetSurface(KORSurface* iSurface);
  KORSurface* GetSurface() const { return _surface; }
  KOREdgeCurve* GetEdgeCurve() const { return _edgeCurve; }

  // Answered by the edge curve.
  const KORCurve* Next(const KORCurve* iPrevious) const override;
  unsigned char IsContaining(const KORCurve* iCurve) const override;
  double GetMaxGap() const override;
  short GetRelativeOrientation(const KORCurve* iCurve) const override;
  using KOREdgeCurveRefTOV::GetEndLimit;
  using KOREdgeCurveRefTOV::GetLimits;
  using KOREdgeCurveRefTOV::GetMaxLimits;
  using KOREdgeCurveRefTOV::GetStartLimit;
  void GetStartLimit(KORCrvParam& oParam) const override;
  void GetEndLimit(KORCrvParam& oParam) const override;
  void GetMaxLimits(KORCrvLimits& oLimits) const override;
  void GetLimits(KORCrvLimits& oLimits) const override;
  KORMapX* GetMapX(const KORCurve* iCurve) const override;
  KORMapX* GetMapX(const KORCurve* iFrom, const KORCurve* iTo) const override;
  KORMathFunctionX* GetParamMap(const KORCurve* iFrom, const KORCurve* iTo) const override;
  unsigned char CheckGeometry(KORPointOnEdgeCurve* iStart, KORPointOnEdgeCurve* iEnd, double iTolerance,
                              KORMK_CHECKUP* ioCheckUp) const;
  // The edge curve's limits change, then the contact curve notifies.
  void SetLimits(const KORCrvLimits& iLimits) override;
  // The edge curve's simplification, seen again as a contact with the surface when it stays an edge
  // curve and the surface is one of those kept.
  KORCurve* Simplify(KORSurface* iSurface1, KORSurface* iSurface2, KORMathFunctionX*& oMapping) const override;

  // The geometric check belongs to the edge curve.
  void CheckUp(KORMK_CHECKUP* iRun) override;
  // Copies and moves take the images of the edge curve and the surface.
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  void Move3D(KORTransfoManager& iManager) override;
  KORGeometry* CloneAndMove3D(KORTransfoManager& iManager) override;
  void GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                   KORListValKORString* oNames) const override;

  long GetSize() const override;
  int GetType() const override;
  // The record is empty: the edge curve and the surface are not written.
  void Stream(KORTOVStream& ioStream) const override;
  void UnStream(KORTOVStream& ioStream) override;
  void Dump(KORTOVOutput& oOutput) const override;

protected:
  KOREdgeCurveRefTOV* NewEmptyOfSameKind() const override;
  void GetEquivalentPointSingle(const KORCurve* iFrom, const KORCrvParam& iParam, const KORCurve* iTo,
                                KORCrvParam& oParam, short iFlag) const override;

private:
  // The edge curve; internal error 0x2000e without one.
  const KOREdgeCurve& Edge() const;

  KOREdgeCurve* _edgeCurve;
  KORSurface* _surface;
};

#endif
