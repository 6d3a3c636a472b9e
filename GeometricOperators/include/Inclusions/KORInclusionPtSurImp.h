#ifndef KORInclusionPtSurImp_h
#define KORInclusionPtSurImp_h

#include "KORInclusionPtSur.h"

#include <memory>

class KORMathBox;
class KORPtSur;
class KORSurface;

// The inclusion of a point in a surface through the point/surface engine of the surface's kind, the
// tolerance being the engine's maximum distance.
class KORInclusionPtSurImp : public KORInclusionPtSur
{
public:
  KORInclusionPtSurImp(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORSurface* iSurface,
                       const double& iTolerance);
  ~KORInclusionPtSurImp() override;
  KORInclusionPtSurImp(const KORInclusionPtSurImp&) = delete;
  KORInclusionPtSurImp& operator=(const KORInclusionPtSurImp&) = delete;

  // Runs the engine, orders two or four solutions, and stands before the first; 1 whatever was found.
  int Run() override;
  long GetNumberOfPoints() const override;
  void BeginningPoint() override;
  bool NextPoint() override;
  KORPointOnSurface* GetPointOnSurface() const override;
  void GetSurParam(KORSurParam& oParam) const override;
  double GetDistance() const override;
  long GetSignature() const override;
  void SetPoint(const KORMathPoint& iPoint) override;
  void SetPoint(KORPoint* iPoint) override;
  void SetLimits(const KORSurLimits& iLimits) override;
  // The tolerance is handed to the engine and not kept: 0.
  double GetTolerance() const override;
  void SetSearchOnBoundary(unsigned char iOnBoundary) override;

  // Whether the last solution found lies strictly inside the limits.
  bool IsASolution() const;
  void SetBox(KORMathBox& iBox);
  void SetFastInclusion(unsigned char iFast);
  void SetMaximumValue(long iMaximum);
  void SetPointAndInit(KORMathPoint& iPoint, KORSurParam iStart);
  void SetPointAndInit(KORPoint* iPoint, KORSurParam iStart);

private:
  // Raises 0x20005 (NextPoint, iAccessor) unless a point solution is current.
  void CheckCurrent(const char* iAccessor) const;

  std::unique_ptr<KORPtSur> _engine;
  bool _current = false;
};

#endif
