#ifndef KORFrFGeneralBlextShape_h
#define KORFrFGeneralBlextShape_h

#include "KORFrFGeneratingShape.h"

class KORFrFCoupling;
class KORFrFNurbsMultiForm;
class KORFrFShapeConstraint;
class KORMathDirection;

// The generating shape of blend, extrapolation, match and styling-fillet surfaces: one section curve,
// a Bezier control polygon whose ends ride on the border curves of a coupling, with G1 and G2 points
// placed next to the borders that carry tangency or curvature constraints.
class KORFrFGeneralBlextShape : public KORFrFGeneratingShape
{
public:
  ~KORFrFGeneralBlextShape() override = default;

  using KORFrFGeneratingShape::Eval;
  using KORFrFGeneratingShape::SetDomains;
  // iStarts / iEnds: the curve each domain starts (ends) on, entry i + j x n for curve j of domain i.
  virtual void SetDomains(long iCount, KORMathInterval* iDomains, long* iStarts, long* iEnds) = 0;
  virtual void SetDomains(long iCount, KORMathInterval* iDomains, long** iStarts, long** iEnds) = 0;
  // Inversions of the support orientation along w: kind 1 below the parameter, kind 2 above it.
  virtual void SetInversions(long iCount, double* iParams, long* iKinds) = 0;
  virtual long GetNbInversions() const = 0;
  virtual void GetInversions(double* oParams, long* oKinds) const = 0;
  virtual void RemoveInversions() = 0;
  virtual KORFrFCoupling* GetCoupling() const = 0;
  virtual void SetCoupling(KORFrFCoupling* iCoupling) = 0;
  virtual long GetNumberOfShapeConstraints() const = 0;
  virtual KORFrFShapeConstraint** GetShapeConstraints() const = 0;
  virtual KORFrFShapeConstraint* GetShapeConstraints(long iIndex) const = 0;
  // The array stays the caller's and must outlive the shape.
  virtual void SetShapeConstraints(long iCount, KORFrFShapeConstraint** iConstraints) = 0;
  // The section at w as one new multiform in a new array (the caller deletes both).
  virtual KORFrFNurbsMultiForm** GetProfile(double iW) const = 0;
  // The section's points, and the border normals (one per constraint) when oNormals is given.
  virtual void Eval(double iW, KORMathSetOfPoints* oPoints, KORMathDirection* oNormals) const = 0;

protected:
  KORFrFGeneralBlextShape() = default;
};

// Deletes a blend, extrapolation, match or styling-fillet shape and nulls the pointer; null is accepted.
void Remove(KORFrFGeneralBlextShape*& ioShape);

#endif
