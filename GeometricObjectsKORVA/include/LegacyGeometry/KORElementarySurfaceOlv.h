#ifndef KORElementarySurfaceOlv_h
#define KORElementarySurfaceOlv_h

#include "KORKnotVector.h"
#include "KORMathAxis.h"
#include "KORSurParamRefMonoPatch.h"
#include "KORSurfaceOlv.h"

// A legacy canonical surface (late type "KOR_5_1") served as the modeler's KORElementarySurface, and the
// base of the cylinder, cone, sphere and torus. Axis, sizes and limits are read from the element's
// canonical block (51) and limits block (52) on every call; the writers rewrite the whole block with
// the changed words only. The knot vectors (degree 1, one arc per patch of the limits at construction)
// turn global values into (local, patch) records.
class KORElementarySurfaceOlv : public KORSurfaceOlv
{
  KORDeclareClass

public:
  explicit KORElementarySurfaceOlv(KORBaseUnknown* iElementObject);
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElementObject);

  virtual KORMathAxis GetAxis() const;
  void GetAxis(KORMathAxis& oAxis) const;
  void GetAxis(KORMathPoint& oOrigin, KORMathVector& oFirst, KORMathVector& oSecond, KORMathVector& oThird) const;
  virtual void SetOrigin(const KORMathPoint& iOrigin);

  using KORSurfaceOlv::GetEndLimit;
  using KORSurfaceOlv::GetInternalLimits;
  using KORSurfaceOlv::GetLimits;
  using KORSurfaceOlv::GetStartLimit;
  KORSurParam GetStartLimit() const override;
  KORSurParam GetEndLimit() const override;
  KORSurLimits GetLimits() const override;
  KORSurLimits GetInternalLimits(long iPatchU, long iPatchV) const override;
  // The forms into an argument leave it as it was.
  void GetStartLimit(KORSurParam& oParam) const override;
  void GetEndLimit(KORSurParam& oParam) const override;
  void GetLimits(KORSurLimits& oLimits) const override;
  void GetInternalLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const override;

  const KORKnotVector* GetKnotVectorU() const override { return &_knotsU; }
  const KORKnotVector* GetKnotVectorV() const override { return &_knotsV; }
  const KORSurParamReference* GetParamReference() const override { return &_monoPatch; }
  const KORSurface* GetGeometricRep() const override;

protected:
  // The first iCount values of a block of the element; a legacy code is raised.
  void ReadBlock(int iBlock, int iCount, double* oValues) const;
  // Rewrites words [iFirst, iFirst + iCount) of a block, the rest of the block kept.
  void WriteWords(int iBlock, int iFirst, int iCount, const double* iValues) const;
  // P0, P1 of the axis block and the distance between them.
  void AxisEnds(KORMathPoint& oP0, KORMathPoint& oP1, double& oLength) const;
  // The limits from (0, 0) to (iHighU, iHighV) with the mono-patch reference.
  KORSurLimits MonoPatchLimits(double iHighU, double iHighV) const;

private:
  KORKnotVector _knotsU;
  KORKnotVector _knotsV;
  KORSurParamRefMonoPatch _monoPatch;
};

#endif
