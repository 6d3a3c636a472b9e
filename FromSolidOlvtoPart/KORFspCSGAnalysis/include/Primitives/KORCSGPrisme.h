#ifndef KORCSGPrisme_h
#define KORCSGPrisme_h

#include "KORCSGExtrusion.h"

#include <vector>

// The legacy prism: a planar profile of one or more closed domains of legacy curves, extruded along a
// direction between two limiting planes. Limited by lengths when both planes are parallel to the
// profile, else by the planes themselves.
class KORCSGPrisme : public KORCSGExtrusion
{
  KORDeclareClass

public:
  KORCSGPrisme(int iJele, KORCSGSolid* iSolid);
  ~KORCSGPrisme() override;

  // Reads the profile (its curve elements, plane and domains) and the limiting planes; refuses a prism
  // whose data do not hold together, recording it on the solid.
  void InitInternalValues() override;
  int IsOffset() override;
  // The axis parameters of limiting planes 1 and 2 from the profile's reference point, cached.
  void GetOffset(double& oOffset1, double& oOffset2) override;
  // The profile sketch: one closed contour per domain.
  KORISketch_var CreateSketch(int iSketchNumber) override;

  // Offset 1 or 2; any other number: the distance along the direction from the profile plane to
  // limiting plane 1 (used to move the sketch onto that plane).
  virtual double GetOffset(int iNum);
  virtual int ModifySketchOffset(int iMode);
  virtual int IsSketchOffset();
  // The equation (4 doubles, owned by the caller) of limiting plane i.
  virtual double* GetOlvPlane(int iI);

  int GetContourNumber() const { return _ContourNumber; }

private:
  // The curve count of each domain, checked against the profile's curve elements.
  std::vector<int> ReadDomainCurveCounts();
  // The profile and limiting planes are planes, and the direction leaves the profile's plane.
  void CheckPlanes();
  double AxisParameter(int iPlane);
  // The node's own transformation as the plane services take it.
  double* Tra() const { return const_cast<double*>(GetTraValues()); }

  int _ContourNumber = 0;
  int* _contourElements = nullptr;
  double* _sketchPlane = nullptr;
  int _offsetsComputed = 0;
  double _offset1 = 0.0;
  double _offset2 = 0.0;
  int _sketchOffset = 0;
};

#endif
