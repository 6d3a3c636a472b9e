#ifndef KORFairingSurMk2_h
#define KORFairingSurMk2_h

#include "KORFairingSur.h"
#include "KORMathNxNFullSymMatrix.h"

#include <vector>

class KORKnotVector;

class KORFairingSurMk2 : public KORFairingSur
{
public:
  KORFairingSurMk2(KORGeoFactory* iFactory, KORNurbsSurface* iSurface, double iSmoothingFactor);
  void SetSmoothingFactor(double iFactor) override;
  void Run() override;
  // Accepted for callers of the former interface; changes nothing.
  void SetConvexMode(long) {}

private:
  // Per direction: the Gram matrices of the basis and of its third derivatives, their mix M0 + w M3
  // and the inverse of its inner block.
  struct Direction
  {
    long count = 0;
    double normalisation = 1.0;
    double weight = 0.0;
    KORMathNxNFullSymMatrix gram, third, mixed, innerInverse;
  };
  static void BuildGram(const KORKnotVector* iKnots, Direction& oDirection);
  // The mix and its inner inverse for weight iWeight; the direction is unchanged when it fails.
  static void BuildWorking(double iWeight, Direction& ioDirection);
  // oInner (inner U x inner V, three values a node) += iSign [L iGrid R] on the inner nodes.
  void AddSandwich(const KORMathNxNFullSymMatrix& iLeft, const KORMathNxNFullSymMatrix& iRight,
                   const std::vector<double>& iGrid, double iSign, std::vector<double>& ioInner);

  KORNurbsSurface* _surface;
  [[maybe_unused]] KORGeoFactory* _factory;
  Direction _u, _v;
  // Work grids kept between runs: the poles, their boundary, a half product and the inner nodes.
  std::vector<double> _poles, _boundary, _half, _inner, _solved;
};

#endif
