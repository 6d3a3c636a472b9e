#ifndef KORTriTangentFilletEquation_h
#define KORTriTangentFilletEquation_h

#include "Connect/Geometry/KORFilletSupportEquation.h"
#include "KORMathImplicitSystem.h"

#include <memory>

class KORSurface;

// The sections of a fillet resting on two walls (supports 1 and 3) and touching the middle surface
// (support 2) that it replaces, in x = (u1, v1, u2, v2, u3, v3, r): a circle of radius r whose plane
// holds the middle normal N2 and N1 - N3, centred r from each support along its oriented normal (the
// walls' normals turned into that plane),
//   C1 - C2 = 0, C3 - C2 = 0,  C2 = P2 + r N2,  Ck = Pk + r Nk'/|Nk'|,
// Nk' the wall normal without its component along w = N2 ^ (N1 - N3). Where |w|^2 < KORSquareEpsg
// the walls' normals are taken as they are (the marching sees a singular point there). The supports'
// equations are locked for the life of the system.
class KORTriTangentFilletEquation : public KORMathImplicitSystem
{
public:
  KORTriTangentFilletEquation(KORSurface* iSurface1, const long* iOrientation1, KORSurface* iSurface2,
                              const long* iOrientation2, KORSurface* iSurface3, const long* iOrientation3);
  ~KORTriTangentFilletEquation() override;

  void Eval(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const override;
  void Eval(const double* iX, double* oF) const override;
  void EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const override;
  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;

  // -1 when a track through iX along iTangent runs against the mode (1 or -1) on the sign of
  // V.(N2 ^ (N1 - N3)), V the sum of the contacts' velocities and the normals not oriented; else +1.
  long GetTangentOrientation(long iMode, const double* iX, const double* iTangent) const;

  const KORFilletSupportEquation& GetSupport(int i) const { return *_supports[i]; }
  long GetOrientation(int i) const { return _orientations[i]; }

private:
  std::unique_ptr<KORFilletSupportEquation> _supports[3];
  long _orientations[3] = {1, 1, 1};
};

#endif
