#ifndef KORSurFittingToNurbsSur_h
#define KORSurFittingToNurbsSur_h

#include "KORSkillValue.h"
#include "KORSurParam.h"

class KORFrFNurbsBipar;
class KORGeoFactory;
class KORNurbsSurface;
class KORSurface;

// Turns any surface into a NURBS surface within a tolerance: the exact conversion when it keeps the
// caller's constraints, else a polynomial approximation (type-specific constructions for spheres,
// tori, surfaces of revolution, cones, cylinders and tabulated cylinders, otherwise a tensor-product
// fit of a grid of samples), with optional caps on the degree and the number of arcs per direction.
class KORSurFittingToNurbsSur
{
public:
  virtual ~KORSurFittingToNurbsSur() = default;
  virtual void Run() = 0;
  virtual void SetRationalAllowed(long iAllowed) = 0;
  // Also forbids rational results.
  virtual void ImposeSameParametrization() = 0;
  virtual void ForbidPeriodicity() = 0;
  virtual void SetMaxDeviation(double iTolerance) = 0;
  virtual void SetInternalMinLength(double iLength) = 0;
  // Skips the exact conversion.
  virtual void ForceFitting() = 0;
  // 0: no limit.
  virtual void SetMaxDegreeU(long iDegree) = 0;
  virtual void SetMaxSegmentsU(long iSegments) = 0;
  virtual void SetMaxDegreeV(long iDegree) = 0;
  virtual void SetMaxSegmentsV(long iSegments) = 0;
  // 0 while the result is exact.
  virtual double GetMaxDeviation() = 0;
  virtual long IsExactTransformation() = 0;
  // The parameter on the result of the point of the input at iParam.
  virtual KORSurParam ComputeNewParameter(const KORSurParam& iParam) = 0;
  // Each getter hands its result over: the operator no longer removes it.
  virtual KORNurbsSurface* GetNurbsSurface() = 0;
  virtual KORFrFNurbsBipar* GetNurbsBipar() = 0;
};

// The tolerance and whether rational results are allowed. Raises 0x20003 for a null factory and
// 0x20002 ("KORSurFittingToNurbsSur") when the operator cannot be made; BASIC runs it at once.
KORSurFittingToNurbsSur* CreateSurFittingToNurbsSur(KORGeoFactory* iFactory, const KORSurface& iSurface,
                                                    double iTolerance, long iRationalAllowed,
                                                    KORSkillValue iSkill);
// Deletes the operator (null accepted) and nulls the pointer.
void Remove(KORSurFittingToNurbsSur*& ioOperator);

#endif
