#ifndef KORProjectionInDirectionPtSurMk2_h
#define KORProjectionInDirectionPtSurMk2_h

#include "KORMathDirection.h"
#include "KORProjectionInDirectionPtSur.h"

#include <memory>
#include <vector>

class KOROperatorMaker;
class KORProjPtSurInDir;
class KORSurface;

// Many points onto one surface along one direction through one directional point/surface engine,
// whose patch systems are kept from one point to the next. Each point's solutions are held apart from
// the others': counts, their prefix sums and the (u, v, w) triples.
class KORProjectionInDirectionPtSurMk2 : public KORProjectionInDirectionPtSur
{
public:
  KORProjectionInDirectionPtSurMk2(KORGeoFactory* iFactory, const KORMathVector* iDirection,
                                   const KORMathSetOfPoints* iPoints, const KORSurface* iSurface,
                                   const KOROperatorMaker* iMaker = nullptr);
  ~KORProjectionInDirectionPtSurMk2() override;

  int Run() override;
  void SetDirection(const KORMathVector* iDirection) override;
  void SetSetOfPoints(const KORMathSetOfPoints* iPoints) override;
  long GetNumberOfPoints(long iPoint) const override;
  void GetPointOnLocalAxis(double* oUVW, long iPoint, long iSolution) const override;

private:
  void ClearResults();
  void CheckPoint(long iPoint, const char* iMethod) const;

  KORMathDirection _direction;
  const KORMathSetOfPoints* _points;
  const KORSurface* _surface;
  std::unique_ptr<KORProjPtSurInDir> _engine;
  std::vector<long> _counts;
  std::vector<long> _offsets; // Solutions of the points before each one
  std::vector<double> _results;
};

#endif
