#ifndef KORMarchingOperator_h
#define KORMarchingOperator_h

#include "KORMathVectorialFunctionX.h"

class KORFrFGeneratingShape;
class KORFrFMultiFormResult;
class KORFrFNurbsMultiForm;
class KORFrFSection;
class KORGeoFactory;
class KORMathAttrPointerValue;
class KORMathSetOfPointsND;
class KORSurface;

// The sampling engine of the sweeps, blends and matches: the function of the marching parameter whose
// value is the concatenation of the section control points of generating shapes (or of a chain of
// sections). Its results are NURBS multi-forms, one per output surface and domain: every sample as a
// section with end tangents (GetResult), or the samples reduced to few sections carrying parameters,
// first and second derivatives for a quintic interpolation (GetQuinticResult).
class KORMarchingOperator : public KORMathVectorialFunctionX
{
public:
  ~KORMarchingOperator() override = default;

  // Sampling tolerance 100 x and interpolation tolerance 1 x the factory's resolution.
  virtual void SetBlendMode() = 0;
  // The cubic result: the caller owns it, its multi-forms and sets.
  virtual KORFrFMultiFormResult* GetResult() = 0;
  // The cubic result's multi-forms in a new array (the caller deletes the array and the multi-forms).
  virtual KORFrFNurbsMultiForm** GetResult(long& oCount) = 0;
  // The quintic result: kept samples with parameters, first and second derivatives; the caller's.
  virtual KORFrFMultiFormResult* GetQuinticResult() = 0;
  // The parameters of the first domain of the last sampling (the operator's).
  virtual KORMathSetOfPointsND* GetParams() = 0;
  // A "StopParam" attribute (a one-dimensional set of shape parameters) is copied; other attributes are
  // kept as given (borrowed).
  virtual void SetAttribute(const KORMathAttrPointerValue* iAttribute) = 0;
  // Debugging report comparing a produced surface with the exact sections; 1.0 when the report is off.
  virtual double TestResultSurfacePrecision(KORSurface* iSurface, long iDomain, long iSurfaceIndex) = 0;
  // Debugging report of the largest angle between the exact and the surface normals along v = 0.
  virtual void Verif(KORMathSetOfPointsND* iSamples, KORMathSetOfPointsND* iValues, KORMathSetOfPointsND* iFirst,
                     KORMathSetOfPointsND* iSecond, KORSurface* iSurface, long iDomain, long iSurfaceIndex) = 0;
  // At least k samples per domain: the largest step becomes the domain's length / (k - 1) when k > 2.
  virtual void SetMinNumberOfSample(long iCount) = 0;

protected:
  KORMarchingOperator(long iDimension, double iTolerance) : KORMathVectorialFunctionX(iDimension, iTolerance) {}
};

// A new marching operator over n generating shapes or n chained sections (arrays borrowed, not checked).
// A null factory raises the free-form input error 0x20003 ("KORMarchingOperator", "KORGeoFactory").
KORMarchingOperator* CreateMarchingOperator(KORGeoFactory* iFactory, long iCount,
                                            KORFrFGeneratingShape const** iShapes);
KORMarchingOperator* CreateMarchingOperator(KORGeoFactory* iFactory, long iCount, KORFrFSection const** iSections);

// Deletes the operator and nulls the pointer.
void Remove(KORMarchingOperator*& ioOperator);

#endif
