#ifndef KORSetOfPointsToCanonic_h
#define KORSetOfPointsToCanonic_h

#include "KORMathPoint.h"
#include "KORTOVOperator.h"

#include <vector>

class KORSurLimits;
class KORSurface;

// Recognition of points lying, within a tolerance, on a cylinder or a sphere: one quadric is fitted to
// all points, the shape is read out of its coefficients and confirmed by every point's distance to it.
// The recognised surface is made in the factory, limited to cover the points.
// Made by CreateSetOfPointsToCanonic, which runs it in BASIC mode; freed with Remove.
class KORSetOfPointsToCanonic : public KORTOVOperator
{
public:
  // Forms to recognise and recognised: any (or none recognised), cylinder, sphere (their type codes).
  static constexpr unsigned int AnyForm = 1u;
  static constexpr unsigned int CylinderForm = 0x06051005u;
  static constexpr unsigned int SphereForm = 0x06052005u;

  // The points are copied; a tolerance of 0 means the factory's resolution.
  KORSetOfPointsToCanonic(KORGeoFactory* iFactory, const KORMathPoint* iPoints, long iCount, double iTolerance,
                          unsigned int iForm);
  ~KORSetOfPointsToCanonic() override = default;

  // Before Run: the form to recognise.
  void SetFormToRecognize(unsigned int iForm) { _form = iForm; }
  // Always 1; the outcome is read with IsCanonic and GetSurface.
  int Run() override;
  // The recognised form, AnyForm when none.
  unsigned int IsCanonic() const { return _recognised; }
  // A new surface of the recognised form in the factory, covering the points, with its limits; null when
  // nothing was recognised.
  KORSurface* GetSurface(KORSurLimits& oLimits);

private:
  // Read the shape out of the quadric of the points moved by -iShift; the shape is moved back.
  bool ReadCylinder(const double iQuadric[10], const KORMathVector& iShift);
  bool ReadSphere(const double iQuadric[10], const KORMathVector& iShift);
  bool CheckCylinder() const;
  bool CheckSphere() const;
  KORSurface* MakeCylinder(KORSurLimits& oLimits) const;
  KORSurface* MakeSphere(KORSurLimits& oLimits) const;

  double _tolerance;
  std::vector<KORMathPoint> _points;
  unsigned int _form;
  unsigned int _recognised = AnyForm;
  KORMathVector _axis;
  KORMathPoint _origin;
  double _radius = 0.;
};

// Deletes the operator; null does nothing.
void Remove(KORSetOfPointsToCanonic* iOperator);

#endif
