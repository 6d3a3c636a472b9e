#ifndef KORProjPtSurInDir_h
#define KORProjPtSurInDir_h

#include "KORMathBox.h"
#include "KORMathVector.h"
#include "KORPtSur.h"

#include <memory>
#include <vector>

class KORMathDirection;
class KORMathSystemXY;
class KOROperatorMaker;

// The point/surface engine that follows a direction: its solutions are the points where the line
// through the point along the direction meets the surface, at the squared length travelled along it.
// Planes in closed form, non-rational NURBS surfaces patch by patch through their polynomial systems,
// any other surface through a line/surface intersection.
class KORProjPtSurInDir : public KORPtSur
{
public:
  // iDirection is borrowed and must outlive the engine; iMaker (null: the standard one) gives the
  // intersection operator of the general method.
  KORProjPtSurInDir(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORSurface* iSurface,
                    KORMathDirection* iDirection, const KOROperatorMaker* iMaker = nullptr);
  ~KORProjPtSurInDir() override;

  void SetDirection(KORMathDirection* iDirection) override;
  void SetLimits(const KORSurLimits& iLimits) override;
  void Run() override;

private:
  void RunPlane();
  void RunNupbs();
  void RunGeneric();
  // +1 on the side of the normal at iParam, -1 on the other, 0 on the surface.
  long SignatureAt(const KORSurParam& iParam, const KORMathPoint& iFoot) const;
  void StoreFoot(const KORSurParam& iParam);
  // The patches of the limits with their boxes; a patch's system for the current direction is built
  // when a line first meets its box, and kept for later points.
  void PreparePatches();

  struct Patch
  {
    long u;
    long v;
    double range[4]; // Local u0, u1, v0, v1 within the limits
    KORMathBox box;
    std::unique_ptr<KORMathSystemXY> system;
    bool refused = false; // Its coordinates are not polynomials
  };

  enum class Method
  {
    Plane,
    Nupbs,
    Generic
  };

  KORMathDirection* _direction;
  const KOROperatorMaker* _maker;
  Method _method = Method::Generic;
  KORMathPoint _planeOrigin;
  KORMathVector _planeNormal;
  std::vector<Patch> _patches;
  bool _patchesReady = false;
};

#endif
