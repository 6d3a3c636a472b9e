#ifndef KORInterproxSurMk2_h
#define KORInterproxSurMk2_h

#include "KORInterproxSur.h"
#include "KORMathDirection.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class KORFrFNurbsMultiForm;
class KORInterproxSurOne;
class KORListPtrKORSurface;
class KORMathPoint;
class KORNurbsSurface;
class KORSurface;

// One operator per surface, run in order; in a patchwork each surface is held at the target
// boundaries its neighbours share, and a side continuity above 1 is finished by the vertex G2
// modification of the surface's control points.
class KORInterproxSurMk2 : public KORInterproxSur
{
public:
  KORInterproxSurMk2(KORGeoFactory* iFactory, KORListPtrKORSurface& iSurfaces, const KORMathSetOfPointsND* iPoints,
                     const KORMathSetOfVectors* iVectors, double iTension, double iCurvature, double iTolerance,
                     const int* iContinuities, const KORMathDirection* iDirection);
  KORInterproxSurMk2(KORGeoFactory* iFactory, KORFrFCompositeSurface& iComposite, const KORMathSetOfPointsND* iPoints,
                     const KORMathSetOfVectors* iVectors, double iTension, double iCurvature, double iTolerance,
                     const KORMathDirection* iDirection);
  ~KORInterproxSurMk2() override;
  KORInterproxSurMk2(const KORInterproxSurMk2&) = delete;
  KORInterproxSurMk2& operator=(const KORInterproxSurMk2&) = delete;

  void Run() override;
  void SetTensionParameter(double iTension) override;
  void SetCurvatureParameter(double iCurvature) override;
  void SetApproachTolerance(double iTolerance) override;
  void SetContinuity(const int* iContinuities) override;

private:
public:
  using Sides = std::array<long, 4>;

private:
  struct Targets
  {
    std::array<bool, 4> flags = {false, false, false, false};
    std::array<std::unique_ptr<KORFrFNurbsMultiForm>, 4> forms;
  };

  // Refuses a negative or non-finite weight or tolerance (0x20008); copies the direction.
  void KeepWeightsAndDirection(const KORMathDirection* iDirection);
  void AddSurface(KORSurface* iSurface, const Sides& iContinuities);
  void RunOne(size_t iSurface);
  // A side continuity above 1: the fit's moves are applied again from the net before it by the vertex G2
  // modification, which keeps the curvature across those borders.
  void FinishG2(KORNurbsSurface& ioSurface, const Sides& iSides, const std::vector<KORMathPoint>& iBefore, long iNu,
                long iNv);

  KORGeoFactory* _factory;
  const KORMathSetOfVectors* _vectors;
  const KORMathSetOfPointsND* _points;
  KORFrFCompositeSurface* _composite = nullptr;
  double _tension, _curvature, _tolerance;
  Sides _continuity = {0, 0, 0, 0};
  std::optional<KORMathDirection> _direction;
  std::vector<std::unique_ptr<KORInterproxSurOne>> _operators;
  std::vector<Targets> _targets;
  std::vector<Sides> _sides;
};

#endif
