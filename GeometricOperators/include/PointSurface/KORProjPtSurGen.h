#ifndef KORProjPtSurGen_h
#define KORProjPtSurGen_h

#include "KORPtSur.h"

#include <memory>

class KORNormalFeetSearch;

// The general orthogonal-projection strategy of the point/surface engine: the feet of the normals from
// the point, patch by patch on the surface's projection system, then (outside interior mode) on the
// borders of the limits and their corners. A procedural offset surface is solved on its reference,
// whose normals meet the same parameters; its points, distances and sides are the offset's.
class KORProjPtSurGen : public KORPtSur
{
public:
  KORProjPtSurGen(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORSurface* iSurface);
  ~KORProjPtSurGen() override;

  void Run() override;

private:
  // Stores the foot at iParam of the surface unless the options refuse it.
  void StoreFoot(const KORSurParam& iParam);

  std::unique_ptr<KORNormalFeetSearch> _feet;
};

#endif
