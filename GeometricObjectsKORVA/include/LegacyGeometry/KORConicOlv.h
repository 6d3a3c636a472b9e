#ifndef KORConicOlv_h
#define KORConicOlv_h

#include "KORCrvParamRefMonoArc.h"
#include "KORCurveOlv.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"

// Base of the legacy conics: one arc whose parameter is its global value, shape values read from the
// element's description (plane directions D1, D2, frame point P, eccentricity, size, centre (c1, c2) in
// the plane, axis angle) and written back into it. Parameters are radians on circles and ellipses.
class KORConicOlv : public KORCurveOlv
{
public:
  explicit KORConicOlv(KORBaseUnknown* iElementObject) : KORCurveOlv(iElementObject) {}

  bool IsMonoArc() const override { return true; }
  long GetNumberOfComponent() const override { return 1; }
  const KORKnotVector* GetKnotVector() const override { return nullptr; }
  const KORCrvParamReference* GetParamReference() const override { return &_monoArc; }

  KORMathPoint GetOrigin() const;
  void GetOrigin(KORMathPoint& oOrigin) const;
  // The conic's plane through its centre; the standard plane when the description cannot be read.
  KORMathPlane GetAxis() const;
  void GetSupport(KORMathPlane& oPlane) const;
  // The projection of the point onto the plane becomes the centre.
  void SetOrigin(const KORMathPoint& iOrigin);
  // The local parameters of the limits become the conic's start and end.
  void SetLimits(const KORCrvLimits& iLimits) override;

protected:
  // The values a conic's rewrite takes, in the element's description.
  struct Shape
  {
    double eccentricity = 0.0;
    double c1 = 0.0;
    double c2 = 0.0;
    double size = 0.0;
    double theta = 0.0;
    double start = 0.0;
    double end = 0.0;
  };
  // The whole description: block 2 (14 values) and the shape with the limits of block 3.
  struct Description
  {
    double block[14] = {};
    Shape shape;
  };

  Description ReadDescription() const;
  // Writes the shape through the element's description chain; a legacy code is raised.
  void Rewrite(const Shape& iShape);

private:
  KORCrvParamRefMonoArc _monoArc;
};

#endif
