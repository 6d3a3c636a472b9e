#ifndef KORCreationValues_h
#define KORCreationValues_h

// What the basic creators check before they make anything: the values that the object's record
// would carry. A value that is not finite, a weight that is not positive, or, where the record's
// reader bounds them (KORTOVRecordValues::MaxMagnitude), a knot, pole, offset or limit beyond the
// model makes a record that the stream reader refuses, so the creation is refused the same way
// (internal error "GeoObIntInvalidParameterValue") and the container is left as it was.

class KORCrvLimits;
class KORCrvParam;
class KORKnotVector;
class KORMathAxis;
class KORMathAxis2D;
class KORMathDirection;
class KORMathFunctionX;
class KORMathGridOfPoints;
class KORMathLine;
class KORMathPlane;
class KORMathPoint;
class KORMathSetOfPoints;
class KORMathSetOfPointsND;
class KORMathSetOfPointsNDWithVectors;
class KORMathVector;
class KORSurLimits;
class KORSurParam;

namespace KORCreationValues
{
void RequireFinite(double iValue);
void RequireFinite(const KORMathPoint& iPoint);
void RequireFinite(const KORMathVector& iVector);
void RequireFinite(const KORMathDirection& iDirection);
void RequireFinite(const KORMathPlane& iPlane);
void RequireFinite(const KORMathAxis& iAxis);
void RequireFinite(const KORMathAxis2D& iAxis);
void RequireFinite(const KORMathLine& iLine);
void RequireFinite(const KORCrvParam& iParam);
void RequireFinite(const KORSurParam& iParam);
void RequireFinite(const KORCrvLimits& iLimits);
void RequireFinite(const KORSurLimits& iLimits);
void RequireFinite(const KORMathSetOfPoints& iPoints);
void RequireFinite(const KORMathGridOfPoints& iPoints);
// A null set has nothing to check.
void RequireFinite(const KORMathSetOfPointsND* iPoints);
void RequireFinite(const KORMathSetOfPointsNDWithVectors* iPoints);
void RequireFinite(const KORKnotVector& iKnots);

// Every value given.
template <class... Values>
void Require(const Values&... iValues)
{
  (RequireFinite(iValues), ...);
}

// iCount values, when there is an array.
void RequireFiniteArray(const double* iValues, long iCount);

// Values that the record's reader bounds by the model.
void RequireWithinModel(double iValue);
void RequireWithinModel(const KORCrvLimits& iLimits);
void RequireWithinModel(const KORSurLimits& iLimits);
void RequireWithinModel(const KORMathSetOfPoints& iPoints);
void RequireWithinModel(const KORMathGridOfPoints& iPoints);
void RequireWithinModel(const KORMathSetOfPointsND* iPoints);
void RequireWithinModel(const KORMathSetOfPointsNDWithVectors* iPoints);
void RequireWithinModel(const KORKnotVector& iKnots);
void RequireWithinModelArray(const double* iValues, long iCount);

template <class... Values>
void RequireInModel(const Values&... iValues)
{
  (RequireWithinModel(iValues), ...);
}

// A function that the record will carry: its record, written and read as the object's reader reads
// it, must not be damaged (values that are not finite or beyond the model). A function without a
// record form has nothing to check.
void RequireReadable(const KORMathFunctionX* iFunction);
// The weights of a rational form: finite and positive.
void RequireWeights(long iIsRational, const double* iWeights, long iCount);
} // namespace KORCreationValues

#endif
