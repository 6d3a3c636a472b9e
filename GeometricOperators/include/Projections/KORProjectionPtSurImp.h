#ifndef KORProjectionPtSurImp_h
#define KORProjectionPtSurImp_h

#include "KORProjectionPtSur.h"

#include <memory>

class KORMathDirection;
class KORPoint;
class KORPtSur;
class KORSurface;

// The normal projections of a point onto a surface through the point/surface engine of the
// surface's kind, in projection mode: every foot, and the whole curves or surface of degenerate cases.
class KORProjectionPtSurImp : public KORProjectionPtSur
{
public:
  KORProjectionPtSurImp(KORGeoFactory* iFactory, const KORPoint* iPoint, const KORSurface* iSurface,
                        const KORMathDirection* iDirection);
  ~KORProjectionPtSurImp() override;
  KORProjectionPtSurImp(const KORProjectionPtSurImp&) = delete;
  KORProjectionPtSurImp& operator=(const KORProjectionPtSurImp&) = delete;

  // Runs the engine and stands before the first solution of each kind; 0.
  int Run() override;
  double GetDistance() const override;
  long GetNumberOfPoints() const override;
  void BeginningPoint() override;
  unsigned char NextPoint() override;
  KORCartesianPoint* GetCartesianPoint() const override;
  KORPointOnSurface* GetPointOnSurface() const override;
  KORSurParam GetParam() const override;
  long GetNumberOfCurves() const override;
  void BeginningCurve() override;
  unsigned char NextCurve();
  long GetNumberOfSurfaces() const override;
  void BeginningSurface() override;
  unsigned char NextSurface() override;
  // The surface's own limits, not the searched ones.
  KORSurLimits GetSurfaceLimits() const override;
  void UseLimits(KORSurLimits* iLimits) override;
  void SetInteriorSolutions(unsigned char iInteriorOnly) override;

private:
  // Raises 0x20005 (NextPoint, iAccessor) unless a point solution is current.
  void CheckCurrent(const char* iAccessor) const;

  std::unique_ptr<KORPtSur> _engine;
  bool _current = false;
  const KORSurface* _surface;
};

#endif
