#ifndef KORCrvOneArcProjectionMk2_h
#define KORCrvOneArcProjectionMk2_h

#include "KORCrvOneArcProjection.h"

#include <vector>

class KORCrvFittingToNupbsArc;

// The projection of a curve onto a surface, each projected piece then fitted by one polynomial arc.
// The projected pieces are this object's and go with it; so do the results no getter handed out.
class KORCrvOneArcProjectionMk2 : public KORCrvOneArcProjection
{
public:
  KORCrvOneArcProjectionMk2(KORGeoFactory* iFactory, const KORCurve* iCurve, const KORCrvLimits& iCurveLimits,
                            const KORSurface* iSurface, const KORSurLimits* iSurfaceLimits, double iTolerance,
                            long iMaxDegree, const KORMathDirection* iDirection);
  ~KORCrvOneArcProjectionMk2() override;
  KORCrvOneArcProjectionMk2(const KORCrvOneArcProjectionMk2&) = delete;
  KORCrvOneArcProjectionMk2& operator=(const KORCrvOneArcProjectionMk2&) = delete;

  void SetFittingTolerance(const double& iTolerance) override;
  void SetMaxArcDegree(const long& iDegree) override;
  void SetFittingDimension(const long& iDimension) override;
  void Run() override;
  KORPCurve* GetPCurveResult(const long& iIndex) override;
  KORCurve* GetCurveResult(const long& iIndex) override;
  long GetNumberOfResults() override;
  double GetFittingDeviation(const long& iIndex) override;

protected:
  // The one-arc fit of a projected piece, run; the caller removes it.
  virtual KORCrvFittingToNupbsArc* FitPiece(KORPCurve* iPiece, const KORCrvLimits& iLimits);

private:
  // The result of index iIndex (from 1) when it was made in dimension iDimension, marked as taken.
  KORCurve* TakeResult(long iIndex, long iDimension);
  // Removes the results of the last run that no getter handed out.
  void RemoveUntakenResults();

  KORGeoFactory* _factory;
  std::vector<KORPCurve*> _projected;
  std::vector<KORCurve*> _results;
  long _resultDimension = 2;
  std::vector<double> _deviations;
  double _tolerance;
  long _maxDegree;
  long _dimension = 2;
  std::vector<char> _taken;
};

#endif
